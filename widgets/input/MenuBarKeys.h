#pragma once
// The menu bar reached by the keyboard: pressing and releasing Alt marks its
// first menu (drawn as the style draws an open one), the arrows move along
// the bar and into a menu, Enter or Down opens the marked one and Escape
// goes back to the control that had the focus. The captions of this
// program carry no access keys, so without it a keyboard user could reach
// no menu at all; the desktop style Qt uses here leaves it off.
class QMenuBar;

namespace velvara::widgets {

void reachMenusByAlt(QMenuBar& bar);

}  // namespace velvara::widgets
