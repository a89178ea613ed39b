/*
 * Tests the gallery settings checks. gallerySizes reads the four sizes and the JPEG quality into
 * numbers, or names the first bad setting. galleryBuildProblem first requires a column and a row,
 * then the sizes and the title alignment, and returns its message in the StringService's language.
 * fittedTitleAlign keeps only the three exact alignment words. replaceSettingsOutOfRange leaves
 * anything the program itself writes unchanged, repairs every other value, and returns one
 * ReplacedSetting per change.
 */
#include "core/model/SettingsCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/model/SettingRanges.h"
#include "i18n/AddedStrings.h"
#include "i18n/StringService.h"

namespace velvara::core {
namespace {

// A single English StringService is built on first use and shared by every test, as a
// function-local static.
const i18n::StringService& english() {
  static const i18n::StringService strings = [] {
    i18n::StringService service;
    service.setCurrentLanguage(i18n::kEnglishUk);
    return service;
  }();
  return strings;
}

// A set of values every check accepts; each test changes only the field it is about.
GallerySettings usable() {
  GallerySettings settings;
  settings.columns = 4;
  settings.rows = 100;
  settings.thumbWidth = "160";
  settings.thumbHeight = "120";
  settings.imageWidth = "750";
  settings.imageHeight = "500";
  settings.jpegQuality = "90";
  settings.titleAlign = "center";
  return settings;
}

TEST(GallerySizes, ReadsWholeNumbersWithBlanksAround) {
  GallerySettings settings = usable();
  settings.thumbWidth = " 160 ";
  settings.imageHeight = "+500";
  settings.jpegQuality = "100";
  std::string problem;
  // Surrounding blanks and a plus sign are accepted, and 100 is still a valid quality.
  const auto sizes = gallerySizes(settings, english(), problem);
  ASSERT_TRUE(sizes);
  EXPECT_EQ(sizes->thumbWidth, 160);
  EXPECT_EQ(sizes->thumbHeight, 120);
  EXPECT_EQ(sizes->imageWidth, 750);
  EXPECT_EQ(sizes->imageHeight, 500);
  EXPECT_EQ(sizes->jpegQuality, 100);
  EXPECT_EQ(problem, "");
}

TEST(GallerySizes, RefusesTextsThatAreNoWholeNumberInRange) {
  // A pointer to member picks the field each case sets, so one loop covers every field.
  const struct {
    std::string GallerySettings::*field;
    const char* text;
    const char* problem;
  } cases[] = {
      {&GallerySettings::thumbWidth, "",
       "The setting \"Thumbnail width\" must be a whole number from 1 to 100000: ''."},
      {&GallerySettings::thumbWidth, "   ",
       "The setting \"Thumbnail width\" must be a whole number from 1 to 100000: '   '."},
      {&GallerySettings::thumbHeight, "12.5",
       "The setting \"Thumbnail height\" must be a whole number from 1 to 100000: '12.5'."},
      {&GallerySettings::imageWidth, "-750",
       "The setting \"Large image width\" must be a whole number from 1 to 100000: '-750'."},
      {&GallerySettings::imageWidth, "+",
       "The setting \"Large image width\" must be a whole number from 1 to 100000: '+'."},
      {&GallerySettings::imageHeight, "100001",
       "The setting \"Large image height\" must be a whole number from 1 to 100000: '100001'."},
      {&GallerySettings::imageHeight, "99999999999",
       "The setting \"Large image height\" must be a whole number from 1 to 100000: '99999999999'."},
      {&GallerySettings::jpegQuality, "0",
       "The setting \"Resized image quality\" must be a whole number from 1 to 100: '0'."},
      {&GallerySettings::jpegQuality, "101",
       "The setting \"Resized image quality\" must be a whole number from 1 to 100: '101'."},
      {&GallerySettings::jpegQuality, "9 0",
       "The setting \"Resized image quality\" must be a whole number from 1 to 100: '9 0'."},
  };
  // Sizes must lie from 1 to 100000 and quality from 1 to 100. A text that overflows an int32,
  // such as "99999999999", is refused with the same message.
  for (const auto& c : cases) {
    GallerySettings settings = usable();
    settings.*c.field = c.text;
    std::string problem;
    EXPECT_FALSE(gallerySizes(settings, english(), problem)) << c.text;
    EXPECT_EQ(problem, c.problem);
    // galleryBuildProblem must report the very text that gallerySizes gave.
    EXPECT_EQ(galleryBuildProblem(settings, english()), std::optional<std::string>(c.problem));
  }
}

TEST(GalleryBuildProblem, NeedsAColumnAndARowBeforeTheSizes) {
  EXPECT_EQ(galleryBuildProblem(usable(), english()), std::nullopt);
  GallerySettings settings = usable();
  // With 0 rows and a bad width, only the column-and-row message appears, so that check comes
  // first. Once both counts are 1, the width is reported.
  settings.rows = 0;
  settings.thumbWidth = "x";
  EXPECT_EQ(galleryBuildProblem(settings, english()),
            std::optional<std::string>("The gallery needs at least one column and one row (columns: 4, rows: 0)."));
  settings.rows = 1;
  settings.columns = 1;
  EXPECT_EQ(
      galleryBuildProblem(settings, english()),
      std::optional<std::string>("The setting \"Thumbnail width\" must be a whole number from 1 to 100000: 'x'."));
}

TEST(GalleryBuildProblem, SpeaksTheCurrentLanguage) {
  i18n::StringService german;
  german.setCurrentLanguage(i18n::kGermanDe);
  GallerySettings settings = usable();
  settings.jpegQuality = "0";
  // The same check in German, with the setting's name translated.
  EXPECT_EQ(galleryBuildProblem(settings, german),
            "Die Einstellung „Qualität der verkleinerten Bilder“ muss eine ganze Zahl von 1 bis 100 sein: '0'.");
  settings.columns = 0;
  EXPECT_EQ(galleryBuildProblem(settings, german),
            "Die Galerie braucht mindestens eine Spalte und eine Reihe (Spalten: 0, Reihen: 100).");
}

TEST(GalleryBuildProblem, TitleAlignmentIsOneOfThreeExactWords) {
  for (const char* align : {"left", "center", "right"}) {
    GallerySettings settings = usable();
    settings.titleAlign = align;
    EXPECT_EQ(galleryBuildProblem(settings, english()), std::nullopt) << align;
  }
  // The word is compared exactly: any difference in case, blanks or extra text fails.
  for (const char* align : {"", "Left", "center ", "justify", "center onmouseover=alert(1)", "right>"}) {
    GallerySettings settings = usable();
    settings.titleAlign = align;
    EXPECT_EQ(galleryBuildProblem(settings, english()),
              std::optional<std::string>(std::string("The image title alignment must be 'left', 'center' or "
                                                     "'right': '") +
                                         align + "'."));
  }
}

TEST(FittedTitleAlign, OnlyTheThreeExactWordsStand) {
  for (const char* kept : {"left", "center", "right"}) EXPECT_EQ(fittedTitleAlign(kept), kept);
  // Anything other than the three exact words is replaced by "center".
  for (const char* replaced : {"Left", "", "centre", " left"}) EXPECT_EQ(fittedTitleAlign(replaced), "center");
}

GallerySettings defaults() {
  GallerySettings settings;
  // Defaults are seeded from a gallery title and a folder.
  setDefaultSettings(settings, "My Image Gallery", "/home/me/Documents");
  return settings;
}

// What the settings dialog and its defaults write, however odd: a file of
// the program's own loads as it is, without a word.
TEST(ReplaceSettingsOutOfRange, KeepsEveryValueTheDialogWrites) {
  // Each change applies values the dialog or its defaults can write. After the call the settings
  // must still equal the copy taken before it.
  const std::function<void(GallerySettings&)> ownValues[] = {
      [](GallerySettings&) {},
      [](GallerySettings& s) { s.columns = 0; },
      [](GallerySettings& s) { s.thumbWidth = s.imageHeight = s.cellPadding = "0"; },
      // The font dialog gives sizes with a fraction; a box of numbers a text
      // begins with keeps one too.
      [](GallerySettings& s) { s.titleFontSize = "10.5", s.webTitleFontSize = "26.5", s.thumbBorderWidth = "2.5"; },
      // Written before a thumbnail size typed last raised its cell.
      [](GallerySettings& s) { s.cellWidth = "100", s.thumbWidth = "300"; },
      [](GallerySettings& s) { s.cellBorderColors = "#AABBCC #000000 #000000 #AABBCC"; },
      [](GallerySettings& s) { s.lightboxStyle = ""; },
      [](GallerySettings& s) {
        s.lightboxStyle = "#000000*#FFFFFF*#FFFFFF*10.5px Georgia, Helvetica, sans-serif*normal*#666666";
      },
      [](GallerySettings& s) { s.titleAlign = "right", s.galleryStyle = 2, s.addImageLinks = s.addParentLink = 1; },
      [](GallerySettings& s) { s.webTitle = s.defaultLinkText = s.destFolder = s.titleFontName = s.homeUrl = ""; },
  };
  for (const auto& change : ownValues) {
    GallerySettings settings = defaults();
    change(settings);
    const GallerySettings written = settings;
    EXPECT_TRUE(replaceSettingsOutOfRange(settings).empty());
    EXPECT_EQ(settings, written);
  }
}

TEST(ReplaceSettingsOutOfRange, TakesTheNearestAllowedValueOfAnyOther) {
  using namespace i18n::added;
  const struct {
    std::function<void(GallerySettings&)> change;
    ReplacedSetting replaced;
  } cases[] = {
      {[](GallerySettings& s) { s.columns = 999999; }, {230, "999999", "20"}},
      {[](GallerySettings& s) { s.rows = -5; }, {231, "-5", "1"}},
      // No number at all: the default.
      {[](GallerySettings& s) { s.thumbWidth = "abc"; }, {kSettingThumbWidth, "abc", "160"}},
      {[](GallerySettings& s) { s.webTitleFontSize = ""; }, {kSettingWebTitleFontSize, "", "26"}},
      {[](GallerySettings& s) { s.thumbHeight = "12px"; }, {kSettingThumbHeight, "12px", "12"}},
      {[](GallerySettings& s) { s.cellHeight = " 160.5 "; }, {kSettingCellHeight, " 160.5 ", "160"}},
      {[](GallerySettings& s) { s.imageWidth = "99999999999"; }, {kSettingImageWidth, "99999999999", "2000"}},
      {[](GallerySettings& s) { s.jpegQuality = "9999"; }, {kSettingJpegQuality, "9999", "100"}},
      {[](GallerySettings& s) { s.titleFontSize = "30.5"; }, {kSettingTitleFontSize, "30.5", "26"}},
      {[](GallerySettings& s) { s.thumbBorderWidth = "2px"; }, {kSettingThumbBorderWidth, "2px", "2"}},
      // Colours as the dialog shows them.
      {[](GallerySettings& s) { s.titleColor = "#GGGGGG"; }, {kSettingTitleColor, "#GGGGGG", "#000000"}},
      {[](GallerySettings& s) { s.pageBackColor = "ff0000"; }, {kSettingPageBackColor, "ff0000", "#FF0000"}},
      {[](GallerySettings& s) { s.webTitleColor = "#abc"; }, {kSettingWebTitleColor, "#abc", "#AABBCC"}},
      {[](GallerySettings& s) { s.cellBorderColors = "#FF0000 #00ff00"; },
       {kSettingCellBorderColors, "#FF0000 #00ff00", "#ff0000 #00ff00 #666666 #aaaaaa"}},
      {[](GallerySettings& s) { s.titleAlign = "Left"; }, {kSettingTitleAlign, "Left", "center"}},
      {[](GallerySettings& s) { s.galleryStyle = 7; }, {275, "7", "2"}},
      {[](GallerySettings& s) { s.galleryStyle = -1; }, {275, "-1", "0"}},
      {[](GallerySettings& s) { s.keepAspectRatio = -1; }, {75, "-1", "1"}},
      {[](GallerySettings& s) { s.lightboxStyle = "#000000*red*#ffffff*40px Georgia, serif*600"; },
       {kSettingLightboxStyle, "#000000*red*#ffffff*40px Georgia, serif*600",
        "#000000*#00EEDD*#ffffff*26px Georgia, serif*normal*#666666"}},
      {[](GallerySettings& s) { s.lightboxStyle = "#000000*#ffffff*x"; },
       {kSettingLightboxStyle, "#000000*#ffffff*x",
        "#000000*#ffffff*#000000*10px Verdana, Helvetica, sans-serif*bold*#666666"}},
  };
  // Each case expects exactly one replacement, naming the setting, its old text and its new text.
  for (const auto& c : cases) {
    GallerySettings settings = defaults();
    c.change(settings);
    const auto replaced = replaceSettingsOutOfRange(settings);
    ASSERT_EQ(replaced.size(), 1u) << c.replaced.was;
    EXPECT_EQ(replaced[0].nameId, c.replaced.nameId) << c.replaced.was;
    EXPECT_EQ(replaced[0].was, c.replaced.was);
    EXPECT_EQ(replaced[0].now, c.replaced.now);
    // A second pass finds nothing, so every repaired value is one the check itself accepts.
    EXPECT_TRUE(replaceSettingsOutOfRange(settings).empty()) << "taken as it now stands: " << c.replaced.now;
  }
}

}  // namespace
}  // namespace velvara::core
