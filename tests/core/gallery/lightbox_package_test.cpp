/*
 * Checks the lightbox package: splitting the stored style setting into its six fields, reading a
 * CSS font into a pixel size and three families, writing lightbox.css, and writing the package's
 * folder tree. The folder writes go through a FakeHost, which records every message box and
 * answers questions from a queue the test fills beforehand. Files are read back whole in binary
 * and split on CR LF, so line endings are checked byte for byte. Each fixture test gets a fresh
 * temporary directory, and its "gallery" folder does not exist until the code under test makes it.
 */
#include "core/gallery/LightboxPackage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/Assets.h"
#include "core/gallery/GalleryFileError.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TempDir.h"

namespace velvara::core {
namespace {

namespace fs = std::filesystem;
using testing::FakeHost;
using testing::TempDir;

// Reads in binary mode so each CR LF pair reaches the caller unchanged; comparing the result with
// expected text checks both content and line endings.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary, so it is flushed and closed at the end of this statement and the file
// is complete before the caller's next line runs.
void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Splits only on the CR LF pair, so a bare LF stays inside a line. For example, "a\r\nb\r\n" gives
// {"a", "b"} and leaves start at 6, the text's size. Text after the last CR LF is left out of the
// result.
std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  // Fails the test when text follows the last CR LF. An empty text passes with no lines, because
  // start and size are both 0.
  EXPECT_EQ(start, text.size()) << "the last line is not ended by CR LF";
  return lines;
}

// The five package scripts are written under their own names in the folder. The five image names
// are written as "<name>.gif" under images/.
const char* const kScripts[] = {"effects.js", "builder.js", "lightbox.js", "prototype.js", "scriptaculous.js"};
const char* const kImages[] = {"close", "closelabel", "nextlabel", "prevlabel", "loading"};

// An empty setting is replaced in place by kDefaultLightboxStyle, and every field of the output
// gets the matching default.
TEST(SplitLightboxStyle, EmptyStyleBecomesTheDefaultInTheSettingToo) {
  std::string style;
  LightboxStyle out;
  splitLightboxStyle(style, out);
  EXPECT_EQ(style, kDefaultLightboxStyle);
  EXPECT_EQ(out.overlayColor, "#000000");
  EXPECT_EQ(out.imageBoxColor, "#ffffff");
  EXPECT_EQ(out.captionBackColor, "#ffffff");
  EXPECT_EQ(out.captionFont, "10px Verdana, Helvetica, sans-serif");
  EXPECT_EQ(out.captionWeight, "bold");
  EXPECT_EQ(out.captionColor, "#666666");
}

// Fields are split on '*' and assigned in order: overlay, image box, caption back, caption font,
// caption weight and caption colour. A two-field style sets only the first two, so captionColor
// keeps "kept" and captionFont keeps its default-constructed empty value.
TEST(SplitLightboxStyle, MissingFieldsKeepTheirValuesAndExtraFieldsAreIgnored) {
  std::string style = "#111111*#222222";
  LightboxStyle out;
  out.captionColor = "kept";
  splitLightboxStyle(style, out);
  EXPECT_EQ(out.overlayColor, "#111111");
  EXPECT_EQ(out.imageBoxColor, "#222222");
  EXPECT_EQ(out.captionFont, "");
  EXPECT_EQ(out.captionColor, "kept");

  // Seven fields: the seventh ("g") is dropped, and fields are not trimmed, so the fourth is " d "
  // with its spaces.
  style = "a*b*c* d *e*f*g";
  splitLightboxStyle(style, out);
  EXPECT_EQ(out.captionFont, " d ");
  EXPECT_EQ(out.captionColor, "f");
}

// Each case checks the rounded pixel size and the first three comma-separated families. A size
// below 6, a missing size or a non-positive size becomes 6. Missing families fall back to Verdana,
// Helvetica and sans-serif.
TEST(SplitCssFont, SizeAndFamilies) {
  const auto check = [](const std::string& font, int size, const char* f1, const char* f2, const char* f3) {
    const CssFont result = splitCssFont(font);
    EXPECT_EQ(result.sizePx, size) << font;
    EXPECT_EQ(result.family1, f1) << font;
    EXPECT_EQ(result.family2, f2) << font;
    EXPECT_EQ(result.family3, f3) << font;
  };
  check("12px Arial", 12, "Arial", "Helvetica", "sans-serif");
  // A 4px size is raised to the floor of 6, while the given families still replace the first two
  // defaults.
  check("4px Tahoma, serif", 6, "Tahoma", "serif", "sans-serif");
  // With no "px" size the whole text is not taken as a family, so "bold" leaves all three default
  // families.
  check("bold", 6, "Verdana", "Helvetica", "sans-serif");
  // Halves round to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12.
  check("10.5px Verdana", 10, "Verdana", "Helvetica", "sans-serif");
  check("11.5px Verdana", 12, "Verdana", "Helvetica", "sans-serif");
  // A family of only spaces is kept as an empty family, and families after the third (D, E) are
  // dropped.
  check("14px A,   ,C,D,E", 14, "A", "", "C");
  // An empty family between two commas keeps its default (Helvetica), unlike the all-space family
  // above.
  check("200px A,,B", 200, "A", "Helvetica", "B");
  check("", 6, "Verdana", "Helvetica", "sans-serif");
  // A leading space and an explicit '+' sign are accepted before the number.
  check(" +13px Arial", 13, "Arial", "Helvetica", "sans-serif");
  check("-12px Arial", 6, "Arial", "Helvetica", "sans-serif");
  // Numbers beyond a double's range neither throw nor wrap.
  check("1" + std::string(400, '0') + "px Arial", 2147483647, "Arial", "Helvetica", "sans-serif");
  // A positive size too small to survive rounding rounds to 0 and is then raised to 6.
  check("0." + std::string(400, '0') + "1px Arial", 6, "Arial", "Helvetica", "sans-serif");
}

// The 21 lines written for the default style. Its values land at index 3 (image box colour), 14
// (caption font and caption back colour), 15 (caption colour), 17 (caption weight) and 20 (overlay
// colour); the other lines are fixed.
const std::vector<std::string> kCssWithDefaults = {
    "#lightbox{ position: absolute; left: 0; width: 100%; z-index: 100; text-align: center; line-height: 0;}",
    "#lightbox img{ width: auto; height: auto;}",
    "#lightbox a img{ border: none; }",
    "#outerImageContainer{ position: relative; background-color: #ffffff; width: 250px; height: 250px; margin: 0 "
    "auto;}",
    "#imageContainer{ padding: 10px; }",
    "#loading{ position: absolute; top: 40%; left: 0%; height: 25%; width: 100%; text-align: center; line-height: "
    "0;}",
    "#hoverNav{ position: absolute; top: 0; left: 0; height: 100%; width: 100%; z-index: 10;}",
    "#imageContainer>#hoverNav{ left: 0;}",
    "#hoverNav a{ outline: none;}",
    "#prevLink, #nextLink{ width: 49%; height: 100%; background-image: url(data:image/gif;base64,AAAA); /* Trick IE "
    "into showing hover */ display: block;}",
    "#prevLink { left: 0; float: left;}",
    "#nextLink { right: 0; float: right;}",
    "#prevLink:hover, #prevLink:visited:hover { background: url(images/prevlabel.gif) left 15% no-repeat; }",
    "#nextLink:hover, #nextLink:visited:hover { background: url(images/nextlabel.gif) right 15% no-repeat; }",
    "#imageDataContainer{ font: 10px Verdana, Helvetica, sans-serif; background-color: #ffffff; margin: 0 auto; "
    "line-height: 1.4em; overflow: auto; width: 100%;}",
    "#imageData{ padding:0 10px; color: #666666; }",
    "#imageData #imageDetails{ width: 70%; float: left; text-align: left; }",
    "#imageData #caption{ font-weight: bold;}",
    "#imageData #numberDisplay{ font: 10px Verdana; display: block; clear: left; padding-bottom: 1.0em; }",
    "#imageData #bottomNavClose{ width: 66px; float: right;  padding-bottom: 0.7em; outline: none;}",
    "#overlay{ position: absolute; top: 0; left: 0; z-index: 90; width: 100%; height: 500px; background-color: "
    "#000000; }",
};

// Default settings hold an empty lightboxStyle. The sheet is written with the defaults, and
// normalising the setting, whether or not the write changed it, gives the default style.
TEST(LightboxCss, EmptyStyleWritesTheDefaultLines) {
  TempDir dir;
  GallerySettings settings;
  writeLightboxCss(settings, dir.file("lightbox.css"));
  EXPECT_EQ(crlfLines(readFile(dir.file("lightbox.css"))), kCssWithDefaults);
  EXPECT_EQ(normalisedLightboxStyle(settings.lightboxStyle), kDefaultLightboxStyle);
}

// Fields the style lacks are written as empty CSS values ("font: ;", "color: ;"), not as defaults.
// Only the overlay line (20) and the image box line (3) carry the two given colours.
TEST(LightboxCss, TwoFieldStyleLeavesTheOtherValuesEmpty) {
  TempDir dir;
  GallerySettings settings;
  settings.lightboxStyle = "#123456*#abcdef";
  writeLightboxCss(settings, dir.file("lightbox.css"));
  const auto lines = crlfLines(readFile(dir.file("lightbox.css")));
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[3],
            "#outerImageContainer{ position: relative; background-color: #abcdef; width: 250px; height: 250px; margin: "
            "0 auto;}");
  EXPECT_EQ(lines[14],
            "#imageDataContainer{ font: ; background-color: ; margin: 0 auto; line-height: 1.4em; overflow: auto; "
            "width: 100%;}");
  EXPECT_EQ(lines[15], "#imageData{ padding:0 10px; color: ; }");
  EXPECT_EQ(lines[17], "#imageData #caption{ font-weight: ;}");
  EXPECT_EQ(lines[20],
            "#overlay{ position: absolute; top: 0; left: 0; z-index: 90; width: 100%; height: 500px; "
            "background-color: #123456; }");
}

// Families reach the sheet as a browser takes them: escaped where they are
// not ASCII, and without the foundry that an older project may have stored
// with a family as the font dialog named it.
TEST(LightboxCss, FontNamesAreWrittenAsTheBrowserTakesThem) {
  const struct {
    const char* font;
    const char* written;
  } cases[] = {
      {"10px Caf\xC3\xA9", "font: 10px Caf\\E9 ;"},
      {"14px Nimbus Roman [UKWN], Helvetica, sans-serif", "font: 14px Nimbus Roman, Helvetica, sans-serif;"},
      {"14px C059 [urw],Z003 [URW ]", "font: 14px C059,Z003;"},
  };
  // Each case uses its own temporary directory, so no sheet from an earlier case remains.
  for (const auto& c : cases) {
    TempDir dir;
    GallerySettings settings;
    settings.lightboxStyle = std::string("#000000*#ffffff*#ffffff*") + c.font + "*bold*#666666";
    writeLightboxCss(settings, dir.file("lightbox.css"));
    const auto lines = crlfLines(readFile(dir.file("lightbox.css")));
    EXPECT_NE(lines[14].find(c.written), std::string::npos) << lines[14];
  }
}

// write() passes true as the last argument, which writes the scripts, images and sheet; the
// fixture's last test shows false makes only the folders. The folder starts out missing.
class LightboxFiles : public ::testing::Test {
 protected:
  bool write(bool clearFolder) { return writeLightboxFiles(host, settings, folder.string(), clearFolder, true); }

  TempDir dir;
  fs::path folder = dir.path() / "gallery";
  FakeHost host;
  GallerySettings settings;
};

// A missing folder is created with no question asked. Scripts must equal their assets, and the
// library folder and lightbox.css must appear. No file named after the sheet's asset may be left
// behind.
TEST_F(LightboxFiles, MissingFolderIsCreatedWithoutAQuestionAndFilled) {
  ASSERT_TRUE(write(true));
  EXPECT_TRUE(host.messages.empty());
  for (const char* script : kScripts) {
    const auto asset = assets::find("LIGHTBOX204", script);
    ASSERT_TRUE(asset) << script;
    std::string expected(reinterpret_cast<const char*>(asset->data()), asset->size());
    while (!expected.empty() && expected.back() == '\0') expected.pop_back();
    EXPECT_EQ(readFile(folder / script), expected) << script;
  }
  for (const char* image : kImages) {
    const auto asset = assets::find("LIGHTBOX204", image);
    ASSERT_TRUE(asset) << image;
    EXPECT_EQ(readFile(folder / "images" / (std::string(image) + ".gif")),
              std::string(reinterpret_cast<const char*>(asset->data()), asset->size()));
  }
  EXPECT_EQ(crlfLines(readFile(folder / "lightbox.css")), kCssWithDefaults);
  EXPECT_TRUE(fs::is_directory(folder / "library"));
  EXPECT_FALSE(fs::exists(folder / "LIGHTBOX.CSS.asset"));
}

// Subfolders alone do not make the folder count as non-empty, so no question is asked. The files
// in images/ are still removed, while thumbs/ keeps its files.
TEST_F(LightboxFiles, FolderWithOnlySubfoldersAsksNothingAndEmptiesImages) {
  fs::create_directories(folder / "thumbs");
  fs::create_directories(folder / "images");
  writeFile(folder / "thumbs" / "a.jpg", "old thumb");
  writeFile(folder / "images" / "stale.gif", "stale");
  ASSERT_TRUE(write(true));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(fs::exists(folder / "thumbs" / "a.jpg"));
  EXPECT_FALSE(fs::exists(folder / "images" / "stale.gif"));
}

// A single file at the top level brings up a Yes/No question with no title; the text breaks lines
// with CR LF. Answering No returns false before anything is written or deleted, so even the
// library folder is not made.
TEST_F(LightboxFiles, AnsweringNoLeavesEveryFile) {
  fs::create_directories(folder / "images");
  writeFile(folder / "vlr.html", "old page");
  writeFile(folder / "lightbox.js", "old script");
  writeFile(folder / "images" / "close.gif", "old image");
  host.answers.push_back(MessageAnswer::No);
  EXPECT_FALSE(write(true));
  ASSERT_EQ(host.messages.size(), 1u);
  const Message& question = host.messages[0];
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_EQ(question.title, std::string());
  EXPECT_EQ(question.text, "The destination folder \r\n'" + folder.string() + "'\r\nis not empty!    Proceed anyway?");
  EXPECT_EQ(readFile(folder / "vlr.html"), "old page");
  EXPECT_EQ(readFile(folder / "lightbox.js"), "old script");
  EXPECT_EQ(readFile(folder / "images" / "close.gif"), "old image");
  EXPECT_FALSE(fs::exists(folder / "library"));
}

// Yes deletes every file at the top level but leaves subfolders and the files inside them, then
// goes on to write the package.
TEST_F(LightboxFiles, AnsweringYesDeletesTheFilesButNotTheSubfolders) {
  fs::create_directories(folder / "photos");
  writeFile(folder / "vlr.html", "old page");
  writeFile(folder / "notes.txt", "mine");
  writeFile(folder / "photos" / "a.jpg", "photo");
  host.answers.push_back(MessageAnswer::Yes);
  ASSERT_TRUE(write(true));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_FALSE(fs::exists(folder / "vlr.html"));
  EXPECT_FALSE(fs::exists(folder / "notes.txt"));
  EXPECT_EQ(readFile(folder / "photos" / "a.jpg"), "photo");
  EXPECT_TRUE(fs::exists(folder / "lightbox.css"));
}

// With clearFolder false, nothing is asked or deleted. Scripts and the sheet are rewritten, an
// existing image keeps its own bytes, and images that are missing are added.
TEST_F(LightboxFiles, HtmlOnlyDeletesNothingRewritesScriptsAndKeepsImages) {
  fs::create_directories(folder / "images");
  writeFile(folder / "vlr.html", "old page");
  writeFile(folder / "lightbox.js", "old script");
  writeFile(folder / "lightbox.css", "old sheet");
  writeFile(folder / "images" / "close.gif", "my own close image");
  ASSERT_TRUE(write(false));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(readFile(folder / "vlr.html"), "old page");
  EXPECT_NE(readFile(folder / "lightbox.js"), "old script");
  EXPECT_EQ(crlfLines(readFile(folder / "lightbox.css")), kCssWithDefaults);
  EXPECT_EQ(readFile(folder / "images" / "close.gif"), "my own close image");
  EXPECT_TRUE(fs::exists(folder / "images" / "loading.gif"));
}

// The folder's parent is not created, so making the folder fails with ENOENT. This gives one
// Critical OK box, titled with the folder, that shows the error number and its description, and a
// false result.
TEST_F(LightboxFiles, MissingParentGivesTheErrorBoxTitledWithTheFolder) {
  folder = dir.path() / "no such parent" / "gallery";
  EXPECT_FALSE(write(true));
  ASSERT_EQ(host.messages.size(), 1u);
  const Message& box = host.messages[0];
  EXPECT_EQ(box.icon, MessageIcon::Critical);
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(box.title, folder.string());
  EXPECT_EQ(box.text, "Error number:" + std::to_string(ENOENT) + "\r\nError description:No such file or directory");
  EXPECT_FALSE(fs::exists(folder));
}

// A file at the images path makes that step fail with a box titled by the images path. The library
// folder is not made, so the images step runs before the library step.
TEST_F(LightboxFiles, ImagesPathTakenByAFileGivesTheErrorBoxOfTheImagesFolder) {
  fs::create_directories(folder);
  writeFile(folder / "images", "a file in the way");
  EXPECT_FALSE(write(false));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, (folder / "images").string());
  EXPECT_EQ(host.messages[0].text.rfind("Error number:", 0), 0u);
  EXPECT_NE(host.messages[0].text.find("\r\nError description:"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "library"));
}

// A file at the library path fails the library step. lightbox.css already exists, so the sheet is
// written before the library folder is made.
TEST_F(LightboxFiles, LibraryPathTakenByAFileGivesTheErrorBoxOfTheLibraryFolder) {
  fs::create_directories(folder);
  writeFile(folder / "library", "a file in the way");
  EXPECT_FALSE(write(false));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].icon, MessageIcon::Critical);
  EXPECT_EQ(host.messages[0].title, (folder / "library").string());
  EXPECT_TRUE(fs::exists(folder / "lightbox.css"));
}

// Writing the package's own files lies outside the folder steps: a failure
// there is no error box and no False, but an error for the build to report.
TEST_F(LightboxFiles, AFileThatCannotBeWrittenIsThrownWithItsPath) {
  // A directory at the sheet's path makes the sheet's write fail; the GalleryFileError carries
  // that path. scriptaculous.js exists afterwards, so the scripts are written before the sheet.
  fs::create_directories(folder / "lightbox.css" / "in the way");
  try {
    write(true);
    // Reached only if write returns normally instead of throwing.
    FAIL() << "no error";
  } catch (const GalleryFileError& error) {
    EXPECT_EQ(error.path(), (folder / "lightbox.css").string());
  }
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(fs::exists(folder / "scriptaculous.js"));
}

// With the last argument false, only the library folder is made; neither images/ nor the sheet
// appears.
TEST_F(LightboxFiles, WithoutScriptsOnlyTheFoldersAreMade) {
  ASSERT_TRUE(writeLightboxFiles(host, settings, folder.string(), true, false));
  EXPECT_TRUE(fs::is_directory(folder / "library"));
  EXPECT_FALSE(fs::exists(folder / "images"));
  EXPECT_FALSE(fs::exists(folder / "lightbox.css"));
}

}  // namespace
}  // namespace velvara::core
