#include "tests/support/qt/AccessiblePress.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QSignalSpy>
#include <optional>

namespace velvara::testing {

void pressAccessibly(QObject* target) {
  QAccessibleInterface* item = nullptr;
  if (auto* action = qobject_cast<QAction*>(target)) {
    // A menu item is a child of the menu or the menu bar that shows it.
    QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(action->associatedObjects().front());
    for (int i = 0; i < owner->childCount() && !item; ++i) {
      if (owner->child(i)->object() == action) item = owner->child(i);
    }
  } else {
    item = QAccessible::queryAccessibleInterface(target);
  }
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->actionInterface(), nullptr);
  // A button shows itself pressed for a moment and is clicked from the event
  // loop that runs then, the one of the modal window over it.
  auto* button = qobject_cast<QAbstractButton*>(target);
  std::optional<QSignalSpy> clicked;
  if (button) clicked.emplace(button, &QAbstractButton::clicked);
  item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  if (button) {
    EXPECT_TRUE(clicked->count() > 0 || clicked->wait(5000));
  }
}

}  // namespace velvara::testing
