/*
 * Reads number texts for settings and writes numbers back as plain decimals, all with "." as the
 * point and without regard to the locale.
 */
#include "core/helpers/NumberTexts.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/helpers/Blanks.h"

namespace velvara::core {
namespace {

// A decimal number at the start of text: an optional sign, digits with an
// optional fraction. The length read is 0 when there is none.
struct LeadingRun {
  double value = 0;
  std::size_t length = 0;
};

// Fixed format takes no exponent, so "1e5" reads as 1 with length 1; a sign is read here rather
// than by from_chars.
LeadingRun readLeadingRun(std::string_view text) {
  std::size_t start = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    start = 1;
  }
  const std::string_view rest = text.substr(start);
  // A second sign would otherwise be taken by the reader below.
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) return {};
  double value = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::fixed);
  // A number too large for a double gives no run at all, not infinity.
  if (error != std::errc{}) return {};
  return {negative ? -value : value, start + static_cast<std::size_t>(end - rest.data())};
}

}  // namespace

// The whole trimmed text must be the number: " 12 " gives 12, while "12px" gives nothing.
std::optional<std::int32_t> wholeNumber(std::string_view text, bool sixteenBits) {
  const std::string_view trimmed = trimBlanks(text);
  const LeadingRun run = readLeadingRun(trimmed);
  if (run.length == 0 || run.length != trimmed.size()) return std::nullopt;
  return wholeNumber(run.value, sixteenBits);
}

std::optional<std::int32_t> wholeNumber(double value, bool sixteenBits) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // the default rounding mode sends halves to even
  // "32767.5" rounds to 32768, which is outside the 16-bit range, so nothing is answered.
  const double low = sixteenBits ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<std::int32_t>::min();
  const double high = sixteenBits ? std::numeric_limits<std::int16_t>::max() : std::numeric_limits<std::int32_t>::max();
  if (rounded < low || rounded > high) return std::nullopt;
  return static_cast<std::int32_t>(rounded);
}

std::optional<double> numberAtStart(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const LeadingRun run = readLeadingRun(text);
  // A non-finite value is refused, so callers never see infinity or NaN.
  if (run.length == 0 || !std::isfinite(run.value)) return std::nullopt;
  return run.value;
}

double leadingNumber(std::string_view text) { return numberAtStart(text).value_or(0); }

std::string decimalText(double value) {
  char buffer[64];
  // Shortest fixed text: 10.5 gives "10.5". A value whose fixed text needs more than 64
  // characters, such as 1e300, fails here and is written as "0".
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string text = error == std::errc{} ? std::string(buffer, end) : std::string("0");
  if (text == "-0") text = "0";
  return text;
}

}  // namespace velvara::core
