#pragma once
// The program's application object. Qt does not let an exception pass
// through its event loop: one that leaves an event handler, or a slot that
// a signal of Qt's own reached, would end the program and lose the open
// project. Commands end at their window's gate (CommandGate); whatever else
// throws (a control's own handler, a slot that is no command, a window's
// closing) ends here, where every event is delivered: it is reported, and
// the event counts as not handled.
#include <QApplication>

#include "core/host/Prompts.h"

namespace velvara::i18n {
class StringService;
}

namespace velvara::widgets {

class ProgramApplication : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);

  // Where a failure is shown from now on: the message of a failed command
  // (core/host/CommandFailure.h) through prompts, named after the control
  // the event went to (its accessible name, or its nearest named
  // container's). Until then, and after stopReportingFailures, an exception
  // goes on as it would without this object.
  void reportFailuresTo(core::Prompts& prompts, const i18n::StringService& strings);
  void stopReportingFailures();

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  core::Prompts* prompts_ = nullptr;
  const i18n::StringService* strings_ = nullptr;
  // A failure while the report of another one is shown is not shown again:
  // one that repeats (a control that fails at every repaint) would put up a
  // message at every turn of the message's own event loop.
  bool reporting_ = false;
};

}  // namespace velvara::widgets
