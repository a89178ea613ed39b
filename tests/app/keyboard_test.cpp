// The main window with the keyboard alone: Tab leaves the strip and goes
// through the window as it reads, Alt reaches the menus, Enter presses the
// focused button, and after a command the focus is where it was. The test
// program runs on a small screen scaled twice (keyboard_test.screens.json),
// where the window's body scrolls to show the control the keys reach.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "app/strip/ThumbnailStrip.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/TestImages.h"
#include "tests/support/qt/Keyboard.h"
#include "tests/support/qt/ModalAnswer.h"

namespace velvara::app::testing {
namespace {

using velvara::testing::activate;
using velvara::testing::focusedControl;
using velvara::testing::press;
using velvara::testing::tabOrder;
using velvara::testing::tabTo;

class KeyboardTest : public MainWindowFixture {
 protected:
  Form1& startActive(const std::vector<std::string>& arguments = {}) {
    Form1& window = start(arguments);
    EXPECT_TRUE(activate(window));
    return window;
  }
  // Alt pressed and released alone, as the user reaches the menu bar.
  static void pressAlt() {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
  }
  // Moves down the open File menu to item and presses Enter on it; false
  // when the menu is not open or the item never comes.
  static bool chooseInFileMenu(Form1& window, QAction* item) {
    QMenu* file = window.menus().mnuFile;
    for (int i = 0; i < 20 && file->isVisible() && file->activeAction() != item; ++i) press(Qt::Key_Down);
    if (!file->isVisible() || file->activeAction() != item) return false;
    press(Qt::Key_Return);
    return true;
  }
  // The focus the window gives back when it is active again.
  static std::string windowFocus(Form1& window) {
    EXPECT_TRUE(activate(window));
    return focusedControl();
  }
};

TEST_F(KeyboardTest, TabLeavesTheStripAndGoesThroughTheWindowAsItReads) {
  Form1& window = startActive({writeProject("trip.vlr", 3)});
  ThumbnailStrip& strip = window.strip();
  EXPECT_EQ(focusedControl(), "pbOuter");
  press(Qt::Key_PageUp, Qt::ControlModifier);
  press(Qt::Key_Right);
  ASSERT_EQ(strip.firstSelected(), 1);

  // The strip, the edit panel row by row (the options are one stop), the
  // tools beside it, and round to the strip again.
  const std::vector<std::string> forward = {"chkAutoUpdate", "txtPhotos_1",  "txtPhotos_2",      "comboURL",
                                            "txtPhotos_3",   "opUrlOpen_0",  "cmdUpdateItem_0",  "cmdUpdateItem_1",
                                            "cmdAddImage",   "cmdAddFolder", "chkAddSubfolders", "cmdMakeGallery",
                                            "chkHtmlOnly",   "usPicInRow",   "pbOuter"};
  EXPECT_EQ(tabOrder(static_cast<int>(forward.size())), forward);
  std::vector<std::string> backward(forward.rbegin() + 1, forward.rend());
  backward.push_back("pbOuter");
  EXPECT_EQ(tabOrder(static_cast<int>(backward.size()), true), backward);
  EXPECT_EQ(strip.firstSelected(), 1);

  // Every other key of the strip stays the strip's.
  press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(strip.firstSelected(), 0);
  press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(strip.firstSelected(), 2);
  press(Qt::Key_Left);
  EXPECT_EQ(strip.firstSelected(), 1);
  press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(strip.selectedCount(), 3);
  EXPECT_EQ(focusedControl(), "pbOuter");
}

// The part of control that its containers leave in view, in its own
// coordinates.
QRect shownPart(QWidget& control) {
  const QPoint origin = control.mapTo(control.window(), QPoint(0, 0));
  QRect part(origin, control.size());
  for (QWidget* outer = control.parentWidget(); !outer->isWindow(); outer = outer->parentWidget())
    part &= QRect(outer->mapTo(control.window(), QPoint(0, 0)), outer->size());
  return part.translated(-origin);
}

// Whether the user sees the control that has the focus: all of it, or of one
// larger than the body's view, its top left corner, where it begins.
std::string seenOrWhy(const QScrollArea& body) {
  QWidget* focus = QApplication::focusWidget();
  const QRect shown = shownPart(*focus);
  const QSize view = body.viewport()->size();
  const bool larger = focus->width() > view.width() || focus->height() > view.height();
  if (larger ? shown.topLeft() == QPoint(0, 0) : shown == focus->rect()) return "seen";
  return QStringLiteral("%1 shows %2,%3 %4x%5 of %6x%7")
      .arg(focus->objectName())
      .arg(shown.x())
      .arg(shown.y())
      .arg(shown.width())
      .arg(shown.height())
      .arg(focus->width())
      .arg(focus->height())
      .toStdString();
}

TEST_F(KeyboardTest, TheWindowsBodyScrollsToTheControlTheKeysReach) {
  Form1& window = startActive({writeProject("trip.vlr", 3)});
  const auto& body = *qobject_cast<QScrollArea*>(window.centralWidget());
  ASSERT_LT(body.viewport()->width(), body.widget()->width());
  // The strip has the focus as the window opens: it shows from its
  // beginning, not from its middle.
  ASSERT_EQ(focusedControl(), "pbOuter");
  EXPECT_EQ(seenOrWhy(body), "seen");
  // Every control Tab reaches comes into view, the strip again at last.
  for (int i = 0; i < 10; ++i) {
    press(Qt::Key_Tab);
    EXPECT_EQ(seenOrWhy(body), "seen") << "at " << focusedControl();
  }
  ASSERT_TRUE(tabTo("pbOuter"));
  EXPECT_EQ(seenOrWhy(body), "seen");
}

// The settings window's quick help is a drawing without controls: on the
// small screen the keys still reach the part out of view, Tab giving the
// focus to the drawing's area and the arrows scrolling it.
TEST_F(KeyboardTest, TheQuickHelpScrollsByTheKeys) {
  Form1& window = startActive();
  int scrolled = -1;
  velvara::testing::whenModalOpens(
      [&](QWidget& settings) {
        ASSERT_TRUE(activate(settings));
        ASSERT_EQ(focusedControl(), "SSTab1");
        press(Qt::Key_Right);
        press(Qt::Key_Tab);
        auto* area = qobject_cast<QScrollArea*>(QApplication::focusWidget());
        if (area != nullptr) {
          press(Qt::Key_PageDown);
          press(Qt::Key_Right);
          scrolled = area->verticalScrollBar()->value() + area->horizontalScrollBar()->value();
        }
        settings.close();
      },
      "frmSettings");
  pressAlt();
  press(Qt::Key_Right);
  ASSERT_EQ(window.menuBar()->activeAction(), window.menus().mnuSettings);
  press(Qt::Key_Return);
  EXPECT_GT(scrolled, 0) << "the keys reached no part of the quick help out of view";
}

// Whether the bar shows item marked, as the user sees where the keys are:
// drawn mostly in the highlight colour.
bool shownMarked(QMenuBar& bar, QAction* item) {
  const QImage drawn = bar.grab(bar.actionGeometry(item)).toImage();
  const QRgb highlight = bar.palette().color(QPalette::Highlight).rgb();
  int marked = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) marked += drawn.pixel(x, y) == highlight ? 1 : 0;
  return marked > drawn.width() * drawn.height() / 2;
}

TEST_F(KeyboardTest, AltReachesTheMenusAndEnterPressesTheFocusedButton) {
  Form1& window = startActive({writeProject("trip.vlr", 2)});
  // Alt marks the File menu where the user sees it, Right the next one.
  QMenuBar& bar = *window.menuBar();
  EXPECT_FALSE(shownMarked(bar, window.menus().mnuFileAction));
  pressAlt();
  EXPECT_EQ(bar.activeAction(), window.menus().mnuFileAction);
  EXPECT_TRUE(shownMarked(bar, window.menus().mnuFileAction));
  press(Qt::Key_Right);
  EXPECT_FALSE(shownMarked(bar, window.menus().mnuFileAction));
  EXPECT_TRUE(shownMarked(bar, window.menus().mnuSettings));
  press(Qt::Key_Left);
  // Down opens the File menu; its first item is New Project.
  press(Qt::Key_Down);
  ASSERT_TRUE(window.menus().mnuFile->isVisible());
  press(Qt::Key_Escape);
  press(Qt::Key_Escape);
  EXPECT_FALSE(window.menus().mnuFile->isVisible());
  EXPECT_EQ(focusedControl(), "pbOuter");

  // Enter on a focused button presses it; in a text box it does what it did.
  ASSERT_TRUE(tabTo("cmdAddImage"));
  press(Qt::Key_Return);
  EXPECT_EQ(prompts_.fileRequests.size(), 1u);
  ASSERT_TRUE(tabTo("cmdMakeGallery"));
  press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(opened_.urls.size(), 1u);
}

// After a command the focus is back on the control that had it, or, when
// that one is gone, on the strip's current cell.
TEST_F(KeyboardTest, AfterACommandTheFocusIsWhereItWas) {
  const std::string other = writeProject("other.vlr", 2);
  Form1& window = startActive({writeProject("trip.vlr", 3)});
  press(Qt::Key_PageUp, Qt::ControlModifier);
  ASSERT_TRUE(tabTo("txtPhotos_1"));

  // About, chosen from the menu bar and closed by Enter.
  pressAlt();
  for (int i = 0; i < 4; ++i) press(Qt::Key_Right);
  ASSERT_EQ(window.menuBar()->activeAction(), window.menus().mnuAbout);
  velvara::testing::whenModalOpens(
      [](QWidget& about) {
        EXPECT_TRUE(activate(about));
        press(Qt::Key_Return);
      },
      "frmAbout");
  press(Qt::Key_Return);
  EXPECT_EQ(windowFocus(window), "txtPhotos_1");

  // Add folder: the window is disabled while the folder's images are added.
  const std::string folder = dir_.file("more");
  std::filesystem::create_directories(folder);
  velvara::testing::writeTestImage(folder + "/extra.jpg", {80, 60});
  prompts_.folders = {folder};
  ASSERT_TRUE(tabTo("cmdAddFolder"));
  press(Qt::Key_Space);
  ASSERT_EQ(data_.project.images.count(), 4);
  EXPECT_EQ(windowFocus(window), "cmdAddFolder");

  ASSERT_TRUE(tabTo("cmdMakeGallery"));
  press(Qt::Key_Space);
  ASSERT_EQ(opened_.urls.size(), 1u);
  EXPECT_EQ(windowFocus(window), "cmdMakeGallery");

  // Open Project..., then a recent project from the File menu: the title
  // box that had the focus is empty and disabled now, so the keys go to the
  // strip.
  prompts_.fileNames = {other};
  pressAlt();
  press(Qt::Key_Down);
  ASSERT_TRUE(chooseInFileMenu(window, window.menus().mnuOpenProject));
  ASSERT_EQ(data_.project.projectFile, other);
  EXPECT_EQ(windowFocus(window), "cmdMakeGallery");
  ASSERT_TRUE(tabTo("pbOuter"));
  press(Qt::Key_PageUp, Qt::ControlModifier);
  ASSERT_TRUE(tabTo("txtPhotos_1"));
  pressAlt();
  press(Qt::Key_Down);
  ASSERT_TRUE(chooseInFileMenu(window, window.menus().mnuMRU[2]));
  EXPECT_EQ(data_.project.images.count(), 3);
  EXPECT_EQ(windowFocus(window), "pbOuter");
  press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(window.strip().firstSelected(), 2);
}

}  // namespace
}  // namespace velvara::app::testing
