/*
 * Turns stored setting text and the command line into start-up values. numberLength measures one
 * decimal number; leadingNumber reads the number a text begins with, wholeNumberOf requires the
 * trimmed text to be that number alone, and toInt32 rounds it and checks its range.
 * placementToApply and picturesPerRowFrom build on these.
 */
#include "app/StartupValues.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/helpers/Blanks.h"
#include "core/model/ImageList.h"

namespace velvara::app {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the number at the start of text (after its blanks); 0 when
// there is none.
std::size_t numberLength(const std::string& text, std::size_t start) {
  std::size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  // At least one digit must appear before or after the point, so "+", "." and "-." measure 0.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // An exponent counts only when digits follow it, so "12e" measures 2.
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }
  return i - start;
}

std::optional<std::int32_t> toInt32(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Rounding comes first, so 2147483647.4 fits while 2147483647.6 does not.
  const double rounded = std::nearbyint(value);
  if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

double leadingNumber(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return 0;
  const std::size_t length = numberLength(text, start);
  if (length == 0) return 0;
  // strtod sees only the measured part: "4 rows" reads 4, and "0x10" reads 0, not 16.
  return std::strtod(text.substr(start, length).c_str(), nullptr);
}

std::optional<std::int32_t> wholeNumberOf(const std::string& text) {
  const std::string trimmed(core::trimBlanks(text));
  // "9525" gives 9525, while "95 25" or "9525px" give nothing.
  if (trimmed.empty() || numberLength(trimmed, 0) != trimmed.size()) return std::nullopt;
  return toInt32(std::strtod(trimmed.c_str(), nullptr));
}

StoredPlacement placementToApply(const std::string& width, const std::string& height, const std::string& left,
                                 const std::string& top, const ScreenArea& screens) {
  StoredPlacement placement;
  // A size below 1 pixel cannot be shown (and the window system may refuse
  // it outright). A larger one than the screens is the window's to make
  // smaller, only as far as it must be to lie on its screen.
  const auto size = [](const std::string& text) {
    auto value = wholeNumberOf(text);
    // Integer division truncates, so 14 twips gives 0 pixels and is refused, while "9525" gives
    // 635.
    return value && *value / kTwipsPerPixel > 0 ? value : std::nullopt;
  };
  // An edge at or beyond the screens' far side puts the whole window off them.
  const auto edge = [](const std::string& text, int screensEnd) {
    auto value = wholeNumberOf(text);
    // The defaults "-10" fail here, which leaves the position to the window system. With screens
    // spanning 0 to 1920 pixels, 28785 twips (1919 pixels) passes and 28800 (1920 pixels) does
    // not.
    return value && *value >= 0 && *value / kTwipsPerPixel < screensEnd ? value : std::nullopt;
  };
  placement.width = size(width);
  placement.height = size(height);
  placement.left = edge(left, screens.left + screens.width);
  placement.top = edge(top, screens.top + screens.height);
  return placement;
}

PicturesPerRow picturesPerRowFrom(const std::string& stored, std::int32_t minimum, std::int32_t maximum) {
  const double rounded = std::nearbyint(leadingNumber(stored));
  PicturesPerRow result;
  // Text with no leading number, or one that rounds to 0 like "0.4", keeps the default 4.
  if (rounded == 0) return result;
  if (rounded < minimum) {
    result.value = minimum;
    result.clamped = true;
  } else if (rounded > maximum) {
    result.value = maximum;
    result.clamped = true;
  } else {
    result.value = static_cast<std::int32_t>(rounded);
  }
  return result;
}

std::optional<std::string> commandLineProject(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const auto& argument : arguments) {
    if (!joined.empty()) joined += ' ';
    joined += argument;
  }
  // A quoted path split at its blank into two arguments joins back into one text; its quotes
  // become blanks at the ends, which the trim drops.
  for (char& c : joined) {
    if (c == '"') c = ' ';
  }
  std::string path(core::trimBlanks(joined));
  if (path.empty()) return std::nullopt;
  std::string extension = core::getFileExtension(path);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension != "vlr") return std::nullopt;
  return path;
}

}  // namespace velvara::app
