#pragma once
// A command as the user knows it, for the message that names it should it
// fail: the caption of its menu item or button as the user reads it.
#include <QString>
#include <string>

namespace velvara::widgets {

// caption without the "&" that marks its access key ("&&" stands for a "&"
// that shows).
std::string commandCaption(const QString& caption);

}  // namespace velvara::widgets
