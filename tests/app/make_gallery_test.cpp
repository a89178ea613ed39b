// "Make web gallery" on the main window: the gallery of the open project is
// written and opened, and while it is being made the window neither starts a
// second one nor closes.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "tests/app/MainWindowFixture.h"

namespace velvara::app::testing {
namespace {

namespace fs = std::filesystem;

using MakeGalleryTest = MainWindowFixture;

TEST_F(MakeGalleryTest, TheButtonWritesTheGalleryOfTheOpenProjectAndOpensItsFirstPage) {
  for (const bool htmlOnly : {false, true}) {
    SCOPED_TRACE(htmlOnly);
    fs::remove_all(galleryFolder());
    opened_.urls.clear();
    // What a build that was killed left behind where the next one empties
    // no folder: it removes the temporaries of the files it writes, and no
    // other file.
    std::vector<std::string> leftovers = {"library/ktvlr.css.tmp-Q1w2E3"};
    const std::string notALeftover = "notes.txt.tmp-a1B2c3";
    fs::create_directories(fs::path(galleryFolder()) / "library");
    if (htmlOnly) {
      leftovers.push_back("index.html.tmp-a1B2c3");
      std::ofstream(fs::path(galleryFolder()) / notALeftover) << "the user's";
    }
    for (const auto& file : leftovers) std::ofstream(fs::path(galleryFolder()) / file) << "cut off";
    Form1& window = start({writeProject("trip.vlr", 3)});
    if (htmlOnly) QTest::mouseClick(window.controls().chkHtmlOnly, Qt::LeftButton);
    QTest::mouseClick(window.controls().cmdMakeGallery, Qt::LeftButton);
    for (const auto& file : leftovers) EXPECT_FALSE(fs::exists(fs::path(galleryFolder()) / file)) << file;
    EXPECT_EQ(fs::exists(fs::path(galleryFolder()) / notALeftover), htmlOnly);
    EXPECT_TRUE(prompts_.messages.empty());
    ASSERT_EQ(opened_.urls.size(), 1u);
    EXPECT_EQ(opened_.urls[0], QUrl::fromLocalFile(QString::fromStdString(galleryFolder() + "/index.html")));
    EXPECT_TRUE(fs::is_regular_file(fs::path(galleryFolder()) / "library" / "ktvlr.css"));
    EXPECT_EQ(fs::exists(fs::path(galleryFolder()) / "photos" / "photo3.jpg"), !htmlOnly);
    EXPECT_EQ(fs::exists(fs::path(galleryFolder()) / "thumbs" / "photo3.jpg"), !htmlOnly);
    EXPECT_FALSE(window.controls().pbLoading->isVisible());
    EXPECT_EQ(window.windowTitle(), "Velvara  v.1.1.1.  ( trip.vlr )");
    EXPECT_TRUE(window.isEnabled());
    window.close();
  }
}

// A file kept in its own gallery folder would be among the files a Yes to
// the question deletes, also when the window reaches it through a link (the
// project opened as a link to its file, a photo added as a link to it) or
// under another name that shows no link (a photo added as a hard link to it,
// as a bind mount of the file gives); so would the settings store, with the
// gallery folder in its place. The build is refused before it asks, naming
// the file itself.
TEST_F(MakeGalleryTest, AFileKeptInItsGalleryFolderIsRefusedAndKept) {
  enum Kept { Project, ProjectOpenedThroughLink, PhotoAddedThroughLink, PhotoAddedAsHardLink, SettingsStore };
  const fs::path gallery = galleryFolder();
  for (const Kept kept :
       {Project, ProjectOpenedThroughLink, PhotoAddedThroughLink, PhotoAddedAsHardLink, SettingsStore}) {
    SCOPED_TRACE(kept);
    fs::remove_all(gallery);
    fs::create_directories(gallery);
    fs::remove(dir_.file("alias.vlr"));
    fs::remove(dir_.file("photo1.jpg"));
    const bool photo = kept == PhotoAddedThroughLink || kept == PhotoAddedAsHardLink;
    const std::string project = writeProject(photo || kept == SettingsStore ? "trip.vlr" : "gallery/trip.vlr", 2);
    // The file the build would delete, the project file as opened, and what
    // the refusal begins with.
    fs::path file = project;
    std::string opened = project;
    std::string refusal = "'" + file.string() + "', the file of the open project, lies in '" + gallery.string() + "'";
    if (kept == ProjectOpenedThroughLink) {
      opened = dir_.file("alias.vlr");
      fs::create_symlink(file, opened);
    }
    if (photo) {
      file = gallery / "photo1.jpg";
      fs::rename(dir_.file("photo1.jpg"), file);
      if (kept == PhotoAddedThroughLink) {
        fs::create_symlink(file, dir_.file("photo1.jpg"));
        refusal = "'" + file.string() + "' lies in '" + gallery.string() + "'";
      } else {
        fs::create_hard_link(file, dir_.file("photo1.jpg"));
        refusal = "'" + dir_.file("photo1.jpg") + "' is the same file as '" + file.string() + "'";
      }
    }
    if (kept == SettingsStore) {
      // Written when the windows before closed.
      file = dir_.path() / "config" / "velvara" / "registry";
      ASSERT_TRUE(fs::is_regular_file(file));
      fs::remove(gallery);
      fs::create_directory_symlink(file.parent_path(), gallery);
      refusal = "'" + gallery.string() + "' is the program's settings folder";
    }
    prompts_.messages.clear();
    Form1& window = start({opened});
    QTest::mouseClick(window.controls().cmdMakeGallery, Qt::LeftButton);
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text.find(refusal), 0u) << prompts_.messages[0].text;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_TRUE(opened_.urls.empty());
    EXPECT_TRUE(window.isEnabled());
    window.close();
  }
}

// Answers the question about a destination folder that holds files while
// trying to close the window and to start a second gallery.
class InterruptingPrompts : public velvara::testing::FakeHost {
 public:
  Form1* window = nullptr;
  bool stillOpen = false;
  int questions = 0;
  QString busyText;
  QRect busyPanel;
  core::MessageAnswer showMessage(const core::Message& message) override {
    ++questions;
    window->close();
    QTest::mouseClick(window->controls().cmdMakeGallery, Qt::LeftButton);
    stillOpen = window->isVisible();
    QFrame* panel = window->controls().pbLoading;
    if (panel->isVisible()) busyPanel = panel->geometry();
    busyText = window->controls().lblLoading->text();
    FakeHost::showMessage(message);
    return core::MessageAnswer::No;
  }
};

TEST_F(MakeGalleryTest, WhileAGalleryIsMadeTheWindowRefusesToCloseOrToStartAnother) {
  fs::create_directories(galleryFolder());
  std::ofstream(fs::path(galleryFolder()) / "old.html") << "old";
  InterruptingPrompts prompts;
  window_ = std::make_unique<Form1>(strings_, prompts, data_);
  prompts.window = window_.get();
  window_->formLoad({writeProject("trip.vlr", 2)});
  window_->show();
  QTest::mouseClick(window_->controls().cmdMakeGallery, Qt::LeftButton);
  EXPECT_EQ(prompts.questions, 1);
  EXPECT_TRUE(prompts.stillOpen);
  // The busy panel showed the button's caption, centred in the client area.
  EXPECT_EQ(prompts.busyText, "Make web gallery");
  const QWidget* client = window_->centralWidget();
  EXPECT_LE((prompts.busyPanel.center() - QRect(QPoint(0, 0), client->size()).center()).manhattanLength(), 2);
  EXPECT_FALSE(window_->controls().pbLoading->isVisible());
  EXPECT_FALSE(window_->commandRunning());
  EXPECT_TRUE(fs::exists(fs::path(galleryFolder()) / "old.html"));
  window_->close();
  EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace velvara::app::testing
