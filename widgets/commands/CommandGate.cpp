#include "widgets/commands/CommandGate.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QWidget>
#include <exception>
#include <utility>

#include "core/host/CommandFailure.h"
#include "widgets/commands/CommandCaption.h"

namespace velvara::widgets {

bool CommandGate::run(const std::function<void()>& command, const std::string& name) {
  if (running_) {
    prompts_.beep();
    return false;
  }
  const QPointer<QWidget> focused = QApplication::focusWidget();
  // Kept until the window is put back and what waited for the command has run.
  const FocusKeeper::Keeping focus(focusKeeper_);
  std::exception_ptr failure;
  {
    struct Running {
      bool& flag;
      explicit Running(bool& running) : flag(running) { flag = true; }
      ~Running() { flag = false; }
    } running(running_);
    try {
      command();
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (failure) putBackAfter(failure, name, focused);
  for (auto& then : std::exchange(whenIdle_, {})) then();
  return true;
}

void CommandGate::putBackAfter(const std::exception_ptr& failure, const std::string& name, QWidget* focused) {
  // Whatever fails here too (memory that is still short) must not undo the
  // putting back: the window comes back first, the message after it.
  try {
    if (putBack_) putBack_();
  } catch (...) {
  }
  try {
    prompts_.showMessage(core::commandFailureMessage(name, failure, strings_));
  } catch (...) {
    prompts_.beep();
  }
  // A window with a focus keeper has it put the focus back, as after every
  // command.
  if (!focusKeeper_ && focused && focused->isVisible() && focused->isEnabled()) focused->setFocus(Qt::OtherFocusReason);
}

void CommandGate::whenIdle(std::function<void()> then) {
  if (running_) {
    whenIdle_.push_back(std::move(then));
  } else {
    then();
  }
}

void CommandGate::connect(QAction* item, QObject* context, std::function<void()> command) {
  QObject::connect(item, &QAction::triggered, context,
                   [this, item, command = std::move(command)] { run(command, commandCaption(item->text())); });
}

void CommandGate::connect(QAbstractButton* button, QObject* context, std::function<void()> command) {
  QObject::connect(button, &QAbstractButton::clicked, context,
                   [this, button, command = std::move(command)] { run(command, commandCaption(button->text())); });
}

}  // namespace velvara::widgets
