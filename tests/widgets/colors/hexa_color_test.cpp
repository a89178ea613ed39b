// The colour dialog shown modally and answered with real clicks: its start
// colour, OK and Cancel, the swatches, the two other pickers and a language
// change while it is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "platform/mlruntime/LanguageSupport.h"
#include "tests/support/FakeHost.h"
#include "tests/support/qt/Keyboard.h"
#include "tests/support/qt/ModalAnswer.h"
#include "tests/support/qt/Screenshots.h"
#include "widgets/colors/ColorLabel.h"
#include "widgets/colors/frmHexaColor.h"

namespace velvara::widgets {
namespace {

template <typename Control>
Control& control(QWidget& window, const char* name) {
  // Finds the child by object name; a missing one is recorded as a failure naming it.
  auto* found = window.findChild<Control*>(name);
  EXPECT_NE(found, nullptr) << name;
  return *found;
}

void click(QWidget& window, const char* name) { QTest::mouseClick(&control<QWidget>(window, name), Qt::LeftButton); }

// host is declared before dialog, so it is built first and outlives the dialog it is given to;
// each test gets fresh ones.
class HexaColorTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  frmHexaColor dialog{host.stringService, host};
};

TEST_F(HexaColorTest, TheStartColourIsShownInPartsAndOkWithoutChangesKeepsIt) {
  // The expectations below show the low byte is red: 0x0080FF reads as R FF, G 80, B 00.
  std::uint32_t color = 0x0080FF;
  testing::whenModalOpens([](QWidget& window) {
    EXPECT_EQ(window.windowTitle(), "Background colour");
    // The position is a fifteenth of the 1500, 750 passed to bDoModal.
    EXPECT_EQ(window.pos(), QPoint(100, 50));
    EXPECT_EQ(control<QSlider>(window, "sliderRGB_0").value(), 255);
    EXPECT_EQ(control<QSlider>(window, "sliderRGB_1").value(), 128);
    EXPECT_EQ(control<QSlider>(window, "sliderRGB_2").value(), 0);
    EXPECT_EQ(control<QLabel>(window, "lblRGB_0").text(), " R: #FF");
    EXPECT_EQ(control<QLabel>(window, "lblRGB_1").text(), " G: #80");
    // Blue 0 shows as "#0", without a leading zero.
    EXPECT_EQ(control<QLabel>(window, "lblRGB_2").text(), " B: #0");
    EXPECT_EQ(control<ColorLabel>(window, "lblSample").backColor(), 0x0080FFu);
    click(window, "cmdOK");
  });
  // OK makes bDoModal return true.
  EXPECT_TRUE(dialog.bDoModal("Background colour", color, 1500, 750));
  EXPECT_EQ(color, 0x0080FFu);
}

TEST_F(HexaColorTest, CancelAndTheCloseBoxLeaveTheColourAlsoAfterAnEarlierOk) {
  std::uint32_t color = 0x123456;
  testing::whenModalOpens([](QWidget& window) {
    click(window, "picBW_1");
    EXPECT_EQ(control<QLabel>(window, "lblRGB_2").text(), " B: #FF");
    click(window, "cmdOK");
  });
  EXPECT_TRUE(dialog.bDoModal("Text colour", color, 0, 0));
  // The white swatch chosen before OK is written back.
  EXPECT_EQ(color, 0xFFFFFFu) << "the white swatch";

  // Reset so that Cancel and the close box are checked against a known value.
  color = 0x123456;
  testing::whenModalOpens([](QWidget& window) {
    // End moves the slider to its maximum, red FF.
    QTest::keyClick(&control<QSlider>(window, "sliderRGB_0"), Qt::Key_End);
    EXPECT_EQ(control<QLabel>(window, "lblRGB_0").text(), " R: #FF");
    click(window, "cmdCancel");
  });
  // Cancel returns false and leaves color as it was, despite the slider change.
  EXPECT_FALSE(dialog.bDoModal("Text colour", color, 0, 0));
  EXPECT_EQ(color, 0x123456u);

  testing::whenModalOpens([](QWidget& window) {
    click(window, "picBW_0");
    // Closing through the window's close box, even after picking black, also returns false.
    window.close();
  });
  EXPECT_FALSE(dialog.bDoModal("Text colour", color, 0, 0));
  EXPECT_EQ(color, 0x123456u);
}

TEST_F(HexaColorTest, TheOtherPickersChangeTheWorkingColourOnlyWhenTheyAnswer) {
  // Answers for the host's colour dialog in turn: green first, then a cancel.
  host.colors = {0x00FF00u, std::nullopt};
  std::uint32_t color = 0x0000FF;
  testing::whenModalOpens([this](QWidget& window) {
    click(window, "cmdChooseColor_0");
    EXPECT_EQ(control<ColorLabel>(window, "lblSample").backColor(), 0x00FF00u);
    click(window, "cmdChooseColor_0");
    EXPECT_EQ(control<ColorLabel>(window, "lblSample").backColor(), 0x00FF00u) << "a cancelled colour dialog";
    ASSERT_EQ(host.colorRequests.size(), 2u);
    // Each request starts from the working colour: first the initial 0x0000FF, then the green the
    // first answer gave.
    EXPECT_EQ(host.colorRequests[0].first, 0x0000FFu);
    EXPECT_EQ(host.colorRequests[1].first, 0x00FF00u);

    QString paletteTitle;
    testing::whenModalOpens(
        [&](QWidget& palette) {
          paletteTitle = palette.windowTitle();
          click(palette, "lblColor_6");
          click(palette, "cmdOK");
        },
        "frmWebColors");
    click(window, "cmdChooseColor_1");
    EXPECT_EQ(paletteTitle, "Link colour");
    // lblColor_6 is web 0000FF, stored as 0xFF0000 because red sits in the low byte.
    EXPECT_EQ(control<ColorLabel>(window, "lblSample").backColor(), 0xFF0000u) << "web colour 0000FF";

    testing::whenModalOpens(
        [](QWidget& palette) {
          click(palette, "lblColor_1");
          click(palette, "cmdCancel");
        },
        "frmWebColors");
    click(window, "cmdChooseColor_1");
    EXPECT_EQ(control<ColorLabel>(window, "lblSample").backColor(), 0xFF0000u) << "a cancelled palette";
    click(window, "cmdOK");
  });
  // OK writes back the palette colour, the last one accepted.
  EXPECT_TRUE(dialog.bDoModal("Link colour", color, 0, 0));
  EXPECT_EQ(color, 0xFF0000u);
}

// By the keyboard alone: Tab goes as the dialogs read, Space or Enter takes
// a swatch or a palette cell and presses the focused button, the arrows move
// through the palette, and Enter in a slider chooses nothing.
TEST_F(HexaColorTest, TheDialogAndItsPaletteWorkByTheKeyboard) {
  using testing::focusedControl;
  using testing::press;
  std::uint32_t color = 0x0000FF;
  std::uint32_t sampleFromPalette = 0;
  testing::whenModalOpens([&](QWidget& window) {
    // focusedControl reads QApplication::focusWidget, which follows the active window, so the
    // dialog is activated first.
    ASSERT_TRUE(testing::activate(window));
    ASSERT_EQ(focusedControl(), "sliderRGB_0");
    // Return on a slider neither accepts nor closes the dialog.
    press(Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    // Nine Tabs go once round the dialog and back to sliderRGB_0.
    EXPECT_EQ(testing::tabOrder(9),
              (std::vector<std::string>{"sliderRGB_1", "sliderRGB_2", "cmdChooseColor_0", "picBW_0", "picBW_1",
                                        "cmdChooseColor_1", "cmdOK", "cmdCancel", "sliderRGB_0"}));
    // Five Tabs from sliderRGB_0 land on picBW_1, the white swatch.
    testing::tabOrder(5);
    press(Qt::Key_Space);
    EXPECT_EQ(control<ColorLabel>(window, "lblSample").backColor(), 0xFFFFFFu) << "the white swatch";

    testing::whenModalOpens(
        [&](QWidget& palette) {
          ASSERT_TRUE(testing::activate(palette));
          ASSERT_EQ(focusedControl(), "lblColor_1");
          // Five Rights go from cell 1 to cell 6 and Down adds 6, reaching cell 12, so a palette
          // row holds six cells.
          for (int i = 0; i < 5; ++i) press(Qt::Key_Right);
          press(Qt::Key_Down);
          EXPECT_EQ(focusedControl(), "lblColor_12");
          press(Qt::Key_Space);
          // Read after Space took cell 12, and checked once the dialog has closed.
          sampleFromPalette = control<ColorLabel>(palette, "lblSample").backColor();
          // Up and five Lefts go back to cell 1.
          press(Qt::Key_Up);
          for (int i = 0; i < 5; ++i) press(Qt::Key_Left);
          press(Qt::Key_Left);  // the grid's first cell: nothing further
          // The grid is one stop of Tab, at the cell reached last.
          EXPECT_EQ(testing::tabOrder(3), (std::vector<std::string>{"cmdOK", "cmdCancel", "lblColor_1"}));
          EXPECT_EQ(testing::tabOrder(2, true), (std::vector<std::string>{"cmdCancel", "cmdOK"}));
          press(Qt::Key_Return);
          // Focus is on cmdOK, so Return should accept; the close lets the test go on if the
          // palette stays open.
          if (palette.isVisible()) palette.close();
        },
        "frmWebColors");
    // One Tab from picBW_1 reaches cmdChooseColor_1, and Return opens the palette, whose answer
    // above runs within that press.
    testing::tabOrder(1);
    press(Qt::Key_Return);
    // The dialog is made active again, as the window system does when the window over it closes.
    ASSERT_TRUE(testing::activate(window));
    EXPECT_EQ(control<ColorLabel>(window, "lblSample").backColor(), 0xFF3300u) << "web colour 0033FF";
    // One Tab to cmdOK, then Return accepts the dialog.
    testing::tabOrder(1);
    press(Qt::Key_Return);
    if (window.isVisible()) window.close();
  });
  EXPECT_TRUE(dialog.bDoModal("Link colour", color, 0, 0));
  // The keyboard path only used the palette, never the host's colour dialog.
  EXPECT_TRUE(host.colorRequests.empty()) << "the platform's colour dialog opened";
  EXPECT_EQ(sampleFromPalette, 0xFF3300u);
  EXPECT_EQ(color, 0xFF3300u);
}

TEST_F(HexaColorTest, ALanguageChangeWhileOpenReloadsTheCaptions) {
  std::uint32_t color = 0x3366CC;
  testing::whenModalOpens([this](QWidget& window) {
    EXPECT_EQ(control<QPushButton>(window, "cmdCancel").text(), "Cancel");
    EXPECT_EQ(control<QPushButton>(window, "cmdChooseColor_0").text(), "Choose windows color...");
    EXPECT_EQ(control<QWidget>(window, "picBW_0").toolTip(), "Set black color");
    testing::saveScreenshot(window, "colour_dialog_en");
    // Announcing German while the dialog is open makes it reload its captions in German.
    mlruntime::LanguageSupport announcer;
    announcer.raiseLanguageChanged(i18n::kGermanDe, "German (Germany)");
    EXPECT_EQ(host.stringService.currentLangId(), i18n::kGermanDe);
    EXPECT_EQ(control<QPushButton>(window, "cmdCancel").text(), "Abbrechen");
    // Compared with string 5 in the new language, as the string service gives it.
    EXPECT_EQ(control<QPushButton>(window, "cmdChooseColor_1").text(),
              QString::fromStdString(host.stringService.loadMlString(5)));
    // The caption reload leaves the caller's title unchanged.
    EXPECT_EQ(window.windowTitle(), "Hintergrundfarbe") << "the caller's title stays";
    testing::saveScreenshot(window, "colour_dialog_de");
    click(window, "cmdCancel");
  });
  EXPECT_FALSE(dialog.bDoModal("Hintergrundfarbe", color, 0, 0));
  // Undoes the switch to German that the announcement made in the string service.
  host.stringService.setCurrentLanguage(i18n::kEnglishUk);
}

}  // namespace
}  // namespace velvara::widgets
