// The main window's menus as a user works them, every dialog answered
// through the prompt seam: projects, recent projects, import and export,
// removing images, the bulk edits and the enabled states.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/MainHost.h"
#include "app/strip/ThumbnailStrip.h"
#include "core/files/SettingsFile.h"
#include "core/model/GallerySettings.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/TestImages.h"
#include "tests/support/qt/ModalAnswer.h"
#include "widgets/about/frmAbout.h"
#include "widgets/slide/usSlide.h"
#include "widgets/store/cRegistry.h"

namespace velvara::app::testing {
namespace {

namespace fs = std::filesystem;

using MenusTest = MainWindowFixture;

// The four commands that follow whether the project holds images.
std::vector<bool> imageCommands(Form1& window) {
  // The order is the gallery button, Export, the Tools menu and the image popup menu, which every
  // vector compared below follows; only the first two start off before any project is opened.
  return {window.controls().cmdMakeGallery->isEnabled(), window.menus().mnuExport->isEnabled(),
          window.menus().mnuToolsAction->isEnabled(), window.menus().mnuPopUp_imagesAction->isEnabled()};
}

// Before any New, only the gallery button and Export follow the image rule: Tools and the popup
// stay enabled until New or a load first applies it to the empty list.
TEST_F(MenusTest, StartStatesAndTheImageRuleAfterNewAndRemoveAll) {
  Form1& window = start();
  EXPECT_EQ(imageCommands(window), (std::vector<bool>{false, false, true, true}));
  EXPECT_FALSE(window.menus().mnuSaveProject->isEnabled());
  EXPECT_FALSE(window.menus().mnuSaveAs->isEnabled());
  // New leaves an empty project with no file, so all four image commands go off and only Save As
  // can be used.
  window.menus().mnuNewProject->trigger();
  EXPECT_EQ(imageCommands(window), (std::vector<bool>(4, false)));
  EXPECT_FALSE(window.menus().mnuSaveProject->isEnabled());
  EXPECT_TRUE(window.menus().mnuSaveAs->isEnabled());

  // Two images turn all four commands on, and a project with a file also enables Save.
  window.open_project(writeProject("trip.vlr", 2), true);
  EXPECT_EQ(imageCommands(window), (std::vector<bool>(4, true)));
  EXPECT_TRUE(window.menus().mnuSaveProject->isEnabled());
  // Remove All empties the list without a question, which the empty message list below confirms.
  window.menus().mnuRemoveAll->trigger();
  EXPECT_EQ(data_.project.images.count(), 0);
  EXPECT_EQ(imageCommands(window), (std::vector<bool>(4, false)));
  EXPECT_TRUE(prompts_.messages.empty());
}

// A click on an item of the File menu, as the user clicks it in the open menu.
void clickFileMenuItem(Form1& window, QAction* item) {
  // The menu is popped at the window's corner and the click waits for it to be exposed, so that
  // actionGeometry gives the item's place on screen. The menu closing shows that the click hit an
  // item rather than the space around it. A failed ASSERT here returns from this helper only, so
  // the calling test goes on.
  QMenu* menu = window.menus().mnuFile;
  menu->popup(window.mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  ASSERT_FALSE(menu->isVisible());
}

// A newcomer adds a folder, types a title and saves: "Save Project As..."
// follows the images after "Add folder..." as after "Add image...". An adding
// that adds nothing changes no menu state: after New the empty project can
// still be saved.
TEST_F(MenusTest, AddFolderLetsTheUserSaveTheImagesItAdded) {
  Form1& window = start();
  const std::string folder = dir_.file("new photos");
  const std::string empty = dir_.file("no photos");
  fs::create_directories(empty);
  fs::create_directories(folder);
  for (const char* name : {"a.jpg", "b.jpg"}) velvara::testing::writeTestImage(folder + "/" + name, {80, 60});
  // Three adds that add nothing: a cancelled folder dialog, the empty folder, and a cancelled file
  // dialog. The count of requests shows that each click reached its dialog, and the lists are
  // cleared so that the second round counts afresh.
  const auto addingNothing = [this, &window, &empty] {
    prompts_.folders = {std::nullopt, empty};
    prompts_.fileNameLists = {std::nullopt};
    QTest::mouseClick(window.controls().cmdAddFolder, Qt::LeftButton);
    QTest::mouseClick(window.controls().cmdAddFolder, Qt::LeftButton);
    QTest::mouseClick(window.controls().cmdAddImage, Qt::LeftButton);
    ASSERT_EQ(prompts_.folderRequests.size() + prompts_.fileRequests.size(), 3u);
    prompts_.folderRequests.clear();
    prompts_.fileRequests.clear();
  };
  // Before New, nothing changes: Save As stays off and Tools and the popup keep their start state.
  addingNothing();
  EXPECT_FALSE(window.menus().mnuSaveAs->isEnabled());
  EXPECT_EQ(imageCommands(window), (std::vector<bool>{false, false, true, true}));
  // After New, the same three adds leave the state that New set: Save As on and all four image
  // commands off.
  window.menus().mnuNewProject->trigger();
  addingNothing();
  EXPECT_TRUE(window.menus().mnuSaveAs->isEnabled());
  EXPECT_EQ(imageCommands(window), (std::vector<bool>(4, false)));

  // The folder's two images make Save As usable, while Save stays off because the project still
  // has no file.
  prompts_.folders = {folder};
  QTest::mouseClick(window.controls().cmdAddFolder, Qt::LeftButton);
  ASSERT_EQ(data_.project.images.count(), 2);
  EXPECT_TRUE(window.menus().mnuSaveAs->isEnabled());
  EXPECT_FALSE(window.menus().mnuSaveProject->isEnabled()) << "as after Add image";

  // Selecting cell 1 loads that image into the edit panel. End and then typing append to its title
  // "b", which came from the file name without its extension. Saving through the File menu must
  // store the typed text, which the check on item 1 proves.
  widgets::usSlide* cell = window.strip().cell(1);
  QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
  QLineEdit* title = window.controls().txtPhotos[1];
  QTest::mouseClick(title, Qt::LeftButton);
  QTest::keyClick(title, Qt::Key_End);
  QTest::keyClicks(title, " at the lake");
  const std::string saved = dir_.file("lake.vlr");
  prompts_.fileNames = {saved};
  clickFileMenuItem(window, window.menus().mnuSaveAs);
  ASSERT_TRUE(fs::is_regular_file(saved));
  EXPECT_EQ(data_.project.images.item(1).title, "b at the lake");
  // The saved file becomes recent entry 1.
  EXPECT_EQ(window.recentList().sFile(1), saved);
}

// The cells a user sees on the strip's canvas.
int cellsShown(Form1& window) {
  // A bool adds as 0 or 1. Only visible cells count, so cells still kept as children of the canvas
  // after a smaller list is shown are left out.
  int shown = 0;
  for (const auto* cell : window.controls().pbInner->findChildren<widgets::usSlide*>()) shown += cell->isVisible();
  return shown;
}

// Exporting the two-image project first gives Import a two-image text file to bring back later.
TEST_F(MenusTest, OpenRecentNewAndImportShowOnlyTheCellsOfTheNewList) {
  const std::string two = writeProject("two.vlr", 2);
  const std::string eight = writeProject("eight.vlr", 8);
  const std::string ten = writeProject("ten.vlr", 10);
  Form1& window = start({two});
  const std::string text = dir_.file("two.txt");
  prompts_.fileNames = {text};
  window.menus().mnuExport->trigger();

  prompts_.fileNames = {eight};
  window.menus().mnuOpenProject->trigger();
  ASSERT_EQ(cellsShown(window), 8);
  // Entry 1 is now eight.vlr, the most recent, so the first project moves to entry 2.
  ASSERT_EQ(window.recentList().sFile(2), two);
  window.menus().mnuMRU[2]->trigger();
  ASSERT_EQ(data_.project.images.count(), 2);
  EXPECT_EQ(cellsShown(window), 2);
  window.menus().mnuNewProject->trigger();
  EXPECT_EQ(cellsShown(window), 0);

  // The queue answers Open with ten.vlr and then Import with the exported text file.
  prompts_.fileNames = {ten, text};
  window.menus().mnuOpenProject->trigger();
  ASSERT_EQ(cellsShown(window), 10);
  window.menus().mnuImport->trigger();
  ASSERT_EQ(data_.project.images.count(), 2);
  EXPECT_EQ(cellsShown(window), 2);
  EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(MenusTest, ASmallProjectOpenedAfterALargeOneShowsItsCells) {
  // 1,001 images (5 a row under the canvas's height limit) end loading
  // scrolled to their last row; the two images then make the canvas, which
  // the old cells still span, one row shorter.
  const std::string large = writeProjectOfMissingPictures("large.vlr", 1001);
  const std::string two = writeProject("two.vlr", 2);
  Form1& window = start();
  prompts_.fileNames = {large};
  window.menus().mnuOpenProject->trigger();
  ASSERT_EQ(data_.project.images.count(), 1001);
  prompts_.fileNames = {two};
  window.menus().mnuOpenProject->trigger();
  ASSERT_EQ(data_.project.images.count(), 2);
  EXPECT_EQ(cellsShown(window), 2);
  // The canvas back at its origin and the scroll bar at zero are what bring the two cells into
  // view after the last row of the large project.
  EXPECT_EQ(window.controls().pbInner->pos(), QPoint(0, 0));
  EXPECT_EQ(window.controls().VScroll1->value(), 0);
}

// Beyond 228 rows of 228 (the canvas's limit in both directions) the rows
// cannot keep within both: the height wins, and 60,000 images open 263 a
// row, which the box shows.
TEST_F(MenusTest, AProjectTooLargeForTheWidestRowsOpensWithTheRowTheHeightNeeds) {
  // 60,000 is more than 228 × 228 = 51,984 images, so no row width within the width limit keeps
  // the rows within the height limit. The row then holds 263 cells of 140 pixels, a canvas 36,820
  // pixels wide.
  const std::string large = writeProjectOfMissingPictures("large.vlr", 60000);
  Form1& window = start();
  prompts_.fileNames = {large};
  window.menus().mnuOpenProject->trigger();
  ASSERT_EQ(data_.project.images.count(), 60000);
  EXPECT_EQ(window.controls().usPicInRow->value(), 263);
  EXPECT_EQ(window.controls().pbInner->width(), 263 * 140);
  EXPECT_TRUE(prompts_.messages.empty());
}

// With no images, Export asks for no file. Save stays off and Tools stays on, as at start, so no
// menu state was applied either.
TEST_F(MenusTest, ExportOfAnEmptyProjectShowsNoDialogAndChangesNoState) {
  Form1& window = start();
  window.menus().mnuExport->trigger();
  EXPECT_TRUE(prompts_.fileRequests.empty());
  EXPECT_FALSE(window.menus().mnuSaveProject->isEnabled());
  EXPECT_TRUE(window.menus().mnuToolsAction->isEnabled());
}

// Without default.vlm, New keeps the settings in memory. Once default.vlm exists in the data
// folder, New loads it, and the title shows no project after the version.
TEST_F(MenusTest, NewKeepsTheSettingsWithoutADefaultFileAndLoadsOneThatExists) {
  Form1& window = start();
  data_.project.settings.webTitle = "Kept";
  window.menus().mnuNewProject->trigger();
  EXPECT_EQ(data_.project.settings.webTitle, "Kept");

  core::GallerySettings stored = data_.project.settings;
  stored.webTitle = "From default.vlm";
  ASSERT_TRUE(core::saveSettingsFile(window.host(), stored, dataFolder() + "/default.vlm"));
  window.menus().mnuNewProject->trigger();
  EXPECT_EQ(data_.project.settings.webTitle, "From default.vlm");
  EXPECT_EQ(window.windowTitle(), "Velvara  v.1.1.1.");
}

// A default settings file that cannot even be examined (a loop of links, a
// path longer than the system takes) counts as a damaged one: the program
// starts with the defaults and New keeps the settings, without a word. The
// close cannot write it either and says why, once, though the settings
// editor (loaded by a cancelled Save As) writes it again; a link stays as it
// was.
TEST_F(MenusTest, ADefaultSettingsFileThatCannotBeExaminedCountsAsADamagedOne) {
  const std::string file = dataFolder() + "/default.vlm";
  // With "default.vlm" the file links to itself. With another name it links to that name, which
  // links back, a loop of two.
  const auto loop = [&](const char* next) {
    fs::create_directories(dataFolder());
    fs::create_symlink(next, file);
    if (std::string(next) != "default.vlm") fs::create_symlink("default.vlm", dataFolder() + "/" + next);
    return file;
  };
  // A documents folder whose data folder is a path just short of the longest
  // the system takes, "default.vlm" making it too long.
  const auto tooLong = [&] {
    std::string documents = dir_.file("long");
    while (documents.size() < 4080)
      documents += "/" + std::string(std::min<std::size_t>(200, 4084 - documents.size()), 'd');
    // The path is set as the documents folder in the user-dirs file under the test's config
    // folder, so the program's data folder lands at its end.
    std::ofstream(dir_.file("config/user-dirs.dirs")) << "XDG_DOCUMENTS_DIR=\"" << documents << "\"\n";
    return documents + "/VLR/default.vlm";
  };
  const struct {
    std::function<std::string()> make;
    std::errc reason;
  } cases[] = {{[&] { return loop("default.vlm"); }, std::errc::too_many_symbolic_link_levels},
               {[&] { return loop("other.vlm"); }, std::errc::too_many_symbolic_link_levels},
               {tooLong, std::errc::filename_too_long}};
  // Each case starts from an empty data folder. Loading must fall back to the defaults, New must
  // keep the edited title, and a cancelled Save As must stay silent, all before the close reports
  // the one failure.
  for (const auto& c : cases) {
    fs::remove_all(dataFolder());
    const std::string path = c.make();
    SCOPED_TRACE(path.size());
    Form1& window = start();
    core::GallerySettings defaults;
    core::setDefaultSettings(defaults, strings_);
    EXPECT_EQ(data_.project.settings, defaults);
    data_.project.settings.webTitle = "Kept";
    clickFileMenuItem(window, window.menus().mnuNewProject);
    EXPECT_EQ(data_.project.settings.webTitle, "Kept");
    prompts_.fileNames = {std::nullopt};
    clickFileMenuItem(window, window.menus().mnuSaveAs);
    EXPECT_TRUE(prompts_.messages.empty());

    window.close();
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].title, path);
    // The message titles the path and gives the system's text for the error.
    EXPECT_EQ(prompts_.messages[0].text, std::make_error_code(c.reason).message());
    std::error_code error;
    // The error_code overload returns false for the too-long path instead of throwing. The links
    // made by the loop cases must still be links after the close.
    EXPECT_EQ(fs::is_symlink(path, error), c.reason != std::errc::filename_too_long);
    prompts_.messages.clear();
  }
}

// Three cancels answer Open, Import and Export in that order.
TEST_F(MenusTest, OpenImportAndExportAskWithTheirTitlesFiltersAndStartFolder) {
  Form1& window = start({writeProject("trip.vlr", 1)});
  prompts_.fileNames = {std::nullopt, std::nullopt, std::nullopt};
  window.menus().mnuOpenProject->trigger();
  window.menus().mnuImport->trigger();
  window.menus().mnuExport->trigger();
  ASSERT_EQ(prompts_.fileRequests.size(), 3u);
  const auto& open = prompts_.fileRequests[0];
  EXPECT_EQ(open.title, "Select project");
  // Filters take the form description, "|", then pattern.
  EXPECT_EQ(open.filter, "VLR project (*.vlr)|*.vlr");
  EXPECT_TRUE(open.mustExist);
  EXPECT_FALSE(open.isSave);
  for (const auto& request : prompts_.fileRequests) EXPECT_EQ(request.startFolder, dataFolder());
  EXPECT_EQ(prompts_.fileRequests[1].title, "VLR text file");
  EXPECT_EQ(prompts_.fileRequests[1].filter, "VLR text format (*.txt)|*.txt");
  EXPECT_TRUE(prompts_.fileRequests[1].mustExist);
  EXPECT_TRUE(prompts_.fileRequests[2].isSave);
  EXPECT_FALSE(prompts_.fileRequests[2].mustExist);
  // A cancelled open changes nothing; a cancelled import or export still
  // applies the menu states.
  EXPECT_EQ(data_.project.images.count(), 1);
  EXPECT_TRUE(window.menus().mnuSaveAs->isEnabled());
}

// The parameter is the number of recent entries, 3 or the maximum of 8 that the list is set to.
class RecentMenuTest : public MainWindowFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RecentMenuTest, EntriesShowWithTheSeparatorAndARecentOpenKeepsTheOrder) {
  const int count = GetParam();
  std::vector<std::string> paths;
  {
    widgets::cMRUFileList list(strings_);
    list.setMaxFileCount(8);
    // The loop counts down and inserts each path at the front, so paths[i-1] is entry i. The last
    // file added, "A&B p1.vlr", is the most recent and becomes entry 1. The list is saved to the
    // settings store before the window starts and reads it.
    for (int i = count; i >= 1; --i) {
      paths.insert(paths.begin(), writeProject((i == 1 ? "A&B p" : "p") + std::to_string(i) + ".vlr", 1));
      list.addFile(paths.front());
    }
    widgets::cRegistry registry(strings_);
    registry.setClassKey(widgets::kHkeyCurrentUser);
    registry.setSectionKey("Software\\Velvara\\mru_projects");
    list.save(registry);
  }
  Form1& window = start();
  // Entries up to the count show and the rest are hidden. Items 0 and 9 show with the entries.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(window.menus().mnuMRU[i]->isVisible(), i <= count) << i;
  EXPECT_TRUE(window.menus().mnuMRU[0]->isVisible());
  EXPECT_TRUE(window.menus().mnuMRU[9]->isVisible());
  EXPECT_EQ(window.menus().mnuMRU[1]->text().toStdString(), window.recentList().menuCaption(1));
  EXPECT_TRUE(window.menus().mnuMRU[1]->text().startsWith("&1)  "));
  // The path shows as it is, its "&" no access key: drawn without the
  // access keys' marks, and as a screen reader reads it.
  QMenu* file = window.menus().mnuFile;
  // The caption as drawn without access-key marks, and the name the accessibility interface gives
  // the same action. Both must end with the literal "&" of the file name.
  const QString drawn = window.menus().mnuMRU[1]->iconText();
  const QString read = QAccessible::queryAccessibleInterface(file)
                           ->child(file->actions().indexOf(window.menus().mnuMRU[1]))
                           ->text(QAccessible::Name);
  for (const QString& shown : {drawn, read}) EXPECT_TRUE(shown.endsWith("/A&B p1.vlr")) << shown.toStdString();

  // Opening entry 3 must leave every entry where it was and check entry 3 alone.
  window.menus().mnuMRU[3]->trigger();
  EXPECT_EQ(data_.project.projectFile, paths[2]);
  for (int i = 1; i <= count; ++i) {
    EXPECT_EQ(window.recentList().sFile(i), paths[i - 1]);
    EXPECT_EQ(window.menus().mnuMRU[i]->isChecked(), i == 3) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeAndEight, RecentMenuTest, ::testing::Values(3, 8));

// Exactly the open project's recent entry shows a check mark after any click
// on an entry, whether its project opened or not; the others show no box. An
// entry whose file is gone says so.
TEST_F(MenusTest, OnlyTheOpenProjectsRecentEntryIsMarkedAfterEveryClickAndAGoneFileIsReported) {
  // Opening first, damaged and then second gives recent entries second, damaged, first.
  const std::string first = writeProject("first.vlr", 1);
  const std::string damaged = writeProject("damaged.vlr", 1);
  const std::string second = writeProject("second.vlr", 1);
  Form1& window = start({first});
  prompts_.fileNames = {damaged, second};
  window.menus().mnuOpenProject->trigger();
  window.menus().mnuOpenProject->trigger();
  ASSERT_EQ(window.recentList().sFile(1), second);
  QAction* const* entries = window.menus().mnuMRU;
  // Per entry 1 to 3 (second, damaged, first): whether it can show a mark, and
  // whether it does.
  const auto marks = [entries] {
    std::vector<std::pair<bool, bool>> shown;
    for (int i = 1; i <= 3; ++i) shown.emplace_back(entries[i]->isCheckable(), entries[i]->isChecked());
    return shown;
  };
  const std::vector<std::pair<bool, bool>> secondMarked = {{true, true}, {false, false}, {false, false}};
  EXPECT_EQ(marks(), secondMarked);

  // The file is overwritten with text that is not a project, so its entry's click is refused with
  // one message and second stays open.
  std::ofstream(damaged, std::ios::binary) << "not a project";
  clickFileMenuItem(window, entries[2]);
  EXPECT_EQ(prompts_.messages.size(), 1u) << "the damaged project is refused";
  EXPECT_EQ(data_.project.projectFile, second);
  EXPECT_EQ(marks(), secondMarked);
  clickFileMenuItem(window, entries[1]);
  EXPECT_EQ(marks(), secondMarked) << "the open project opened again";
  // A project whose file is gone is not opened in silence; its entry stays.
  fs::rename(second, dir_.file("renamed.vlr"));
  clickFileMenuItem(window, entries[1]);
  EXPECT_EQ(marks(), secondMarked) << "the open project, whose file is gone";
  ASSERT_EQ(prompts_.messages.size(), 2u);
  EXPECT_EQ(prompts_.messages[1].icon, core::MessageIcon::Exclamation);
  EXPECT_EQ(prompts_.messages[1].buttons, core::MessageButtons::Ok);
  EXPECT_EQ(prompts_.messages[1].title, std::nullopt);
  EXPECT_EQ(prompts_.messages[1].text, "The project '" + second +
                                           "' could not be opened: the file is no longer there. It may have been "
                                           "renamed, moved or deleted.");
  EXPECT_EQ(window.recentList().sFile(1), second);
  EXPECT_EQ(data_.project.images.count(), 1);
  // 1031 selects the German strings; the same click then reports in the language current at the
  // time of the click.
  strings_.setCurrentLanguage(1031);
  clickFileMenuItem(window, entries[1]);
  ASSERT_EQ(prompts_.messages.size(), 3u);
  EXPECT_EQ(prompts_.messages[2].text, "Das Projekt '" + second +
                                           "' konnte nicht geöffnet werden: Die Datei ist nicht mehr vorhanden. Sie "
                                           "wurde vielleicht umbenannt, verschoben oder gelöscht.");

  // Entry 3 still holds first, and opening it moves the check mark there.
  clickFileMenuItem(window, entries[3]);
  EXPECT_EQ(data_.project.projectFile, first);
  EXPECT_EQ(marks(), (std::vector<std::pair<bool, bool>>{{false, false}, {false, false}, {true, true}}));
}

TEST_F(MenusTest, ConfirmedEditsAnsweredNoAndEmptyPrefixesChangeNothing) {
  Form1& window = start({writeProject("trip.vlr", 2)});
  // The one queued No answers the confirmation for clearing titles.
  prompts_.answers = {core::MessageAnswer::No};
  window.menus().mnuClearImageTitles->trigger();
  ASSERT_EQ(prompts_.messages.size(), 1u);
  EXPECT_EQ(prompts_.messages[0].title, "Clear image titles");
  EXPECT_EQ(prompts_.messages[0].text, "Are you sure?");
  EXPECT_EQ(prompts_.messages[0].icon, core::MessageIcon::Question);
  EXPECT_EQ(prompts_.messages[0].buttons, core::MessageButtons::YesNo);

  // An empty prefix and a cancelled suffix are both asked for but change nothing, so the image
  // names "photo1" and "photo2" stay as written.
  prompts_.texts = {std::string(), std::nullopt};
  window.menus().mnuCaptionPrefix->trigger();
  window.menus().mnuTooltipSuffix->trigger();
  ASSERT_EQ(prompts_.textRequests.size(), 2u);
  EXPECT_EQ(prompts_.textRequests[0].prompt, "Prefix:");
  EXPECT_EQ(prompts_.textRequests[0].title, "Add prefix to the title...");
  EXPECT_EQ(prompts_.textRequests[0].defaultText, "");
  EXPECT_EQ(prompts_.textRequests[1].prompt, "Suffix:");
  EXPECT_EQ(prompts_.textRequests[1].title, "Add suffix to the tooltip...");
  EXPECT_EQ(data_.project.images.item(0).title, "photo1");
  EXPECT_EQ(data_.project.images.item(1).tooltip, "photo2");
}

TEST_F(MenusTest, VerifyLinksOpensTheLinkCheckerOnlyForAProjectWithImages) {
  Form1& window = start();
  int checks = 0;
  // A counter stands in for the link checker. With no images the menu item leaves it untouched,
  // and after one image is loaded it runs once.
  window.setLinkChecker([&checks] { ++checks; });
  window.menus().mnuLink_verify->trigger();
  EXPECT_EQ(checks, 0);
  window.open_project(writeProject("trip.vlr", 1), true);
  window.menus().mnuLink_verify->trigger();
  EXPECT_EQ(checks, 1);
}

// The About box's links and every address the program opens reach the
// desktop as web pages when they are web addresses, as files otherwise.
TEST_F(MenusTest, AboutLinksAndOtherAddressesOpenAsWebPagesOrFiles) {
  Form1& window = start();
  QString shown;
  // The callback runs while About is open modally. It clicks links 0, 1 and 4, checks that the box
  // stays open after each, and closes it so that the trigger returns.
  velvara::testing::whenModalOpens([&shown](QWidget& about) {
    shown = about.objectName();
    for (const int link : {0, 1, 4}) {
      QTest::mouseClick(about.findChild<QWidget*>(QStringLiteral("lblLightBoxUrl_%1").arg(link)), Qt::LeftButton);
    }
    EXPECT_TRUE(about.isVisible());
    about.close();
  });
  window.menus().mnuAbout->trigger();
  EXPECT_EQ(shown, "frmAbout");
  const auto& pages = widgets::aboutPages();
  EXPECT_EQ(opened_.urls, (std::vector<QUrl>{QUrl(pages[0]), QUrl(pages[1]), QUrl(pages[4])}));

  opened_.urls.clear();
  // The "#" and "?" in the folder name must stay part of the file path, not become a fragment or a
  // query.
  const std::string gallery = dir_.file("My #1 gallery?/index.html");
  for (const std::string& address :
       {std::string("HTTPS://127.0.0.1/a"), std::string("www.example.test/page.html"), gallery}) {
    window.host().openDocument(address);
  }
  EXPECT_EQ(opened_.urls, (std::vector<QUrl>{QUrl("https://127.0.0.1/a"), QUrl("http://www.example.test/page.html"),
                                             QUrl::fromLocalFile(QString::fromStdString(gallery))}));
}

TEST(BulkEditTest, EachEditActsOnTheSelectedImagesOnly) {
  // Each case names an edit, the text it adds where it takes one, and the title and tooltip
  // expected for each of the three images afterwards.
  struct Case {
    BulkEdit edit;
    std::string text;
    std::vector<std::pair<std::string, std::string>> expected;  // title, tooltip of images 0 to 2
  };
  const std::vector<Case> cases = {
      {BulkEdit::ClearTitles, "", {{"", "tip0"}, {"title1", "tip1"}, {"", "tip2"}}},
      {BulkEdit::ClearTooltips, "", {{"title0", ""}, {"title1", "tip1"}, {"title2", ""}}},
      {BulkEdit::TooltipEqualsTitle, "", {{"title0", "title0"}, {"title1", "tip1"}, {"title2", "title2"}}},
      {BulkEdit::TitlePrefix, "2010 ", {{"2010 title0", "tip0"}, {"title1", "tip1"}, {"2010 title2", "tip2"}}},
      {BulkEdit::TitleSuffix, " (a)", {{"title0 (a)", "tip0"}, {"title1", "tip1"}, {"title2 (a)", "tip2"}}},
      {BulkEdit::TooltipPrefix, "> ", {{"title0", "> tip0"}, {"title1", "tip1"}, {"title2", "> tip2"}}},
      {BulkEdit::TooltipSuffix, "!", {{"title0", "tip0!"}, {"title1", "tip1"}, {"title2", "tip2!"}}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh list of three images with titles "titleN" and tooltips "tipN".
    core::ImageList images;
    for (int i = 0; i < 3; ++i) {
      core::ImageItem item;
      item.title = "title" + std::to_string(i);
      item.tooltip = "tip" + std::to_string(i);
      images.append(item, {});
    }
    // The selection lists 2 before 0 and leaves out 1, so image 1 must stay as it was in every
    // case, whatever the order of the selection.
    applyBulkEdit(images, {2, 0}, c.edit, c.text);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(images.item(i).title, c.expected[i].first) << i;
      EXPECT_EQ(images.item(i).tooltip, c.expected[i].second) << i;
    }
  }
  // The string ids are pinned for two of the edits.
  EXPECT_EQ(bulkEditStringId(BulkEdit::TooltipEqualsTitle), 214);
  EXPECT_EQ(bulkEditStringId(BulkEdit::TooltipPrefix), 215);
}

TEST_F(MenusTest, AddSaveNewRecentOpenExportImportAndTheGalleryComesOutTheSame) {
  writeProject("pictures.vlr", 3);
  Form1& window = start();
  // The destination is set directly so that the gallery is written to the fixture's folder.
  data_.project.settings.destFolder = galleryFolder();
  prompts_.fileNameLists = {
      std::vector<std::string>{dir_.file("photo1.jpg"), dir_.file("photo2.jpg"), dir_.file("photo3.jpg")}};
  QTest::mouseClick(window.controls().cmdAddImage, Qt::LeftButton);
  ASSERT_EQ(data_.project.images.count(), 3);
  EXPECT_EQ(imageCommands(window), (std::vector<bool>(4, true)));
  EXPECT_TRUE(window.menus().mnuSaveAs->isEnabled());
  // Each title typed into the edit panel; selecting the next image stores it.
  for (int i = 0; i < 3; ++i) {
    widgets::usSlide* cell = window.strip().cell(i);
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    QLineEdit* title = window.controls().txtPhotos[1];
    title->selectAll();
    QTest::keyClicks(title, QString("Title %1").arg(i));
  }
  const std::string saved = dir_.file("saved.vlr");
  prompts_.fileNames = {saved};
  window.menus().mnuSaveAs->trigger();
  ASSERT_TRUE(fs::is_regular_file(saved));
  EXPECT_EQ(data_.project.images.item(2).title, "Title 2");
  // The gallery is finished when click returns, so its first page can be read at once and kept for
  // the comparison at the end.
  window.controls().cmdMakeGallery->click();
  const std::string firstPage = fileText((fs::path(galleryFolder()) / "index.html").string());
  ASSERT_FALSE(firstPage.empty());

  window.menus().mnuNewProject->trigger();
  EXPECT_EQ(data_.project.images.count(), 0);
  ASSERT_EQ(window.recentList().sFile(1), saved);
  // The saved project is reopened from recent entry 1 after New and must still hold the typed
  // titles.
  window.menus().mnuMRU[1]->trigger();
  ASSERT_EQ(data_.project.images.count(), 3);
  EXPECT_EQ(data_.project.images.item(2).title, "Title 2");

  const std::string text = dir_.file("list.txt");
  prompts_.fileNames = {text};
  window.menus().mnuExport->trigger();
  ASSERT_TRUE(fs::is_regular_file(text));
  window.menus().mnuNewProject->trigger();
  prompts_.fileNames = {text};
  window.menus().mnuImport->trigger();
  ASSERT_EQ(data_.project.images.count(), 3);
  // Importing the exported text marks the first thumbnail as cached.
  EXPECT_TRUE(data_.project.images.item(0).thumbnailCached);
  EXPECT_EQ(imageCommands(window), (std::vector<bool>(4, true)));

  // The folder is removed first, so the first page that is compared comes only from this rebuild
  // and must match the one made before.
  fs::remove_all(galleryFolder());
  window.controls().cmdMakeGallery->click();
  EXPECT_EQ(fileText((fs::path(galleryFolder()) / "index.html").string()), firstPage);
  EXPECT_TRUE(fs::is_regular_file(fs::path(galleryFolder()) / "photos" / "photo3.jpg"));
}

}  // namespace
}  // namespace velvara::app::testing
