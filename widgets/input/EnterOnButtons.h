#pragma once
// Enter presses the push button that has the keyboard focus, as Space does.
// Qt lets Enter press a focused button only in a dialog whose buttons are
// "auto default", and then makes the first of them the dialog's default
// button, which Enter presses from every other control as well: in a slider,
// a list or a number box. The windows that want no default button (Enter in
// a field opens no dialog) keep their buttons off that, and give Enter to
// the focused button here.
class QWidget;

namespace velvara::widgets {

// From now on Enter (Return or the keypad's Enter, without Ctrl, Alt or
// Shift) on a push button of window presses it. For the push buttons window
// holds at the time of the call.
void pressButtonsOnEnter(QWidget& window);

}  // namespace velvara::widgets
