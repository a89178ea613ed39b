#pragma once
// Carries out the command of a menu item or a button as a screen reader does,
// through its accessible "Press" action. Qt carries out a menu item's action
// whatever blocks or disables its window, and a button's whatever blocks it,
// so tests press the real items this way while a modal window is open. It
// comes back once the command has run or has been refused.
class QObject;

namespace velvara::testing {

void pressAccessibly(QObject* target);

}  // namespace velvara::testing
