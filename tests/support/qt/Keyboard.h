#pragma once
// A window driven by the keyboard alone: keys go to the widget that has the
// focus, as the platform sends them, and a test reads which control the
// focus is on.
#include <Qt>
#include <string>
#include <vector>

class QWidget;

namespace velvara::testing {

// The object name of the control that has the keyboard focus: the focused
// widget, or the outermost control that hands its focus on to it (a numeric
// box for its field, the strip for its current cell); "<none>" when no
// widget has the focus.
std::string focusedControl();

// Makes window the active window, as the window system does when it opens
// or when the window over it closes; false when it did not become active.
bool activate(QWidget& window);

// Presses key (a press and a release) where the platform sends it: to the
// open menu, else to the focused widget, else to the active window.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Presses Tab until control (as focusedControl names it) has the focus, 30
// times at the most; false when it never comes.
bool tabTo(const std::string& control);

// Presses Tab (or Shift+Tab when backwards) count times; the control the
// focus reached after each press.
std::vector<std::string> tabOrder(int count, bool backwards = false);

}  // namespace velvara::testing
