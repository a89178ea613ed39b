/*
 * Converts settings between the record's texts and the values the dialog shows. Border colour
 * lists are split and joined at single blanks through core's HTML colour helpers. The parent
 * address is normalised for display, and the Lightbox look is joined into one "*"-separated text.
 */
#include "settings/binding/RecordTexts.h"

#include <cctype>

#include "core/helpers/Colors.h"
#include "core/helpers/Urls.h"

namespace velvara::settings {

std::vector<std::int32_t> splitBorderColors(const std::string& colors) {
  std::vector<std::int32_t> result;
  std::size_t start = 0;
  // Stops after four colours or at the last part, whichever comes first. For example, "a b" takes
  // "a" (start 0, blank at 1), then the rest from start 2 once no blank is left. Two blanks in a
  // row give an empty part, which is still converted.
  while (result.size() < 4) {
    const auto blank = colors.find(' ', start);
    // With npos as the length, substr takes everything from start to the end of the string.
    result.push_back(core::htmlToColor(colors.substr(start, blank == std::string::npos ? blank : blank - start)));
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  return result;
}

std::string joinBorderColors(const std::array<std::int32_t, 4>& colors) {
  std::string text;
  for (const auto color : colors) {
    if (!text.empty()) text += ' ';
    text += core::colorToHtml(color);
  }
  // Lower-cases the whole joined text, whatever case colorToHtml gives; the blanks are unaffected.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string shownHomeUrl(const std::string& homeUrl) {
  return homeUrl == "http://" ? std::string() : core::normalizeUrl(homeUrl);
}

std::string joinLightboxStyle(const LightboxLook& look) {
  return core::colorToHtml(look.overlayColor) + "*" + core::colorToHtml(look.imageBoxColor) + "*" +
         core::colorToHtml(look.captionBackColor) + "*" + look.captionSize + "px " + look.captionFontName +
         ", Helvetica, sans-serif*" + (look.bold ? "bold" : "normal") + "*" + core::colorToHtml(look.captionColor);
}

}  // namespace velvara::settings
