/*
 * Turns an exception caught around a command into text in the current language. failureReason
 * rethrows it to learn its type and picks the text for the most specific type that matches.
 * commandFailureMessage puts that reason into one critical message that names the command and says
 * the project stays open.
 */
#include "core/host/CommandFailure.h"

#include <filesystem>
#include <new>
#include <system_error>

#include "i18n/AddedStrings.h"
#include "i18n/StringService.h"

namespace velvara::core {

namespace added = i18n::added;

std::string failureReason(const std::exception_ptr& failure, const i18n::StringService& strings) {
  try {
    // Rethrowing is the only way to learn the stored exception's type. filesystem_error is caught
    // before system_error because it derives from it.
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return strings.loadMlString(added::kNotEnoughMemory);
  } catch (const std::filesystem::filesystem_error& error) {
    const std::string path = error.path1().string();
    // A failure on "/photos/a.jpg" reads "'/photos/a.jpg': " followed by the system's text; one
    // without a path gives the system's text alone.
    return path.empty() ? error.code().message() : "'" + path + "': " + error.code().message();
  } catch (const std::system_error& error) {
    return error.code().message();
  } catch (const std::exception& error) {
    return strings.fillIn(added::kUnexpectedErrorSaying, {error.what()});
  } catch (...) {
    return strings.loadMlString(added::kUnexpectedError);
  }
}

Message commandFailureMessage(const std::string& command, const std::exception_ptr& failure,
                              const i18n::StringService& strings) {
  const std::string reason = failureReason(failure, strings);
  Message message;
  message.icon = MessageIcon::Critical;
  // A blank line ("\r\n\r\n") sets the note that the project was kept apart from the failure
  // itself.
  message.text = (command.empty() ? strings.fillIn(added::kActionFailed, {reason})
                                  : strings.fillIn(added::kCommandFailed, {command, reason})) +
                 "\r\n\r\n" + strings.loadMlString(added::kProjectKeptAfterFailure);
  return message;
}

}  // namespace velvara::core
