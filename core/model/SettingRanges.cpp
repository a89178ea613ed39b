#include "core/model/SettingRanges.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "core/helpers/Colors.h"
#include "core/helpers/NumberTexts.h"
#include "core/helpers/TextParts.h"
#include "i18n/AddedStrings.h"

namespace velvara::core {
namespace {

// Names of the interface's string table for settings the added table does
// not name.
constexpr int kColumnsName = 230;
constexpr int kRowsName = 231;
constexpr int kStyleName = 275;
constexpr int kKeepAspectRatioName = 75;
constexpr int kAddParentLinkName = 251;
constexpr int kAddImageLinksName = 38;

enum class Numbers { Whole, WithFraction };

// The number text as the dialog writes its box's number, that number within
// range (rounded first for a box of whole numbers); fallback's where the text
// begins with no number.
std::string fittedNumber(const std::string& text, NumberRange range, Numbers numbers, const std::string& fallback) {
  const std::optional<double> number = numberAtStart(text);
  if (!number) return fallback;
  double value = numbers == Numbers::Whole ? std::nearbyint(*number) : *number;
  value = std::clamp(value, static_cast<double>(range.minimum), static_cast<double>(range.maximum));
  return decimalText(value);
}

bool isColorText(const std::string& text) {
  return text.size() == 7 && text[0] == '#' &&
         std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string fittedColor(const std::string& text) { return isColorText(text) ? text : colorToHtml(htmlToColor(text)); }

// text split into exactly as many parts as defaultText holds, the default's
// where text has too few.
std::vector<std::string> partsLike(const std::string& text, const std::string& defaultText, char separator) {
  std::vector<std::string> parts = splitAt(defaultText, separator);
  const std::vector<std::string> given = splitAt(text, separator);
  std::copy_n(given.begin(), std::min(given.size(), parts.size()), parts.begin());
  return parts;
}

std::string fittedBorderColors(const std::string& text, const std::string& defaultText) {
  std::vector<std::string> parts = partsLike(text, defaultText, ' ');
  for (std::string& part : parts) part = fittedColor(part);
  std::string result = joinedBy(parts, ' ');
  // The dialog writes the list with its digits in lower case.
  if (result != text) {
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return result;
}

// "10px Verdana, Helvetica, sans-serif": the size before "px" within its
// box's range, the families after "px" as they stand; the default's families
// where there is no "px", and the default font where there is no size, as
// the dialog reads them.
std::string fittedCaptionFont(const std::string& font, const std::string& defaultFont) {
  const std::string size = fittedNumber(font, kCaptionFontSizeRange, Numbers::WithFraction, "");
  if (size.empty()) return defaultFont;
  const std::size_t px = font.find("px");
  return size + (px == std::string::npos ? defaultFont.substr(defaultFont.find("px")) : font.substr(px));
}

std::string fittedLightboxStyle(const std::string& style) {
  if (style.empty()) return style;
  std::vector<std::string> parts = partsLike(style, kDefaultLightboxStyle, '*');
  for (const std::size_t color : {0u, 1u, 2u, 5u}) parts[color] = fittedColor(parts[color]);
  parts[3] = fittedCaptionFont(parts[3], splitAt(kDefaultLightboxStyle, '*')[3]);
  if (parts[4] != "bold" && parts[4] != "normal") parts[4] = "normal";
  return joinedBy(parts, '*');
}

// Collects what changed.
class Replacements {
 public:
  void text(int nameId, std::string& field, const std::string& fitted) {
    if (fitted != field) list_.push_back({nameId, std::exchange(field, fitted), fitted});
  }
  template <typename Number>
  void number(int nameId, Number& field, Number fitted) {
    if (fitted != field)
      list_.push_back({nameId, std::to_string(std::exchange(field, fitted)), std::to_string(fitted)});
  }
  std::vector<ReplacedSetting> take() { return std::move(list_); }

 private:
  std::vector<ReplacedSetting> list_;
};

}  // namespace

std::string fittedTitleAlign(const std::string& align) {
  return align == "left" || align == "center" || align == "right" ? align : "center";
}

std::vector<ReplacedSetting> replaceSettingsOutOfRange(GallerySettings& s) {
  using namespace i18n::added;
  GallerySettings defaults;
  setDefaultSettings(defaults, "", "");
  Replacements replaced;
  auto number = [&](int nameId, std::string GallerySettings::*field, NumberRange range, Numbers numbers) {
    replaced.text(nameId, s.*field, fittedNumber(s.*field, range, numbers, defaults.*field));
  };
  auto color = [&](int nameId, std::string GallerySettings::*field) {
    replaced.text(nameId, s.*field, fittedColor(s.*field));
  };
  auto flag = [&](int nameId, std::int16_t GallerySettings::*field) {
    replaced.number(nameId, s.*field, static_cast<std::int16_t>(s.*field != 0 ? 1 : 0));
  };

  replaced.number(kColumnsName, s.columns, std::clamp(s.columns, kColumnsRange.minimum, kColumnsRange.maximum));
  replaced.number(kRowsName, s.rows, std::clamp(s.rows, kRowsRange.minimum, kRowsRange.maximum));
  color(kSettingPageBackColor, &GallerySettings::pageBackColor);
  number(kSettingCellWidth, &GallerySettings::cellWidth, kCellSizeRange, Numbers::Whole);
  number(kSettingCellHeight, &GallerySettings::cellHeight, kCellSizeRange, Numbers::Whole);
  number(kSettingCellBorderWidth, &GallerySettings::cellBorderWidth, kBorderWidthRange, Numbers::Whole);
  replaced.text(kSettingCellBorderColors, s.cellBorderColors,
                fittedBorderColors(s.cellBorderColors, defaults.cellBorderColors));
  color(kSettingCellBackColor, &GallerySettings::cellBackColor);
  number(kSettingThumbWidth, &GallerySettings::thumbWidth, kThumbSizeRange, Numbers::Whole);
  number(kSettingThumbHeight, &GallerySettings::thumbHeight, kThumbSizeRange, Numbers::Whole);
  color(kSettingThumbBorderColor, &GallerySettings::thumbBorderColor);
  // The two boxes the dialog fills with the number a text begins with; the
  // font dialog may give the font sizes a fraction.
  number(kSettingThumbBorderWidth, &GallerySettings::thumbBorderWidth, kBorderWidthRange, Numbers::WithFraction);
  number(kSettingTitleFontSize, &GallerySettings::titleFontSize, kTitleFontSizeRange, Numbers::WithFraction);
  replaced.text(kSettingTitleAlign, s.titleAlign, fittedTitleAlign(s.titleAlign));
  color(kSettingTitleColor, &GallerySettings::titleColor);
  number(kSettingImageWidth, &GallerySettings::imageWidth, kImageSizeRange, Numbers::Whole);
  number(kSettingImageHeight, &GallerySettings::imageHeight, kImageSizeRange, Numbers::Whole);
  number(kSettingJpegQuality, &GallerySettings::jpegQuality, kJpegQualityRange, Numbers::Whole);
  number(kSettingWebTitleFontSize, &GallerySettings::webTitleFontSize, kWebTitleFontSizeRange, Numbers::WithFraction);
  color(kSettingWebTitleColor, &GallerySettings::webTitleColor);
  number(kSettingCellSpacing, &GallerySettings::cellSpacing, kCellSpacingRange, Numbers::Whole);
  number(kSettingCellPadding, &GallerySettings::cellPadding, kCellPaddingRange, Numbers::Whole);
  flag(kKeepAspectRatioName, &GallerySettings::keepAspectRatio);
  replaced.text(kSettingLightboxStyle, s.lightboxStyle, fittedLightboxStyle(s.lightboxStyle));
  flag(kAddParentLinkName, &GallerySettings::addParentLink);
  flag(kAddImageLinksName, &GallerySettings::addImageLinks);
  replaced.number(kStyleName, s.galleryStyle, std::clamp<std::int16_t>(s.galleryStyle, 0, 2));
  return replaced.take();
}

}  // namespace velvara::core
