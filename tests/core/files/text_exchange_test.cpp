/*
 * Tests the text exchange of image lists. formatTextExchange writes a block format of one
 * key=value line per field, and parseTextExchange reads it back. exportText and importText carry
 * that format to and from a file, through a host that shows messages and takes new values. The
 * format tests hand literal text straight to the parser. The fixture tests write a real file in a
 * temporary folder, then check the project, the URL history and what the host recorded. A
 * replacement global operator new counts heap allocations, so one test can compare the work of two
 * imports without timing them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>

#include "core/files/TextExchange.h"
#include "core/files/TextExchangeFormat.h"
#include "tests/support/FakeHost.h"
#include "tests/support/SampleFiles.h"
#include "tests/support/TempDir.h"

// Heap allocations are counted while allocationsCounted is set: a measure of
// the work of an import that does not depend on the machine's speed.
namespace {
// Read by operator new on every allocation of the test binary, so it is atomic; only the
// allocation test sets it, and only around the import it measures.
std::atomic<bool> allocationsCounted{false};
// Set back to zero by the measuring test before each import it counts.
std::atomic<long> allocations{0};
}  // namespace

// Replaces the global allocation function for the whole binary, so allocations made by gtest and
// the standard library also pass through the counter while counting is on.
void* operator new(std::size_t size) {
  if (allocationsCounted) ++allocations;
  // A request for zero bytes still asks malloc for one, so each new returns a pointer that is not
  // null, as the language requires.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  // Throws as soon as malloc fails; no new-handler is tried.
  throw std::bad_alloc();
}
// Kept out of line, where the compiler would see new's memory handed to free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
// The sized form is replaced as well, so every delete ends in free, matching the malloc in
// operator new.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace velvara::core {
namespace {

// Hands the text straight to the parser, with no file or host involved.
std::vector<ImageItem> parse(const std::string& text) { return parseTextExchange(text); }

// Each image becomes nine CRLF-ended lines: "{", six key=value lines in a fixed order with empty
// values still written, "}", and a blank line; openInSameWindow true is written as open=self.
TEST(TextExchangeFormat, WritesNineLinesPerImage) {
  ImageItem item;
  item.sourcePath = "/p/a.jpg";
  item.title = "T";
  item.openInSameWindow = true;
  EXPECT_EQ(formatTextExchange({item}),
            "{\r\npath=/p/a.jpg\r\ntitle=T\r\ntooltip=\r\nurl=\r\nurl_text=\r\nopen=self\r\n}\r\n\r\n");
}

TEST(TextExchangeFormat, KeysMatchExactlyAndValuesAreTrimmed) {
  // Keys match case-sensitively and with nothing between key and "=", so "PATH=" and "path =" are
  // ignored. Values are trimmed on both sides, a key given twice keeps its last value, unknown
  // keys are skipped, and spaces around the braces don't matter.
  auto images = parse(
      "  {  \n"
      "   path=  /p/a.jpg  \n"
      "PATH=/wrong\n"
      "path =/wrong\n"
      "title=  My title \n"
      "url_text=go\n"
      "url=http://127.0.0.1/\n"
      "tooltip=tip\n"
      "title=second title\n"
      "unknown=1\n"
      "  }\n");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].sourcePath, "/p/a.jpg");
  EXPECT_EQ(images[0].title, "second title");
  EXPECT_EQ(images[0].tooltip, "tip");
  EXPECT_EQ(images[0].linkUrl, "http://127.0.0.1/");
  EXPECT_EQ(images[0].linkText, "go");
  // Fields the format never carries stay at their defaults; the parser leaves outputBaseName
  // empty.
  EXPECT_EQ(images[0].outputBaseName, "");
  EXPECT_FALSE(images[0].thumbnailCached);
}

// The whole line is trimmed, then must read exactly open=self: case matters, a space after "="
// fails and a longer word fails.
TEST(TextExchangeFormat, OpenIsSelfOnlyRightAfterTheEqualsSign) {
  struct Case {
    const char* line;
    bool self;
  } cases[] = {{"open=self", true},   {"   open=self   ", true}, {"open=Self", false},
               {"open= self", false}, {"open=blank", false},     {"open=selfish", false}};
  for (const auto& c : cases) {
    // Every case comes after an open=self line, so a false result shows that the later open line
    // reset the flag: the last open line wins.
    auto images = parse(std::string("{\r\npath=x\r\nopen=self\r\n") + c.line + "\r\n}\r\n");
    ASSERT_EQ(images.size(), 1u) << c.line;
    EXPECT_EQ(images[0].openInSameWindow, c.self) << c.line;
  }
}

// A block needs a "{" start, a "}" end and a path that is not empty; a stray "}", a block without
// a path, an empty path, a block never closed and empty input all give no image.
TEST(TextExchangeFormat, BlocksWithoutPathOrEndAreDropped) {
  EXPECT_TRUE(parse("path=/a.jpg\r\n}\r\n").empty());
  EXPECT_TRUE(parse("{\r\ntitle=no path\r\n}\r\n{\r\npath=\r\n}\r\n").empty());
  EXPECT_TRUE(parse("{\r\npath=/a.jpg\r\n").empty());
  EXPECT_TRUE(parse("").empty());
}

TEST(TextExchangeFormat, AMissingEndSwallowsTheNextBlock) {
  // The first block has no "}", so the next "{" does not start a new block. The second path
  // overwrites the first while the first title survives, giving two images: the merged one, then
  // the third.
  auto images = parse(
      "{\npath=/first.jpg\ntitle=first\n\n"
      "{\npath=/second.jpg\n}\n"
      "{\npath=/third.jpg\ntitle=third\n}\n");
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].sourcePath, "/second.jpg");
  EXPECT_EQ(images[0].title, "first");
  EXPECT_EQ(images[1].sourcePath, "/third.jpg");
}

TEST(TextExchangeFormat, LinesMayEndInCrLfLfOrCr) {
  // A lone CR, CRLF and a lone LF each end a line, and the final "}" needs no line end at all.
  auto images = parse("{\rpath=/a.jpg\r\ntitle=t\n}");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].title, "t");
}

TEST(TextExchangeFormat, NonWesternAndWindows1252ValuesReadAsCharacters) {
  // By the expected values, a value that is valid UTF-8 is kept as it is. A value that is not is
  // read byte by byte as Windows-1252, even when its bytes end in a cut-off sequence.
  auto images = parse("{\r\npath=/p/\xE9t\xE9.jpg\r\ntitle=夏の写真\r\ntooltip=\x80 caf\xC3\r\n}\r\n");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].sourcePath, "/p/été.jpg");
  EXPECT_EQ(images[0].title, "夏の写真");
  EXPECT_EQ(images[0].tooltip, "€ cafÃ");
}

// Each test gets a fresh temporary folder, a FakeHost that records messages and setValues calls,
// an empty project and an empty URL history.
class TextExchangeTest : public ::testing::Test {
 protected:
  testing::TempDir dir;
  testing::FakeHost host;
  Project project;
  KeyedCollection<std::string> urlHistory;
};

TEST_F(TextExchangeTest, ExportThenImportGivesTheSameImages) {
  for (auto item : testing::sampleImages()) {
    // The titles get spaces around them; the import trims values, so the imported title is
    // compared with the sample's own title, not with the padded one.
    item.title = "  " + item.title + " ";
    project.images.append(item, {});
  }
  std::string path = dir.file("list.txt");
  ASSERT_TRUE(exportText(host, project.images, path));

  Project other;
  // Settings and project file are set on the target beforehand to show that an import replaces
  // only the images.
  other.settings.webTitle = "kept";
  other.projectFile = "/kept.vlr";
  auto result = importText(host, other, urlHistory, path);
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.replaced);
  ASSERT_EQ(other.images.count(), 2);
  EXPECT_EQ(other.images.capacity(), 102);
  for (std::int32_t i = 0; i < 2; ++i) {
    const auto& before = project.images.item(i);
    const auto& after = other.images.item(i);
    EXPECT_EQ(after.sourcePath, before.sourcePath);
    EXPECT_EQ(after.title, testing::sampleImages()[i].title);
    EXPECT_EQ(after.tooltip, before.tooltip);
    EXPECT_EQ(after.linkUrl, before.linkUrl);
    EXPECT_EQ(after.linkText, before.linkText);
    EXPECT_EQ(after.openInSameWindow, before.openInSameWindow);
    EXPECT_FALSE(after.thumbnailCached);
  }
  EXPECT_EQ(other.images.item(0).outputBaseName, "dom");
  EXPECT_EQ(other.settings.webTitle, "kept");
  EXPECT_EQ(other.projectFile, "/kept.vlr");
  // A replacing import hands the host its new values once.
  EXPECT_EQ(host.setValuesCalls, 1);
  // The sample's link ends up in urlHistory, checked here under an upper-case spelling.
  EXPECT_TRUE(urlHistory.contains("HTTP://127.0.0.1/DOM"));
}

// A base name is the file name without folder and extension. A clash gets "_1", and because
// "/c/name_1" then clashes with the second image's "name_1", it becomes "name_1_1".
TEST_F(TextExchangeTest, SameFileNamesInDifferentFoldersGetUniqueBaseNames) {
  std::string path = dir.file("list.txt");
  std::ofstream(path) << "{\npath=/a/name.jpg\n}\n{\npath=/b/name.png\n}\n{\npath=/c/name_1.jpg\n}\n";
  ASSERT_TRUE(importText(host, project, urlHistory, path).replaced);
  EXPECT_EQ(project.images.item(0).outputBaseName, "name");
  EXPECT_EQ(project.images.item(1).outputBaseName, "name_1");
  EXPECT_EQ(project.images.item(2).outputBaseName, "name_1_1");
}

// Windows editors save "UTF-8" with a byte order mark before the first "{".
TEST_F(TextExchangeTest, AByteOrderMarkAtTheStartOfTheFileIsIgnored) {
  std::string path = dir.file("list.txt");
  std::ofstream(path) << "\xEF\xBB\xBF{\r\npath=/fotos/sch\xC3\xB6n.jpg\r\n}\r\n\r\n{\r\npath=/fotos/b.jpg\r\n}\r\n";
  ASSERT_TRUE(importText(host, project, urlHistory, path).replaced);
  ASSERT_EQ(project.images.count(), 2);
  EXPECT_EQ(project.images.item(0).sourcePath, "/fotos/schön.jpg");
  // The base name keeps the non-ASCII letters of the file name.
  EXPECT_EQ(project.images.item(0).outputBaseName, "schön");
  // Only at the start: a mark inside the file is a character of its line.
  EXPECT_TRUE(parse("{\r\n\xEF\xBB\xBFpath=/a.jpg\r\n}\r\n").empty());
}

// Photos of one camera share few file names. Making each name unique must not
// read the whole list again for every name already given: an import of
// blocks that share five names does about the work of one of unique names
// (a scan of the list for every candidate did some 80 times as much).
TEST_F(TextExchangeTest, BlocksThatShareTheirNamesImportWithTheWorkOfUniqueNames) {
  // Writes 3000 blocks, each in a folder of its own so every source path differs, and returns only
  // the allocations of the import; writing the file happens before counting starts.
  auto workOfImport = [this](const std::function<std::string(int)>& nameOf) {
    std::string path = dir.file("list.txt");
    std::ofstream file(path);
    for (int i = 0; i < 3000; ++i) file << "{\npath=/photos/" << i << "/" << nameOf(i) << ".jpg\n}\n";
    file.close();
    allocations = 0;
    allocationsCounted = true;
    const bool replaced = importText(host, project, urlHistory, path).replaced;
    allocationsCounted = false;
    EXPECT_TRUE(replaced);
    return allocations.load();
  };
  const long unique = workOfImport([](int i) { return "summer holiday at the lake " + std::to_string(i); });
  // i % 5 gives five names, each shared by 600 images.
  const long shared = workOfImport([](int i) { return "summer holiday at the lake " + std::to_string(i % 5); });
  // Image 2999 has name 4 (2999 % 5 = 4) and is the 600th image with that name; the first keeps
  // the bare name, so the last gets "_599".
  EXPECT_EQ(project.images.item(2999).outputBaseName, "summer holiday at the lake 4_599");
  // Twice the unique case leaves room for the suffix work but not for a scan that grows with the
  // list.
  EXPECT_LT(shared, unique * 2) << "unique names: " << unique;
}

// Text outside blocks is ignored and a block without a path is dropped; with no image left, the
// import reports ok, replaces nothing and never calls setValues.
TEST_F(TextExchangeTest, AFileWithoutImagesChangesNothing) {
  project.images.append(ImageItem{}, {});
  std::string path = dir.file("list.txt");
  std::ofstream(path) << "no blocks here\n{\ntitle=x\n}\n";
  auto result = importText(host, project, urlHistory, path);
  EXPECT_TRUE(result.ok);
  EXPECT_FALSE(result.replaced);
  EXPECT_EQ(project.images.count(), 1);
  EXPECT_EQ(host.setValuesCalls, 0);
}

// A missing file gives ok false and leaves the images as they were. It also gives one critical
// Yes/No message with an empty title whose text is the path, ": " and the system's message for the
// error.
TEST_F(TextExchangeTest, AnUnreadableFileIsReportedAndChangesNothing) {
  project.images.append(ImageItem{}, {});
  std::string path = dir.file("missing.txt");
  auto result = importText(host, project, urlHistory, path);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(project.images.count(), 1);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, "");
  EXPECT_EQ(host.messages[0].icon, MessageIcon::Critical);
  EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(host.messages[0].text, path + ": " + std::make_error_code(std::errc::no_such_file_or_directory).message());
}

// With no images the export writes nothing, yet reports success, so the file keeps its old
// content.
TEST_F(TextExchangeTest, ExportingAnEmptyProjectLeavesAFileUntouched) {
  std::string path = dir.file("list.txt");
  std::ofstream(path) << "before";
  EXPECT_TRUE(exportText(host, project.images, path));
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "before");
}

// A line break inside a value would end its line: the rest would read back as
// a line of its own, a wrong path or a key of its own. The export names the
// image and the field and leaves the old file as it was.
TEST_F(TextExchangeTest, AValueHoldingALineBreakIsRefusedBeforeAnythingIsWritten) {
  // Each case reaches one string field of ImageItem through a pointer to member, so one loop can
  // put a line break into each field in turn.
  const struct {
    std::string ImageItem::*field;
    const char* name;
    const char* breakText;
  } cases[] = {{&ImageItem::sourcePath, "Source file", "\n"},
               {&ImageItem::title, "Title", "\r\n"},
               {&ImageItem::tooltip, "Tooltip", "\r"},
               {&ImageItem::linkUrl, "Link", "\n"},
               {&ImageItem::linkText, "Link text", "\n"}};
  const std::string path = dir.file("list.txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(path) << "before";
    host.messages.clear();
    project.images.clear();
    ImageItem first;
    first.sourcePath = "/photos/first.jpg";
    ImageItem second;
    second.sourcePath = "/photos/second.jpg";
    // The break goes into the second image, so the message must name image 2. For sourcePath the
    // break falls in a folder name, so the part after the last slash is still second.jpg.
    second.*c.field = std::string(c.field == &ImageItem::sourcePath ? "/photos/two" : "two") + c.breakText +
                      (c.field == &ImageItem::sourcePath ? "lines/second.jpg" : "lines");
    project.images.append(first, {});
    project.images.append(second, {});
    // The export fails, and the file keeps the content written before it.
    EXPECT_FALSE(exportText(host, project.images, path));
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "before");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(host.messages[0].title, path);
    EXPECT_EQ(
        host.messages[0].text,
        "The field \"" + std::string(c.name) +
            "\" of image 2 (second.jpg) holds a line break, which a text export cannot hold: each value stands on "
            "a line of its own. Nothing was exported.");
  }
}

// A path inside a folder that does not exist cannot be written; the single message carries the
// path as its title.
TEST_F(TextExchangeTest, AnExportThatCannotBeWrittenIsReported) {
  project.images.append(ImageItem{}, {});
  std::string path = dir.file("no folder/list.txt");
  EXPECT_FALSE(exportText(host, project.images, path));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, path);
}

}  // namespace
}  // namespace velvara::core
