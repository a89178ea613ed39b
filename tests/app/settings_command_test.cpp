// The main window's Settings command: the settings dialog over the
// program's record, loaded hidden when the start shows the default
// settings, and its Language button relabelling both windows at once; a
// default page title follows every change of the language.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/Form1.h"
#include "app/MainHost.h"
#include "core/files/FileAccess.h"
#include "core/files/ProjectFileFormat.h"
#include "core/files/SettingsFileFormat.h"
#include "i18n/dialog/LanguageSelect.h"
#include "i18n/qt/QtTranslations.h"
#include "platform/shell/Folders.h"
#include "settings/controls/FontSample.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/qt/Keyboard.h"
#include "tests/support/qt/ModalAnswer.h"
#include "widgets/numericbox/usNumericBox.h"

// Failures show sizes as numbers, and texts as text.
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }
// Entries are joined with " | " so a failed comparison of two name lists prints each list on one
// line, its entries kept apart.
inline void PrintTo(const QStringList& texts, std::ostream* out) { *out << texts.join(" | ").toStdString(); }

namespace velvara::app::testing {
namespace {

// Matches on objectName, takes the first visible match, and gives nullptr when none is visible;
// qobject_cast also gives nullptr when the match is not a Widget.
template <typename Widget>
Widget* topLevel(const char* name) {
  // topLevelWidgets includes hidden windows, so the isVisible check is what skips a dialog that is
  // loaded but hidden.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name && widget->isVisible()) return qobject_cast<Widget*>(widget);
  }
  // whenUp relies on this nullptr to know it must try again.
  return nullptr;
}

// Runs step as soon as a visible top-level window of that name is up.
void whenUp(const char* name, std::function<void(QWidget&)> step) {
  // The step runs from the event loop, so it can act on a window that the triggered command is
  // still showing. name is captured as a pointer, so it must outlive every retry; the tests pass
  // string literals.
  QTimer::singleShot(10, [name, step] {
    if (QWidget* window = topLevel<QWidget>(name)) {
      step(*window);
    } else {
      // Polls again in 10 ms; there is no limit on the number of tries.
      whenUp(name, step);
    }
  });
}

// Has no members of its own; it only groups these tests under their own name.
class SettingsCommandTest : public MainWindowFixture {};

// The step is queued before the trigger: the expectations read values the step set, so the trigger
// returns only after the step has run and Exit has closed the dialog.
TEST_F(SettingsCommandTest, TheCommandShowsTheRecordAndClosingKeepsTheEdits) {
  Form1& window = start();
  data_.project.settings.webTitle = "Before";
  // The record is changed directly, then pushed so the dialog opened below shows "Before" (checked
  // through shownTitle).
  window.host().settingsSetValues();
  QString shownTitle;
  whenUp("frmSettings", [&](QWidget& dialog) {
    auto* title = dialog.findChild<QLineEdit*>("txtWebTitle");
    shownTitle = title->text();
    // Without the selection the typed text would be appended, giving "BeforeAfter" instead of
    // "After".
    title->selectAll();
    QTest::keyClicks(title, "After");
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
  });
  window.menus().mnuSettings->trigger();
  EXPECT_EQ(shownTitle, "Before");
  EXPECT_EQ(data_.project.settings.webTitle, "After");
  // Exit wrote the default settings into the program's data folder.
  EXPECT_TRUE(std::filesystem::is_regular_file(dataFolder() + "/default.vlm"));
}

TEST_F(SettingsCommandTest, EnterAndEscapeLeaveTheWindowOpenAndOpenNothing) {
  Form1& window = start();
  const std::string defaultFile = dataFolder() + "/default.vlm";
  // Removed first, so that writtenAfterKeys can tell whether Enter or Escape wrote it before Exit
  // did.
  std::filesystem::remove(defaultFile);
  // Any colour dialog that opens is recorded and cancelled.
  QStringList colourDialogs;
  // Polls every 5 ms while the dialog runs. Cancelling a colour dialog keeps a button that Enter
  // wrongly pressed from blocking the test, and its title names the button in the failure.
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&colourDialogs] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->objectName() != "frmHexaColor") return;
    colourDialogs << modal->windowTitle();
    QTest::mouseClick(modal->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  });
  watcher.start(5);
  bool openAfterKeys = false;
  // Starts true, so the EXPECT_FALSE fails if the step never ran, instead of passing unseen.
  bool writtenAfterKeys = true;
  QString titleAfterKeys;
  whenUp("frmSettings", [&](QWidget& dialog) {
    // Key events go to the active window's focus widget, so the dialog is made active before keys
    // are sent.
    QApplication::setActiveWindow(&dialog);
    auto* title = dialog.findChild<QLineEdit*>("txtWebTitle");
    // The keys go to the line edit inside the numeric box, the part a click focuses.
    auto* columns = dialog.findChild<widgets::usNumericBox*>("usColumns")->findChild<QLineEdit*>();
    auto* align = dialog.findChild<QComboBox*>("cboImg_title_align");
    auto* aspect = dialog.findChild<QCheckBox*>("chkAspectRatio");
    for (QWidget* field : std::initializer_list<QWidget*>{title, columns, align, aspect}) {
      // A click gives the focus; the check box takes a second to keep its state.
      QTest::mouseClick(field, Qt::LeftButton);
      if (field == aspect) QTest::mouseClick(field, Qt::LeftButton);
      // Sent to whatever holds the focus after the click, which may be a child of field rather
      // than field itself.
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
      // Stops as soon as a key closed the dialog, so the remaining fields are not clicked on a
      // hidden window.
      if (!dialog.isVisible()) break;
    }
    openAfterKeys = dialog.isVisible();
    writtenAfterKeys = std::filesystem::exists(defaultFile);
    // Should still be the default title, showing that neither key changed or reset the field.
    titleAfterKeys = title->text();
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
  });
  window.menus().mnuSettings->trigger();
  EXPECT_TRUE(colourDialogs.isEmpty()) << colourDialogs.join(", ").toStdString();
  EXPECT_TRUE(openAfterKeys);
  EXPECT_FALSE(writtenAfterKeys);
  EXPECT_EQ(titleAfterKeys, "My Image Gallery");
  // Only Exit wrote the default settings.
  EXPECT_TRUE(std::filesystem::is_regular_file(defaultFile));
}

// By the keyboard alone: Tab goes through the window frame by frame as it
// reads, the tab bar's arrows reach the Lightbox tab, Enter on a colour
// button opens its colour dialog and on Exit closes the window; the main
// window's title box has the focus again afterwards.
TEST_F(SettingsCommandTest, ByTheKeyboardTabGoesFrameByFrameAndEnterPressesTheFocusedButton) {
  using velvara::testing::focusedControl;
  using velvara::testing::press;
  using velvara::testing::tabOrder;
  // Two images are loaded so that txtPhotos_1 exists; focus is parked on it to check it comes back
  // after the dialog closes.
  Form1& window = start({writeProject("trip.vlr", 2)});
  ASSERT_TRUE(velvara::testing::activate(window));
  press(Qt::Key_PageUp, Qt::ControlModifier);
  ASSERT_TRUE(velvara::testing::tabTo("txtPhotos_1"));

  // Both lists end on SSTab1: after the last control of a tab, Tab wraps round to the tab bar.
  const std::vector<std::string> settingsTab = {"txtWebTitle",
                                                "cmdWebTitleFont",
                                                "usWebTitle_font_size",
                                                "cmdWebTitle_font_color",
                                                "cmdBackground_color",
                                                "txtBackGroundImage_0",
                                                "cmdBackgroundImage_0",
                                                "chkAddParentUrl",
                                                "txtHomeUrl_0",
                                                "txtHomeUrl_1",
                                                "usSlideSize_0",
                                                "usSlideSize_1",
                                                "usSlide_border_width",
                                                "usSlide_cell_spacing",
                                                "usSlide_cell_padding",
                                                "cmdSlide_border_color_0",
                                                "cmdSlide_border_color_1",
                                                "cmdSlide_border_color_2",
                                                "cmdSlide_border_color_3",
                                                "cmdSlide_padding_color",
                                                "txtBackGroundImage_1",
                                                "cmdBackgroundImage_1",
                                                "OpStyle_0",
                                                "usColumns",
                                                "usRows",
                                                "chkAspectRatio",
                                                "usImgSize_0",
                                                "usImgSize_1",
                                                "usNumBorderWidth",
                                                "cmdImg_border_color",
                                                "usImg_font_size",
                                                "cmdImg_choose_font",
                                                "cmdImg_title_color",
                                                "cboImg_title_align",
                                                "usImageSize_0",
                                                "usImageSize_1",
                                                "usQuality",
                                                "chkAddLink",
                                                "txtLink",
                                                "txtFolders_1",
                                                "cmdChooseFolder",
                                                "cmdSettings_0",
                                                "cmdSettings_1",
                                                "cmdRestoreDefaults",
                                                "cmdLang",
                                                "cmdExit",
                                                "SSTab1"};
  const std::vector<std::string> lightboxTab = {"cmdLightbox_color_0",
                                                "cmdLightbox_color_1",
                                                "cmdLightbox_color_2",
                                                "cmdLightbox_color_3",
                                                "cmdIimageDataContainer_font",
                                                "usImageDataContainer_size",
                                                "SSTab1"};
  // Filled by the step and checked only after the trigger keys return.
  std::string opened, focusAfterColour, focusBeforeExit;
  std::vector<std::string> order, lightboxOrder, colourDialogs;
  // Starts true so a step that never runs fails EXPECT_FALSE(openAfterExit).
  bool openAfterExit = true;
  whenUp("frmSettings", [&](QWidget& dialog) {
    ASSERT_TRUE(velvara::testing::activate(dialog));
    opened = focusedControl();
    // The result is compared whole against settingsTab, so it must name exactly that many
    // controls.
    order = tabOrder(static_cast<int>(settingsTab.size()));
    // From the first tab, two Right presses on the focused tab bar reach the Lightbox tab.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    lightboxOrder = tabOrder(static_cast<int>(lightboxTab.size()));
    // lightboxOrder ended on SSTab1, so the tab bar has the focus again and two Left presses go
    // back to the first tab.
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    // Five Tabs from SSTab1 land on txtWebTitle, cmdWebTitleFont, usWebTitle_font_size,
    // cmdWebTitle_font_color and finally cmdBackground_color.
    for (int i = 0; i < 5; ++i) press(Qt::Key_Tab);
    // Armed before Return, because Return on the colour button opens the dialog and the step must
    // record and close it.
    velvara::testing::whenModalOpens(
        [&](QWidget& colour) {
          colourDialogs.push_back(colour.windowTitle().toStdString());
          colour.close();
        },
        "frmHexaColor");
    press(Qt::Key_Return);
    // The settings window is made active again once the colour dialog has closed, before focus is
    // read.
    ASSERT_TRUE(velvara::testing::activate(dialog));
    focusAfterColour = focusedControl();
    // With true the six steps run backwards from cmdBackground_color: cmdWebTitle_font_color,
    // usWebTitle_font_size, cmdWebTitleFont, txtWebTitle, SSTab1, cmdExit; six steps forward would
    // stop on usSlideSize_0.
    focusBeforeExit = tabOrder(6, true).back();
    press(Qt::Key_Return);
    openAfterExit = dialog.isVisible();
    // Closed here if Return failed to close it, so the keys below can return and the expectations
    // report the failure.
    if (openAfterExit) dialog.close();
  });
  // The Settings command is reached through the menu bar by keys alone; these presses must bring
  // up frmSettings for the queued step to run.
  press(Qt::Key_Alt, Qt::AltModifier);
  press(Qt::Key_Right);
  press(Qt::Key_Return);
  EXPECT_EQ(opened, "SSTab1");
  EXPECT_EQ(order, settingsTab);
  EXPECT_EQ(lightboxOrder, lightboxTab);
  EXPECT_EQ(colourDialogs.size(), 1u);
  EXPECT_EQ(focusAfterColour, "cmdBackground_color");
  EXPECT_EQ(focusBeforeExit, "cmdExit");
  EXPECT_FALSE(openAfterExit);
  ASSERT_TRUE(velvara::testing::activate(window));
  EXPECT_EQ(focusedControl(), "txtPhotos_1");
}

TEST_F(SettingsCommandTest, ALargeSampleFontLeavesTheWindowAndTheSampleTheirSize) {
  Form1& window = start();
  // A copy of the current record, so only the font name and size differ from what the dialog shows
  // at first.
  core::GallerySettings large = data_.project.settings;
  large.webTitleFontName = "DejaVu Sans Condensed";
  large.webTitleFontSize = "56";
  const std::string largeFile = dir_.file("large.vls");
  std::ofstream(largeFile, std::ios::binary) << core::serializeSettingsFile(large);

  // The first sizes, taken when the dialog first shows, are the reference every later measurement
  // must equal.
  QSize designed, sampleDesigned;
  std::vector<QSize> windowSizes, sampleSizes;
  const auto measure = [&](QWidget& dialog) {
    windowSizes.push_back(dialog.size());
    sampleSizes.push_back(dialog.findChild<settings::FontSample*>("lblWebTitle_font_name")->size());
  };
  whenUp("frmSettings", [&](QWidget& dialog) {
    designed = dialog.size();
    sampleDesigned = dialog.findChild<settings::FontSample*>("lblWebTitle_font_name")->size();
    // Answers the file dialog that cmdSettings_0 opens, so the large-font file is loaded.
    prompts_.fileNames = {largeFile};
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdSettings_0"), Qt::LeftButton);
    // Lets the new font take effect before sizes are read.
    QApplication::processEvents();
    measure(dialog);
    // Answers the font dialog that cmdWebTitleFont opens with a second large font.
    prompts_.fonts = {core::FontChoice{"DejaVu Serif", 56}};
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdWebTitleFont"), Qt::LeftButton);
    QApplication::processEvents();
    measure(dialog);
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
  });
  window.menus().mnuSettings->trigger();
  // Exit kept the large font in the record, so the second opening starts on it.
  ASSERT_EQ(data_.project.settings.webTitleFontSize, "56");
  // Opened again on the large font.
  whenUp("frmSettings", [&](QWidget& dialog) {
    measure(dialog);
    dialog.close();
  });
  window.menus().mnuSettings->trigger();
  // Three measurements: after loading the file, after choosing the font, and on opening again.
  EXPECT_EQ(windowSizes, std::vector<QSize>(3, designed));
  EXPECT_EQ(sampleSizes, std::vector<QSize>(3, sampleDesigned));
}

// The names a screen reader reads for the buttons that scroll the window's
// tab bar (Qt's own).
QStringList tabScrollerNames(QWidget& window) {
  QStringList names;
  // The first QTabBar found is taken; the test's dialog is expected to have that one tab bar.
  QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(window.findChild<QTabBar*>());
  for (int i = 0; i < tabs->childCount(); ++i)
    if (tabs->child(i)->role() == QAccessible::PushButton) names << tabs->child(i)->text(QAccessible::Name);
  return names;
}

// Picks the language of row in the dialog that the settings window's
// Language button opens; then runs next on the settings window shown again.
void chooseLanguage(QWidget& settings, int row, std::function<void(QWidget&)> next) {
  // Queued before the click below, which opens the language dialog. Row 1 is German and row 0
  // English, as the test below shows.
  whenUp("LanguageSelect", [row, next](QWidget& languages) {
    languages.findChild<QListWidget*>("LanguageList")->setCurrentRow(row);
    QTest::mouseClick(languages.findChild<QPushButton*>("OkButton"), Qt::LeftButton);
    // Waits again because the settings window shows anew only after OK; next then runs on it.
    whenUp("frmSettings", next);
  });
  QTest::mouseClick(settings.findChild<QPushButton*>("cmdLang"), Qt::LeftButton);
}

// The default title follows the language; a title the user typed stays.
// Qt's own texts (the tab bar's scroll buttons) follow the language too.
TEST_F(SettingsCommandTest, TheLanguageButtonSwitchesBothWindowsAndKeepsATypedTitle) {
  // Lives until the test ends, beyond the steps that read Qt's own scroll-button names.
  i18n::QtTranslations qtTranslations;
  Form1& window = start();
  std::string germanCaption, germanTitle, mainSettingsMenu, englishCaption, typedTitle;
  QStringList scrollersBefore, scrollersGerman, scrollersEnglish;
  whenUp("frmSettings", [&](QWidget& dialog) {
    scrollersBefore = tabScrollerNames(dialog);
    // The steps nest: English is chosen from inside the German step, so each one runs only after
    // the one before has finished.
    chooseLanguage(dialog, 1, [&](QWidget& german) {
      scrollersGerman = tabScrollerNames(german);
      germanCaption = german.windowTitle().toStdString();
      auto* title = german.findChild<QLineEdit*>("txtWebTitle");
      germanTitle = title->text().toStdString();
      // Read while the settings window is still open, which shows the main window was relabelled
      // at the same time.
      mainSettingsMenu = window.menus().mnuSettings->text().toStdString();
      QTest::mouseClick(title, Qt::LeftButton);
      // Ctrl+A selects the default title so the typed text replaces it instead of being added to
      // it.
      QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(title, "Unser Sommer");
      chooseLanguage(german, 0, [&](QWidget& english) {
        englishCaption = english.windowTitle().toStdString();
        typedTitle = english.findChild<QLineEdit*>("txtWebTitle")->text().toStdString();
        scrollersEnglish = tabScrollerNames(english);
        english.close();
      });
    });
  });
  window.menus().mnuSettings->trigger();
  strings_.setCurrentLanguage(i18n::kEnglishUk);
  EXPECT_EQ(germanCaption, "Einstellungen");
  EXPECT_EQ(germanTitle, "Meine Bildergalerie");
  EXPECT_EQ(mainSettingsMenu, "Einstellungen");
  EXPECT_EQ(englishCaption, "Settings");
  EXPECT_EQ(typedTitle, "Unser Sommer");
  // The typed title reached the record as well as the field.
  EXPECT_EQ(data_.project.settings.webTitle, "Unser Sommer");
  EXPECT_EQ(scrollersBefore, (QStringList{"Scroll Left", "Scroll Right"}));
  EXPECT_EQ(scrollersGerman, (QStringList{"Nach links scrollen", "Nach rechts scrollen"}));
  EXPECT_EQ(scrollersEnglish, scrollersBefore);
}

// The language dialog at start announces its choice before the main window
// loads the default settings, which the last run wrote in its own language:
// their default title follows the new language, at start and at New alike,
// and a title the user typed stays.
TEST_F(SettingsCommandTest, ADefaultTitleFollowsTheLanguageChosenAtStart) {
  // The first run writes default.vlm in English and closes, as a previous run of the program
  // would.
  start();
  window_->close();
  const std::string defaultFile = dataFolder() + "/default.vlm";
  ASSERT_NE(fileText(defaultFile).find("My Image Gallery"), std::string::npos);
  // Queued before showDialog, which waits for the user; row 1 picks German.
  whenUp("LanguageSelect", [](QWidget& languages) {
    languages.findChild<QListWidget*>("LanguageList")->setCurrentRow(1);
    QTest::mouseClick(languages.findChild<QPushButton*>("OkButton"), Qt::LeftButton);
  });
  i18n::LanguageSelect(strings_, shell::programName()).showDialog(true);

  // The second start loads the English default.vlm after German was chosen.
  Form1& window = start();
  const std::string atStart = data_.project.settings.webTitle;
  // New loads the defaults again; atNew checks the title follows the language there too.
  window.menus().mnuNewProject->trigger();
  const std::string atNew = data_.project.settings.webTitle;
  std::string shown;
  whenUp("frmSettings", [&](QWidget& dialog) {
    shown = dialog.findChild<QLineEdit*>("txtWebTitle")->text().toStdString();
    dialog.close();
  });
  window.menus().mnuSettings->trigger();
  core::GallerySettings typed = data_.project.settings;
  typed.webTitle = "Unser Sommer";
  // trunc replaces the whole file, so only the typed title is left for New to read.
  std::ofstream(defaultFile, std::ios::binary | std::ios::trunc) << core::serializeSettingsFile(typed);
  window.menus().mnuNewProject->trigger();
  strings_.setCurrentLanguage(i18n::kEnglishUk);
  EXPECT_EQ(atStart, "Meine Bildergalerie");
  EXPECT_EQ(atNew, "Meine Bildergalerie");
  EXPECT_EQ(shown, "Meine Bildergalerie");
  EXPECT_EQ(data_.project.settings.webTitle, "Unser Sommer");
}

core::GallerySettings settingsOfFile(const std::string& path) {
  // The error code is not checked; a file that fails to parse yields GallerySettings{}.
  std::error_code error;
  return core::parseSettingsFile(core::readWholeFile(path, error)).value_or(core::GallerySettings{});
}

// Settings that the settings window could never give, as a hand-made or
// foreign file holds them: they were taken in part, a style no option stands
// for went on into default.vlm, and the gallery failed late writing into a
// folder that style never made. Each now takes its nearest allowed value, and
// the user is told which.
TEST_F(SettingsCommandTest, SettingsTheWindowCannotHoldTakeTheirNearestValuesAndTheUserIsTold) {
  const std::string project = writeProject("foreign.vlr", 2);
  std::error_code error;
  // A valid project written by the fixture is parsed so only the chosen fields are set outside the
  // range.
  auto contents = core::parseProjectFile(core::readWholeFile(project, error));
  ASSERT_TRUE(contents);
  core::GallerySettings& foreign = contents->settings;
  foreign.columns = 999999;
  foreign.rows = -5;
  foreign.thumbWidth = "abc";
  foreign.jpegQuality = "9999";
  // No style option has value 7; the message expects it to become 2, the Simple style checked
  // below through OpStyle_2.
  foreign.galleryStyle = 7;
  foreign.titleColor = "#GGGGGG";
  // Gives the gallery a page background, whose copy into library/ shows the gallery was made.
  foreign.pageBackImage = dir_.file("photo1.jpg");
  std::ofstream(project, std::ios::binary | std::ios::trunc) << core::serializeProjectFile(foreign, contents->images);

  Form1& window = start();
  prompts_.fileNames = {project};
  window.menus().mnuOpenProject->trigger();
  // All six replacements are reported in one message: 999999 columns fall to the maximum 20, -5
  // rows rise to 1, and "abc" holds no number, so it gets the default 160.
  ASSERT_EQ(prompts_.messages.size(), 1u);
  EXPECT_EQ(prompts_.messages[0].icon, core::MessageIcon::Exclamation);
  EXPECT_EQ(prompts_.messages[0].title, project);
  EXPECT_EQ(prompts_.messages[0].text,
            "Some settings in this file lie outside what the settings window allows. Each was replaced by the "
            "nearest allowed value (its default where it held no number):\r\n"
            "Columns: '999999' became '20'\r\nRows: '-5' became '1'\r\nThumbnail width: 'abc' became '160'\r\n"
            "Image title color: '#GGGGGG' became '#000000'\r\nResized image quality: '9999' became '100'\r\n"
            "Style: '7' became '2'");

  // The gallery is made in the Simple style, its page background copied into
  // its library.
  QTest::mouseClick(window.controls().cmdMakeGallery, Qt::LeftButton);
  // Making the gallery added no message.
  EXPECT_EQ(prompts_.messages.size(), 1u) << prompts_.messages.back().text;
  EXPECT_TRUE(std::filesystem::is_regular_file(galleryFolder() + "/library/photo1.jpg"));
  EXPECT_TRUE(std::filesystem::is_regular_file(galleryFolder() + "/library/ktvlr.css"));

  // The window shows what was taken; a settings file loaded there is taken
  // the same way, and closing keeps it in the default settings.
  const std::string settingsFile = dir_.file("foreign.vls");
  // Starts from the taken record, so only rows and style are out of range in this file.
  core::GallerySettings foreignLook = data_.project.settings;
  foreignLook.rows = 0;
  foreignLook.galleryStyle = -3;
  std::ofstream(settingsFile, std::ios::binary) << core::serializeSettingsFile(foreignLook);
  std::vector<double> shown;
  bool simpleChosen = false;
  bool lightboxChosen = false;
  whenUp("frmSettings", [&](QWidget& dialog) {
    // The boxes should show the taken values 20, 1, 160 and 100, not the values in the file.
    for (const char* box : {"usColumns", "usRows", "usImgSize_0", "usQuality"})
      shown.push_back(dialog.findChild<widgets::usNumericBox*>(box)->value());
    simpleChosen = dialog.findChild<QRadioButton*>("OpStyle_2")->isChecked();
    prompts_.fileNames = {settingsFile};
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdSettings_0"), Qt::LeftButton);
    // Style -3 is taken as 0, so after loading the file the first style option is checked.
    lightboxChosen = dialog.findChild<QRadioButton*>("OpStyle_0")->isChecked();
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
  });
  window.menus().mnuSettings->trigger();
  EXPECT_EQ(shown, (std::vector<double>{20, 1, 160, 100}));
  EXPECT_TRUE(simpleChosen);
  EXPECT_TRUE(lightboxChosen);
  ASSERT_EQ(prompts_.messages.size(), 2u);
  EXPECT_EQ(prompts_.messages[1].title, settingsFile);
  // The second message is titled with the settings file and lists its rows and style changes.
  EXPECT_NE(prompts_.messages[1].text.find("\r\nRows: '0' became '1'\r\nStyle: '-3' became '0'"), std::string::npos)
      << prompts_.messages[1].text;
  // Exit wrote default.vlm: style 0 and rows 1 come from the loaded file, and columns 20 from the
  // project opened before.
  const core::GallerySettings kept = settingsOfFile(dataFolder() + "/default.vlm");
  EXPECT_EQ(kept.galleryStyle, 0);
  EXPECT_EQ(kept.columns, 20);
  EXPECT_EQ(kept.rows, 1);
}

}  // namespace
}  // namespace velvara::app::testing
