/*
 * Catches whatever an event delivery throws. Once reportFailuresTo has set where to report, it
 * shows one command-failure message named after the receiver and returns false. Without a reporter
 * the exception is rethrown, and reporting_ stops a failure during a shown report from opening
 * another report.
 */
#include "widgets/commands/ProgramApplication.h"

#include <QAction>
#include <QWidget>
#include <iostream>

#include "core/host/CommandFailure.h"
#include "widgets/commands/CommandCaption.h"

namespace velvara::widgets {
namespace {

// An action is named by its caption, and a widget by its own accessible name or its nearest
// ancestor's; otherwise the name is empty.
std::string nameOf(QObject* receiver) {
  if (auto* action = qobject_cast<QAction*>(receiver)) return commandCaption(action->text());
  for (auto* widget = qobject_cast<QWidget*>(receiver); widget != nullptr; widget = widget->parentWidget()) {
    if (!widget->accessibleName().isEmpty()) return widget->accessibleName().toStdString();
  }
  return {};
}

}  // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void ProgramApplication::reportFailuresTo(core::Prompts& prompts, const i18n::StringService& strings) {
  prompts_ = &prompts;
  strings_ = &strings;
}

void ProgramApplication::stopReportingFailures() {
  prompts_ = nullptr;
  strings_ = nullptr;
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    if (prompts_ == nullptr) throw;
    if (reporting_) {
      std::cerr << "velvara: a failure while another one was reported\n";
      return false;
    }
    reporting_ = true;
    try {
      prompts_->showMessage(core::commandFailureMessage(nameOf(receiver), std::current_exception(), *strings_));
    } catch (...) {
      std::cerr << "velvara: a failure could not be reported\n";
    }
    reporting_ = false;
    return false;
  }
}

}  // namespace velvara::widgets
