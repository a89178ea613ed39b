#pragma once
// Settings that hold several values in one text: the cell border colours
// (joined by blanks), the Lightbox look (joined by "*") and its caption font
// (joined by ",").
#include <string>
#include <vector>

namespace velvara::core {

// The pieces between the separators, in order: empty pieces count, and a
// text without a separator is one piece.
std::vector<std::string> splitAt(const std::string& text, char separator);

// The pieces joined by the separator; at least one piece.
std::string joinedBy(const std::vector<std::string>& pieces, char separator);

}  // namespace velvara::core
