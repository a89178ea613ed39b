#pragma once
// A failure that no step of a command foresaw, in words the user can be
// shown: what is thrown out of a command (memory that ran out on a large
// project, a file-system call that failed) or out of a worker's picture
// work. Whoever catches it reports it with these texts, in the current
// language, and the program goes on.
#include <exception>
#include <string>

#include "core/host/Prompts.h"

namespace velvara::i18n {
class StringService;
}

namespace velvara::core {

// Why it failed: "not enough memory", the path and the system's description
// of a file-system failure, the system's description of another system
// failure, else an unexpected error with what the exception says of itself.
std::string failureReason(const std::exception_ptr& failure, const i18n::StringService& strings);

// The one message for a command that failed: the command's name (a menu
// item's or a button's caption; "" when it has none), the reason, and that
// the project stays open as it then is.
Message commandFailureMessage(const std::string& command, const std::exception_ptr& failure,
                              const i18n::StringService& strings);

}  // namespace velvara::core
