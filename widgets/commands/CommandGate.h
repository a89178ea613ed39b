#pragma once
// One command of a window at a time. A command that asks the user something
// runs the event loop of its dialog or message inside itself, and a command
// that works with its window disabled lets the event loop run while it works;
// a second command started from that loop would work on what the first one
// holds, and may destroy it under it. A modal window keeps the mouse and the
// keys away and a disabled window its buttons, but not a screen reader: Qt
// carries out the accessible action of a menu item whatever blocks or
// disables its window, and of a button whatever blocks it. Every command of
// the window therefore runs through its gate, which refuses one that arrives
// while another runs, with a beep.
//
// The gate is also where a command that fails in a way none of its steps
// foresaw ends: what it throws (memory that ran out on a large project, a
// file-system call that failed) is caught here, the window is put back as it
// was before the command, and one message names the command and the reason.
// The program and the open project go on.
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "core/host/Prompts.h"
#include "widgets/commands/FocusKeeper.h"

class QAbstractButton;
class QAction;
class QObject;
class QWidget;

namespace velvara::i18n {
class StringService;
}

namespace velvara::widgets {

class CommandGate {
 public:
  // prompts: where the beep and the message of a failed command go; strings:
  // the texts of that message.
  CommandGate(core::Prompts& prompts, const i18n::StringService& strings) : prompts_(prompts), strings_(strings) {}
  CommandGate(const CommandGate&) = delete;
  CommandGate& operator=(const CommandGate&) = delete;

  // What puts the window back after a command that failed, before the
  // message is shown: enabled, busy panel hidden, caption and progress bar
  // as they are between commands. The keyboard focus goes back to the
  // control that had it: by the window's focus keeper (keepFocusWith) where
  // it has one, else by the gate itself.
  void setPutBack(std::function<void()> putBack) { putBack_ = std::move(putBack); }

  // Runs command, unless another one is running: then only beeps. True when
  // it ran, also when it failed. name: the command as the user knows it
  // (the caption of its menu item or button), for the message should it fail.
  bool run(const std::function<void()>& command, const std::string& name = {});
  bool running() const { return running_; }
  // After each command the focus goes back where keeper says.
  void keepFocusWith(FocusKeeper& keeper) { focusKeeper_ = &keeper; }

  // Runs then at once when no command runs, else once the running one has
  // ended.
  void whenIdle(std::function<void()> then);

  // The command of a menu item or a button, run through the gate for as long
  // as context lives, named by the item's or the button's caption.
  void connect(QAction* item, QObject* context, std::function<void()> command);
  void connect(QAbstractButton* button, QObject* context, std::function<void()> command);

 private:
  void putBackAfter(const std::exception_ptr& failure, const std::string& name, QWidget* focused);

  core::Prompts& prompts_;
  const i18n::StringService& strings_;
  std::function<void()> putBack_;
  std::vector<std::function<void()>> whenIdle_;
  bool running_ = false;
  FocusKeeper* focusKeeper_ = nullptr;
};

}  // namespace velvara::widgets
