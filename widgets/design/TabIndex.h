#pragma once
// Tab indexes of a form's controls, for the controls that move the focus to
// "the control with tab index n" (the numeric box's Up, Down and Enter keys),
// and the order in which Tab and Shift+Tab go through the form. A form gives
// each control it wants to be found its index; controls without one are
// skipped by the search.
#include <optional>
#include <vector>

class QWidget;

namespace velvara::widgets {

void setTabIndex(QWidget& control, int tabIndex);
std::optional<int> tabIndexOf(const QWidget& control);

// The first control of form, in the order the form's controls were created,
// whose tab index is tabIndex; nullptr for -1 or when no control has it.
QWidget* controlWithTabIndex(QWidget& form, int tabIndex);

// The form's tab order, as the eye reads the form: controls take the tab
// indexes 0, 1, 2 ... in the order given, Tab goes from each to the next one
// that can take the focus (Shift+Tab back), the last leading to the first,
// and the first has the focus when the form is first shown. A control whose
// keyboard focus always goes on to a part of it (a numeric box to its field)
// is placed by that part. All controls lie in one window.
void setTabOrder(const std::vector<QWidget*>& controls);

}  // namespace velvara::widgets
