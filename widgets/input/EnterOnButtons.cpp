/*
 * Makes Enter click the focused push button: one filter object, owned by the window, watches key
 * presses on each push button found in it and turns a plain Enter into a click.
 */
#include "widgets/input/EnterOnButtons.h"

#include <QKeyEvent>
#include <QPushButton>

namespace velvara::widgets {
namespace {

class EnterPressesButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked off; any other modifier leaves the key
    // to the button.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || !button->isEnabled()) return false;
    button->click();
    return true;
  }
};

}  // namespace

void pressButtonsOnEnter(QWidget& window) {
  auto* filter = new EnterPressesButton(&window);
  for (QPushButton* button : window.findChildren<QPushButton*>()) button->installEventFilter(filter);
}

}  // namespace velvara::widgets
