#pragma once
// What the settings dialog allows for each setting, and a loaded record
// brought within it. The dialog's writers never leave these ranges; a
// hand-made or foreign settings or project file may: its box would refuse
// such a number and keep an old one, a style no option stands for would stay
// in the record, and a build would fail late writing into a folder that style
// never made. A loaded record therefore takes the nearest allowed value of
// every such setting, and the user is told which.
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/GallerySettings.h"

namespace velvara::core {

struct NumberRange {
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;
};

// The ranges of the settings dialog's numeric boxes. The cell sizes are also
// held at least at the thumbnail's by the dialog itself.
inline constexpr NumberRange kColumnsRange{0, 20};
inline constexpr NumberRange kRowsRange{1, 1000};
inline constexpr NumberRange kCellSizeRange{0, 1000};
inline constexpr NumberRange kBorderWidthRange{0, 25};
inline constexpr NumberRange kCellSpacingRange{0, 100};
inline constexpr NumberRange kCellPaddingRange{0, 100};
inline constexpr NumberRange kImageSizeRange{0, 2000};
inline constexpr NumberRange kJpegQualityRange{10, 100};
inline constexpr NumberRange kThumbSizeRange{0, 1000};
inline constexpr NumberRange kTitleFontSizeRange{6, 26};
inline constexpr NumberRange kWebTitleFontSizeRange{6, 56};
inline constexpr NumberRange kCaptionFontSizeRange{6, 26};

// The title alignment as the dialog shows it: "left", "center" or "right" as
// it stands, anything else "center".
std::string fittedTitleAlign(const std::string& align);

// A setting that a loaded file held outside what the dialog allows.
struct ReplacedSetting {
  // The string that names the setting.
  int nameId = 0;
  std::string was;
  std::string now;
};

// Replaces every setting the dialog could not hold as it stands by the
// nearest allowed value, and lists them in record order:
// - a number of a numeric box: the number the text holds (rounded, halves to
//   even, where the box takes whole numbers), brought into the box's range
//   and written as the dialog writes it; the default where the text begins
//   with no number;
// - a colour: "#" and six hexadecimal digits, else the colour the dialog
//   shows for the text (black for no colour); the cell border colours: four
//   of them, the default's for missing ones;
// - the title alignment: "left", "center" or "right", else "center";
// - the style: 0 to 2, the nearest; a flag: 0 or 1, any other number 1 (the
//   dialog shows it ticked);
// - the Lightbox look: its six parts, missing ones the default's, its
//   colours and caption size as above, its caption weight "bold" or
//   "normal" (any other "normal"). An empty look stands for the default.
// Free texts (titles, fonts, folders, addresses) and the fields the dialog
// does not show are left as they are. A record of the dialog's own is
// returned unchanged with an empty list.
std::vector<ReplacedSetting> replaceSettingsOutOfRange(GallerySettings& settings);

}  // namespace velvara::core
