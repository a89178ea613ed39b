#include "widgets/design/TabIndex.h"

#include <QVariant>
#include <QWidget>

namespace velvara::widgets {

namespace {

constexpr const char* kTabIndexProperty = "TabIndex";

// The widget that takes the keyboard focus for control: the control, or the
// part it always hands the focus on to.
QWidget* focusTaker(QWidget* control) {
  while (control->focusPolicy() == Qt::NoFocus && control->focusProxy() != nullptr) control = control->focusProxy();
  return control;
}

}  // namespace

void setTabIndex(QWidget& control, int tabIndex) { control.setProperty(kTabIndexProperty, tabIndex); }

std::optional<int> tabIndexOf(const QWidget& control) {
  const QVariant value = control.property(kTabIndexProperty);
  bool ok = false;
  const int index = value.toInt(&ok);
  if (!value.isValid() || !ok) return std::nullopt;
  return index;
}

QWidget* controlWithTabIndex(QWidget& form, int tabIndex) {
  if (tabIndex == -1) return nullptr;
  for (QWidget* control : form.findChildren<QWidget*>()) {
    if (tabIndexOf(*control) == tabIndex) return control;
  }
  return nullptr;
}

void setTabOrder(const std::vector<QWidget*>& controls) {
  QWidget* previous = nullptr;
  int tabIndex = 0;
  for (QWidget* control : controls) {
    setTabIndex(*control, tabIndex++);
    QWidget* taker = focusTaker(control);
    if (previous != nullptr) QWidget::setTabOrder(previous, taker);
    previous = taker;
  }
  // The window's chain of controls is a circle; where the form begins is the
  // control that has the focus when it opens.
  if (!controls.empty()) focusTaker(controls.front())->setFocus(Qt::OtherFocusReason);
}

}  // namespace velvara::widgets
