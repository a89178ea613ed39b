/*
 * Builds, once, the design table for the settings dialog's numeric boxes, keyed by each box's
 * object name. Every entry comes from box(), which turns a range from the core setting ranges into
 * Min and Max and adds the step, start value, caption, unit and widths. settingsFormDesign keeps
 * the table in a function-local static, filled on its first call.
 */
#include "settings/SettingsDesign.h"

#include <string>

#include "core/model/SettingRanges.h"

namespace velvara::settings {
namespace {

// Widths in twips (15 per pixel).
constexpr double kNarrowCaption = 225;  // the "x" between the two numbers of a size
// 1350 twips is 90 pixels at 15 per pixel, the default caption width.
constexpr double kCaption = 1350;
// Every box's number field gets this width, 900 twips or 60 pixels.
constexpr double kValue = 900;
// 300 twips, or 20 pixels, for the unit text after the number.
constexpr double kUnit = 300;

// Every box of the dialog holds a 16-bit whole number and shows its spinner.
widgets::PropertyBag box(core::NumberRange range, double step, double value, const std::string& caption,
                         double captionWidth = kCaption, const std::string& unit = "px", double unitWidth = kUnit,
                         std::int32_t captionAlign = 0) {
  // Min and Max are stored as doubles, converted from the range's limits.
  return {{"NumericType", std::int32_t{1}},
          {"UpDownVisible", true},
          {"Min", static_cast<double>(range.minimum)},
          {"Max", static_cast<double>(range.maximum)},
          {"UpDownInc", step},
          {"Value", value},
          {"BeforeString", caption},
          {"BeforeStringAlign", captionAlign},
          {"WidthBeforeString", captionWidth},
          {"WidthValue", kValue},
          {"AfterString", unit},
          {"WidthAfterString", unitWidth}};
}

}  // namespace

const widgets::FormDesign& settingsFormDesign() {
  // The second box of each size pair takes the narrow caption; usColumns and usRows give their
  // unit a width of 0.
  static const widgets::FormDesign design{
      {"usColumns", box(core::kColumnsRange, 1, 3, "Columns", 1050, "px", 0)},
      {"usRows", box(core::kRowsRange, 1, 100, "Rows", 1050, "px", 0)},
      {"usSlideSize_0", box(core::kCellSizeRange, 10, 250, "Size")},
      {"usSlideSize_1", box(core::kCellSizeRange, 10, 160, "x", kNarrowCaption)},
      {"usSlide_border_width", box(core::kBorderWidthRange, 1, 1, "Border width")},
      {"usSlide_cell_spacing", box(core::kCellSpacingRange, 1, 10, "Spacing")},
      {"usSlide_cell_padding", box(core::kCellPaddingRange, 1, 5, "Paddign")},
      {"usImageSize_0", box(core::kImageSizeRange, 10, 1000, "Image size")},
      {"usImageSize_1", box(core::kImageSizeRange, 10, 500, "x ", kNarrowCaption)},
      {"usQuality", box(core::kJpegQualityRange, 10, 90, "Resized image quality", 3300, "%")},
      {"usImgSize_0", box(core::kThumbSizeRange, 10, 240, "Image size")},
      {"usImgSize_1", box(core::kThumbSizeRange, 10, 120, "x  ", kNarrowCaption)},
      {"usNumBorderWidth", box(core::kBorderWidthRange, 1, 1, "Border width")},
      {"usImg_font_size", box(core::kTitleFontSizeRange, 1, 10, "Size", 900)},
      {"usWebTitle_font_size", box(core::kWebTitleFontSizeRange, 1, 26, "  size", 900)},
      {"usImageDataContainer_size", box(core::kCaptionFontSizeRange, 1, 10, "Size", 900, "px", kUnit, 2)},
  };
  // The reference stays valid for the whole program, since the table is static.
  return design;
}

}  // namespace velvara::settings
