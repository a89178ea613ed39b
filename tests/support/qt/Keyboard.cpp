/*
 * Sends key clicks where the platform would deliver them and names the control that has the
 * keyboard focus. focusedControl climbs the focused widget's parents and follows their focus-proxy
 * chains. tabTo and tabOrder are built on press and read focusedControl after each key.
 */
#include "tests/support/qt/Keyboard.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace velvara::testing {

std::string focusedControl() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return "<none>";
  QWidget* control = focus;
  // The climb stops below the window; every ancestor whose proxy chain ends at the focused widget
  // replaces control, so the outermost such one wins.
  for (QWidget* outer = focus->parentWidget(); outer != nullptr && !outer->isWindow(); outer = outer->parentWidget()) {
    QWidget* taker = outer;
    while (taker->focusProxy() != nullptr) taker = taker->focusProxy();
    if (taker == focus) control = outer;
  }
  return control->objectName().toStdString();
}

bool activate(QWidget& window) {
  QApplication::setActiveWindow(&window);
  // Activation can arrive later than the call, so the result comes from waiting for it.
  return QTest::qWaitForWindowActive(&window);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // An open menu takes the keys, as the platform hands them to it.
  QWidget* target = QApplication::activePopupWidget();
  if (target == nullptr) target = QApplication::focusWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  if (target != nullptr) QTest::keyClick(target, key, modifiers);
}

bool tabTo(const std::string& control) {
  // Stops after 30 presses even when the control never gets the focus.
  for (int i = 0; i < 30 && focusedControl() != control; ++i) press(Qt::Key_Tab);
  return focusedControl() == control;
}

std::vector<std::string> tabOrder(int count, bool backwards) {
  std::vector<std::string> order;
  for (int i = 0; i < count; ++i) {
    if (backwards) {
      press(Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      press(Qt::Key_Tab);
    }
    order.push_back(focusedControl());
  }
  return order;
}

}  // namespace velvara::testing
