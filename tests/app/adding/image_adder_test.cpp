// Adding images by the dialog, by folder and by dropping files on the strip.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <filesystem>
#include <fstream>

#include "app/adding/ImageAdder.h"
#include "platform/imagelib/Library.h"
#include "tests/app/EditorFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestImages.h"
#include "tests/support/qt/Screenshots.h"

namespace velvara::app {
namespace {

namespace fs = std::filesystem;

// An EditorWindow and an ImageAdder bound to its host, project, library, strip and panel;
// sourceFolder is the folder the adder starts from and updates, and rulesApplied counts the calls
// of its image-commands rule.
class AdderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The image library is initialised before any picture is loaded.
    core::gflInit(ui.library);
    // Tests compare this count to tell which additions changed menu state.
    adder.setImageCommandsRule([this] { ++rulesApplied; });
  }
  // Writes a picture under dir at relative, creating its folders first; 64 by 48 unless given.
  std::string photo(const std::string& relative, int width = 64, int height = 48) {
    fs::path path = dir.path() / relative;
    fs::create_directories(path.parent_path());
    testing::writeTestImage(path.string(), {width, height});
    return path.string();
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> result;
    for (const auto& image : ui.project.images.items()) result.push_back(image.title);
    return result;
  }
  // Sends the enter event, then the drop, as the platform does; if enter is not accepted, ASSERT
  // returns from drop before the drop is sent.
  void drop(const QList<QUrl>& urls, QWidget* target = nullptr) {
    QMimeData data;
    data.setUrls(urls);
    if (!target) target = ui.controls.pbInner;
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropEvent(QPointF(10, 10), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropEvent);
  }

  // Declared first, so it is destroyed after the adder and the window.
  testing::TempDir dir;
  testing::EditorWindow ui;
  // Starting at "/start" lets the test check where the dialog opens and that an adding replaces
  // it.
  std::string sourceFolder = "/start";
  ImageAdder adder{ui.host, ui.project, ui.library, ui.strip, ui.panel, sourceFolder};
  int rulesApplied = 0;
};

TEST_F(AdderTest, DialogAddsInItsOrderWithTheBusyPanelOnlyForSeveralFiles) {
  std::string one = photo("single/one.jpg");
  // One answer for the next file dialog; a single file shows no busy panel.
  ui.host.fileNameLists = {std::vector<std::string>{one}};
  adder.addImagesFromDialog("Add image...");
  EXPECT_TRUE(ui.host.busyPanels.empty());
  // The picked file's folder becomes the next start folder.
  EXPECT_EQ(sourceFolder, (dir.path() / "single").string());
  ASSERT_EQ(ui.host.fileRequests.size(), 1u);
  EXPECT_EQ(ui.host.fileRequests[0].title, "Select images");
  EXPECT_EQ(ui.host.fileRequests[0].startFolder, "/start");
  EXPECT_TRUE(ui.host.fileRequests[0].mustExist);

  ui.host.fileNameLists = {std::vector<std::string>{photo("many/c.jpg"), photo("many/a.png"), photo("many/b.jpg")}};
  adder.addImagesFromDialog("Add image...");
  EXPECT_EQ(ui.host.busyPanels, (std::vector<std::string>{"Add image..."}));
  EXPECT_EQ(ui.host.busyPanelHides, 1);
  // Titles are the file names without extension, in the dialog's order, not sorted.
  EXPECT_EQ(titles(), (std::vector<std::string>{"one", "c", "a", "b"}));
  EXPECT_TRUE(ui.cell(3)->isVisible());
  // The fourth cell is at 3*140 on the first row, since a row holds the 4 pictures the fixture
  // sets.
  EXPECT_EQ(ui.cell(3)->pos(), QPoint(3 * 140, 0));

  // nullopt answers the dialog as cancelled.
  ui.host.fileNameLists = {std::nullopt};
  adder.addImagesFromDialog("Add image...");
  EXPECT_EQ(ui.project.images.count(), 4);
  EXPECT_EQ(rulesApplied, 2) << "a cancel changes no menu state";
}

TEST_F(AdderTest, FolderFilesComeBeforeSubfoldersDepthFirstInNameOrder) {
  photo("root/b.jpg");
  photo("root/a.jpg");
  fs::create_directories(dir.path() / "root");
  // notes.txt counts in the folder's range (0 to 3 for three files) but adds no image.
  std::ofstream(dir.path() / "root/notes.txt") << "not a picture";
  photo("root/sub2/c.jpg");
  photo("root/sub1/deeper/e.jpg");
  photo("root/sub1/d.jpg");
  photo("root/empty/sub/f.jpg");
  const std::string root = (dir.path() / "root").string();

  ui.host.folders = {root};
  // false: root's own files only, without its subfolders.
  adder.addFolderFromBrowser("Add folder...", false);
  EXPECT_EQ(titles(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(sourceFolder, root);
  EXPECT_EQ(ui.host.folderRequests.at(0).title, "Please select folder with original images");
  EXPECT_EQ(ui.host.progressRanges, (std::vector<std::pair<int, int>>{{0, 3}}));
  EXPECT_EQ(ui.host.captions, (std::vector<std::string>{"Loading image: a.jpg", "Loading image: b.jpg"}));
  EXPECT_EQ(ui.host.windowEnabledChanges.back(), true);

  ui.strip.clearImageList();
  ui.host.progressRanges.clear();
  ui.host.folders = {root};
  adder.addFolderFromBrowser("Add folder...", true);
  // Root's files first, then subfolders in name order, each depth first: empty/sub gives f, sub1
  // gives d before sub1/deeper's e, then sub2 gives c.
  EXPECT_EQ(titles(), (std::vector<std::string>{"a", "b", "f", "d", "e", "c"}));
  // The folder "empty" holds no file: no bar for it, but its subfolder is searched.
  EXPECT_EQ(ui.host.progressRanges.size(), 5u);
  EXPECT_EQ(ui.host.busyPanels.back(), "Add folder...");

  ui.host.folders = {std::nullopt};
  adder.addFolderFromBrowser("Add folder...", true);
  EXPECT_EQ(ui.project.images.count(), 6);
  EXPECT_EQ(rulesApplied, 2) << "a cancel changes no menu state";
}

TEST_F(AdderTest, AFolderLinkingBackToItsParentIsSearchedOnce) {
  photo("loop/a.jpg");
  // The link inside loop points back at loop itself, so a search that followed it every time would
  // never end.
  fs::create_directory_symlink(dir.path() / "loop", dir.path() / "loop/again");
  adder.addFolderImages((dir.path() / "loop").string(), true);
  EXPECT_EQ(titles(), (std::vector<std::string>{"a"}));
}

TEST_F(AdderTest, DroppedPathsAreTakenInLowerCaseWhereTheyNameTheSameFile) {
  std::string upper = photo("Drop/Photo.JPG");
  // A file system that does not tell letter cases apart, as far as these
  // paths go: the lower-cased names lead to the same file.
  fs::path loweredDir = QString::fromStdString(dir.path().string()).toLower().toStdString();
  // Only the temporary folder's own name may differ in case, so the lowered path lives in the same
  // parent.
  ASSERT_EQ(dir.path().parent_path(), loweredDir.parent_path());
  std::error_code ignored;
  // Links make the lower-cased names of folder, subfolder and file lead to the same picture.
  if (loweredDir != dir.path()) fs::create_directory_symlink(dir.path(), loweredDir);
  fs::create_directory_symlink(dir.path() / "Drop", dir.path() / "drop");
  fs::create_symlink(dir.path() / "Drop/Photo.JPG", dir.path() / "Drop/photo.jpg");

  drop({QUrl::fromLocalFile(QString::fromStdString(upper))});
  ASSERT_EQ(ui.project.images.count(), 1);
  // The dropped path is kept in lower case because it names the same file.
  EXPECT_EQ(ui.project.images.item(0).sourcePath, (loweredDir / "drop/photo.jpg").string());
  EXPECT_EQ(ui.project.images.item(0).title, "photo");
  EXPECT_EQ(ui.project.images.item(0).outputBaseName, "photo");
  ASSERT_EQ(ui.host.messages.size(), 1u);
  EXPECT_EQ(ui.host.messages[0].text, "Added 1 new images.");
  EXPECT_EQ(ui.host.messages[0].title, std::string());
  EXPECT_EQ(ui.host.messages[0].icon, core::MessageIcon::Information);

  // The dialog keeps the case, so the two are no duplicates.
  ui.host.fileNameLists = {std::vector<std::string>{upper}};
  adder.addImagesFromDialog("Add image...");
  EXPECT_EQ(ui.project.images.count(), 2);
  EXPECT_EQ(ui.project.images.item(1).title, "Photo");
  // Removes the link made above, which lies outside the temporary folder.
  if (loweredDir != dir.path()) fs::remove(loweredDir, ignored);
}

TEST_F(AdderTest, ADroppedFileWhoseLowerCaseNamesNoFileKeepsItsCase) {
  std::string upper = photo("Only/Photo.JPG");
  drop({QUrl::fromLocalFile(QString::fromStdString(upper))});
  ASSERT_EQ(ui.project.images.count(), 1);
  // Here the lower-cased path names no file, so the path is kept as dropped.
  EXPECT_EQ(ui.project.images.item(0).sourcePath, upper);
}

TEST_F(AdderTest, DroppingAFolderOrATextFileAddsNothing) {
  fs::create_directories(dir.path() / "folder.jpg");
  std::ofstream(dir.path() / "readme.txt") << "text";
  drop({QUrl::fromLocalFile(QString::fromStdString((dir.path() / "folder.jpg").string())),
        QUrl::fromLocalFile(QString::fromStdString((dir.path() / "readme.txt").string())),
        QUrl("http://127.0.0.1/remote.jpg")},
       ui.cell(0));  // a cell's own drop event leads to the same adding
  ASSERT_EQ(ui.host.messages.size(), 1u);
  EXPECT_EQ(ui.host.messages[0].text, "No images added to the project!");
  // The range covers the two local paths; the web address is not counted.
  EXPECT_EQ(ui.host.progressRanges.back(), (std::pair<int, int>{0, 2}));
  EXPECT_TRUE(ui.project.images.empty());
  // Nothing was added, so the rule is not applied.
  EXPECT_EQ(rulesApplied, 0);
}

// A project keeps paths as text: a name that is not valid UTF-8 (here the
// Latin-1 byte of "é") would be kept as another name, naming no file once the
// project is saved and opened again. Every way of adding refuses such files
// and names them in one message, the bytes shown as U+FFFD.
TEST_F(AdderTest, FilesWhoseNamesAreNotUtf8AreRefusedInOneMessagePerAdding) {
  const std::string cafe = dir.file("one/caf\xE9.jpg");
  const std::string cafeRefused = "'" + dir.file("one/caf\xEF\xBF\xBD.jpg") +
                                  "' was not added: its name is not valid UTF-8 text, which a project cannot keep. "
                                  "Rename the file (or its folder) and add it again.";
  // The messages of one adding: the refusal first, as an exclamation.
  auto expectRefused = [&](const std::string& text, std::vector<std::string> after = {}) {
    // The refusal and then the messages in after; the list is cleared for the next adding.
    ASSERT_EQ(ui.host.messages.size(), 1 + after.size());
    EXPECT_EQ(ui.host.messages[0].text, text);
    EXPECT_EQ(ui.host.messages[0].icon, core::MessageIcon::Exclamation);
    EXPECT_FALSE(ui.host.messages[0].title.has_value());
    if (!after.empty()) {
      EXPECT_EQ(ui.host.messages[1].text, after[0]);
    }
    ui.host.messages.clear();
  };

  photo("one/caf\xE9.jpg");
  ui.host.fileNameLists = {std::vector<std::string>{cafe}};
  adder.addImagesFromDialog("Add image...");
  expectRefused(cafeRefused);

  photo("latin/ok.jpg");
  // Eleven pictures with a Latin-1 byte in the name, next to one good picture.
  for (char c = 'a'; c <= 'k'; ++c) photo("latin/caf\xE9 " + std::string(1, c) + ".jpg");
  std::ofstream(dir.path() / "latin/notes\xE9.txt") << "not a picture";
  photo("latin/sub\xE9/a.png");
  ui.host.folders = {dir.file("latin")};
  adder.addFolderFromBrowser("Add folder...", true);
  std::string listed;
  for (char c = 'a'; c <= 'j'; ++c) listed += "\r\n" + dir.file("latin/caf\xEF\xBF\xBD " + std::string(1, c) + ".jpg");
  // The message lists the first ten refused names and counts the rest: 12 refused give ten lines
  // and "... and 2 more".
  expectRefused(
      "12 files were not added: their names are not valid UTF-8 text, which a project cannot keep. Rename the files "
      "(or their folders) and add them again:" +
      listed + "\r\n... and 2 more.");
  EXPECT_EQ(titles(), (std::vector<std::string>{"ok"}));

  // A mixed pick: a.jpg is added while the bad name is refused.
  ui.host.fileNameLists = {std::vector<std::string>{photo("two/a.jpg"), cafe}};
  adder.addImagesFromDialog("Add image...");
  expectRefused(cafeRefused);

  // A file manager sends the name's bytes percent-encoded.
  photo("dropped/b.jpg");
  // The folder is percent-encoded with '/' kept, and the file name carries the raw byte as %E9.
  drop({QUrl::fromEncoded(QByteArray("file://") +
                          QUrl::toPercentEncoding(QString::fromStdString(dir.file("one")), "/") + "/caf%E9.jpg"),
        QUrl::fromLocalFile(QString::fromStdString(dir.file("dropped/b.jpg")))});
  // The refusal comes first, then the count of the one picture added.
  expectRefused(cafeRefused, {"Added 1 new images."});
  EXPECT_EQ(titles(), (std::vector<std::string>{"ok", "a", "b"}));
}

TEST_F(AdderTest, Screenshots) {
  std::vector<std::string> files;
  // Odd indices are 48 by 64 portraits, even ones 80 by 48 landscapes.
  for (int i = 0; i < 7; ++i)
    files.push_back(photo("shots/p" + std::to_string(i) + ".jpg", i % 2 ? 48 : 80, i % 2 ? 64 : 48));
  ui.host.fileNameLists = {files};
  adder.addImagesFromDialog("Add image...");
  // Clicks inside a cell to select it before the screenshot.
  QTest::mouseClick(ui.cell(2), Qt::LeftButton, {}, QPoint(70, 70));
  testing::saveScreenshot(ui.window, "strip_photos_en");
  ui.host.stringService.setCurrentLanguage(i18n::kGermanDe);
  // The panel takes its texts again after the language switch.
  ui.panel.applyLanguage();
  QTest::mouseClick(ui.cell(5), Qt::LeftButton, {}, QPoint(70, 70));
  testing::saveScreenshot(ui.window, "strip_photos_de");
}

}  // namespace
}  // namespace velvara::app
