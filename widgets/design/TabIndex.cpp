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

// Qt's tab order moves only controls that take the focus themselves, but a
// control that hands its focus on to a part of it (a numeric box) is a stop
// of that part where it stands: it moves as a whole, with its parts, for
// which it passes for a control that takes the focus meanwhile. Qt gives a
// control's focus policy to the parts it hands the focus on to as well, so
// each gets its own back.
class Movable {
 public:
  explicit Movable(QWidget* control) {
    for (QWidget* part = control; part != nullptr; part = part->focusProxy())
      kept_.emplace_back(part, part->focusPolicy());
    if (control->focusPolicy() == Qt::NoFocus && control->focusProxy() != nullptr)
      control->setFocusPolicy(Qt::TabFocus);
  }
  ~Movable() {
    for (const auto& [part, policy] : kept_) part->setFocusPolicy(policy);
  }
  Movable(const Movable&) = delete;
  Movable& operator=(const Movable&) = delete;

 private:
  // The control and the parts it hands the focus on to, outermost first.
  std::vector<std::pair<QWidget*, Qt::FocusPolicy>> kept_;
};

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
    // A control that never takes the focus (a link without an address) is
    // no stop.
    if (control->focusPolicy() == Qt::NoFocus && control->focusProxy() == nullptr) continue;
    if (previous != nullptr) {
      const Movable first(previous);
      const Movable second(control);
      QWidget::setTabOrder(previous, control);
    }
    previous = control;
  }
  // The window's chain of controls is a circle; where the form begins is the
  // control that has the focus when it opens.
  if (!controls.empty()) focusTaker(controls.front())->setFocus(Qt::OtherFocusReason);
}

}  // namespace velvara::widgets
