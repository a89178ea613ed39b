/*
 * Strips a trailing bracketed foundry from each font family in a comma-separated list.
 */
#include "core/helpers/FontFamilies.h"

namespace velvara::core {

// "Nimbus Sans [urw]" gives "Nimbus Sans", and blanks after "]" are kept. "[urw]" alone, with no
// name before the bracket, stays as it is.
std::string withoutFoundry(std::string_view family) {
  constexpr auto npos = std::string_view::npos;
  const auto last = family.find_last_not_of(' ');
  if (last == npos || family[last] != ']') return std::string(family);
  const auto open = family.rfind('[', last);
  // Only a bracket after a name is a foundry.
  const auto nameEnd = open == npos || open == 0 ? npos : family.find_last_not_of(' ', open - 1);
  if (nameEnd == npos) return std::string(family);
  return std::string(family.substr(0, nameEnd + 1)).append(family.substr(last + 1));
}

// Each comma piece is handled on its own; the commas, and blanks around a piece, stay in place.
std::string withoutFoundries(std::string_view fonts) {
  std::string result;
  for (;;) {
    const auto comma = fonts.find(',');
    result += withoutFoundry(fonts.substr(0, comma));
    if (comma == std::string_view::npos) return result;
    result += ',';
    fonts.remove_prefix(comma + 1);
  }
}

}  // namespace velvara::core
