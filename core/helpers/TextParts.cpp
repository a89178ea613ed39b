/*
 * Splits a text into pieces at one separator and joins pieces back with it.
 */
#include "core/helpers/TextParts.h"

namespace velvara::core {

std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    // "a**b" gives "a", "" and "b"; an empty text gives one empty piece.
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

std::string joinedBy(const std::vector<std::string>& pieces, char separator) {
  // front() needs at least one piece; ["a","b"] joined by '*' gives "a*b".
  std::string text = pieces.front();
  for (std::size_t i = 1; i < pieces.size(); ++i) text += separator + pieces[i];
  return text;
}

}  // namespace velvara::core
