/*
 * Tests the text forms of record fields. Border colours are split into four #RRGGBB parts and
 * joined again. The home address is shown normalised in its box, and the Lightbox style is rebuilt
 * from its parts.
 */
#include <gtest/gtest.h>

#include "settings/binding/RecordTexts.h"

namespace velvara::settings {
namespace {

TEST(BorderColors, SplitAtSingleBlanksAndJoinInLowerCase) {
  // Each part is read with red in the lowest byte: #AABBCC gives 0xCCBBAA.
  EXPECT_EQ(splitBorderColors("#AABBCC #000000 #000000 #AABBCC"),
            (std::vector<std::int32_t>{0xCCBBAA, 0, 0, 0xCCBBAA}));
  // Two blanks make an empty part, which is black; a fifth part is ignored.
  EXPECT_EQ(splitBorderColors("#FF0000  #00FF00 #0000FF #FFFFFF"),
            (std::vector<std::int32_t>{0xFF, 0, 0xFF00, 0xFF0000}));
  EXPECT_EQ(splitBorderColors("#FF0000 #00FF00").size(), 2u);
  // Joining writes each colour back in lower-case hex.
  EXPECT_EQ(joinBorderColors({0xCCBBAA, 0, 0, 0xCCBBAA}), "#aabbcc #000000 #000000 #aabbcc");
}

TEST(HomeUrl, TheBoxShowsTheNormalisedAddressAndNothingForABareScheme) {
  // Only the lower-case bare scheme shows as empty; upper case is shown as typed.
  EXPECT_EQ(shownHomeUrl("http://"), "");
  EXPECT_EQ(shownHomeUrl("HTTP://"), "HTTP://");
  EXPECT_EQ(shownHomeUrl("www.example.org"), "http://www.example.org");
  EXPECT_EQ(shownHomeUrl("C:\\\\pages"), "C:\\\\pages");
}

TEST(LightboxStyle, RebuildsSixPartsWithOneFamilyAndTheFixedFallbacks) {
  LightboxLook look{0, 0xFFFFFF, 0xFFFFFF, 0x666666, "12", "Georgia", false};
  EXPECT_EQ(joinLightboxStyle(look), "#000000*#FFFFFF*#FFFFFF*12px Georgia, Helvetica, sans-serif*normal*#666666");
}

}  // namespace
}  // namespace velvara::settings
