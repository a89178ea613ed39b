// The program's windows as the window system shows them: wholly on the
// screen that holds the window they belong to, no larger than its available
// area with their OK, Cancel and Exit buttons in view, every caption whole at
// the desktop's font sizes, and without a title where they have none. Runs
// offscreen (an 800 by 600 screen) and, as app.dialogs_on_screen_under_x*, on
// X servers of common small screen sizes, also scaled twice, where alone the
// titles show.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <fstream>
#include <functional>

#include "core/files/ProjectFileFormat.h"
#include "platform/registry/AppSettings.h"
#include "platform/shell/Folders.h"
#include "settings/controls/FontSample.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/qt/Screenshots.h"
#include "widgets/prompt/QtPrompts.h"

namespace velvara::app::testing {
namespace {

// Runs step as soon as a visible top-level window of that name is up.
void whenUp(const char* name, std::function<void(QWidget&)> step) {
  QTimer::singleShot(10, [name, step] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == name && window->isVisible()) return step(*window);
    }
    whenUp(name, step);
  });
}

// Runs step as soon as a visible top-level window of that class is up.
template <typename Window>
void whenShown(std::function<void(Window&)> step) {
  QTimer::singleShot(10, [step] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* shown = qobject_cast<Window*>(window); shown && shown->isVisible()) return step(*shown);
    }
    whenShown<Window>(step);
  });
}

QRect availableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window's outer place once its layouts have passed on every change in
// the size its parts ask for (each level in a posted event of its own).
QRect settledFrame(QWidget& window) {
  for (int level = 0; level < 16; ++level) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return window.frameGeometry();
}

// The title as the window system holds it for the window.
QString titleShown(QWidget& window) {
  QProcess xdotool;
  xdotool.start("xdotool", {"getwindowname", QString::number(window.winId())});
  if (!xdotool.waitForFinished(10000) || xdotool.exitCode() != 0) return "<unreadable>";
  return QString::fromUtf8(xdotool.readAllStandardOutput()).chopped(1);
}

// The width a control's caption needs to be read whole: its text in the
// control's font with the style's margins around it; 0 for a control that
// shows no text, or none in the room its design gives it (a width of 0).
int neededWidth(QWidget& control) {
  if (control.width() == 0) return 0;
  if (auto* button = qobject_cast<QPushButton*>(&control)) {
    if (button->text().isEmpty()) return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    option.features =
        button->isDefault() || button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    // Without its text the style gives a button its margins alone, not the
    // smallest width it likes buttons to have.
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
  }
  if (qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control)) {
    return static_cast<QAbstractButton&>(control).text().isEmpty() ? 0 : control.sizeHint().width();
  }
  auto* label = qobject_cast<QLabel*>(&control);
  if (!label || label->text().isEmpty() || qobject_cast<settings::FontSample*>(label)) return 0;
  // A caption that wraps needs its lines' height instead.
  if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height() ? 0 : label->width() + 1;
  return label->sizeHint().width();
}

// Every caption of the window that its control cuts off, as "name: needs N,
// has M pixels" (wide, or high for one line); and every column of its lists whose texts do not fit, but
// for the one that stretches over the rest of the list.
std::vector<std::string> clippedCaptions(QWidget& window) {
  std::vector<std::string> clipped;
  const auto report = [&](const QObject& control, const QString& what, int needed, int has) {
    clipped.push_back(
        QStringLiteral("%1%2: needs %3, has %4").arg(control.objectName(), what).arg(needed).arg(has).toStdString());
  };
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    const int needed = neededWidth(*control);
    if (needed > control->width()) report(*control, QString(), needed, control->width());
    // A caption of one line needs its line's height as well.
    auto* label = qobject_cast<QLabel*>(control);
    const bool oneLine =
        (label && !label->wordWrap()) || qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
    if (needed > 0 && oneLine && control->sizeHint().height() > control->height()) {
      report(*control, QStringLiteral(" height"), control->sizeHint().height(), control->height());
    }
    auto* list = qobject_cast<QTreeWidget*>(control);
    if (!list) continue;
    for (int column = 0; column < list->columnCount(); ++column) {
      if (list->header()->sectionResizeMode(column) == QHeaderView::Stretch) continue;
      int columnNeeds = list->header()->sectionSizeHint(column);
      QStyleOptionViewItem option;
      option.initFrom(list);
      option.widget = list;
      for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QModelIndex cell = list->model()->index(row, column);
        columnNeeds = std::max(columnNeeds, list->itemDelegate()->sizeHint(option, cell).width());
      }
      if (columnNeeds > list->columnWidth(column)) {
        report(*list, QStringLiteral(" column %1").arg(column), columnNeeds, list->columnWidth(column));
      }
    }
  }
  return clipped;
}

// What of the window the user cannot reach: a frame beyond the screen's
// available area, an OK, Cancel or Exit button not wholly in view.
std::vector<std::string> unreachableParts(QWidget& window) {
  std::vector<std::string> unreachable;
  const QRect frame = settledFrame(window);
  const QRect available = window.screen()->availableGeometry();
  if (!available.contains(frame)) {
    unreachable.push_back(QStringLiteral("the frame %1,%2 %3x%4 beyond %5x%6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(available.width())
                              .arg(available.height())
                              .toStdString());
  }
  // A control its container cuts off, as a swatch reaching below the part of
  // a dialog it was put on.
  for (QWidget* control : window.findChildren<QWidget*>()) {
    QWidget* container = control->parentWidget();
    const bool shown = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control) ||
                       qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                       qobject_cast<QSlider*>(control);
    if (!shown || !control->isVisibleTo(&window) || container == &window) continue;
    if (qobject_cast<QAbstractScrollArea*>(container->parentWidget())) continue;
    if (!container->rect().contains(control->geometry())) {
      unreachable.push_back(
          QStringLiteral("%1 reaches beyond %2").arg(control->objectName(), container->objectName()).toStdString());
    }
  }
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    static const QStringList kClosing = {"cmdOK", "cmdCancel", "cmdExit", "OkButton"};
    if (!kClosing.contains(button->objectName()) || !button->isVisibleTo(&window)) continue;
    const QRect shown = button->visibleRegion().boundingRect();
    if (shown != button->rect()) {
      unreachable.push_back(QStringLiteral("%1 shows %2 of %3 pixels")
                                .arg(button->objectName())
                                .arg(shown.width() * shown.height())
                                .arg(button->width() * button->height())
                                .toStdString());
    }
  }
  return unreachable;
}

class DialogsOnScreenTest : public MainWindowFixture {
 protected:
  void clickTab(QWidget& dialog, int index) {
    auto* tabs = dialog.findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  }

  // The main window with a project of one picture that links to a page,
  // and the link checker of the program.
  Form1& startWithPageLink() {
    const std::string project = writeProject("pages.vlr", 1);
    const std::string bytes = fileText(project);
    auto contents = core::parseProjectFile(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_TRUE(contents.has_value());
    contents->images[0].linkUrl = "page.html";
    std::ofstream(project, std::ios::binary) << core::serializeProjectFile(contents->settings, contents->images);
    Form1& window = start();
    useLinkChecker(window);
    prompts_.fileNames = {project};
    window.menus().mnuOpenProject->trigger();
    return window;
  }

  // Opens every window of the program the user's way, each over the one
  // that opened it, and hands each to look while it is shown, with a name for
  // its picture: the main window, each tab of the settings window, the colour
  // dialog, the web palette, the language dialog, the link checker, the URL
  // dialog and About.
  void visitEveryWindow(const std::function<void(QWidget&, const std::string&)>& look) {
    Form1& window = startWithPageLink();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    look(window, "main_window");
    whenUp("frmSettings", [&](QWidget& dialog) {
      for (const int tab : {1, 2, 0}) {
        clickTab(dialog, tab);
        look(dialog, "settings_tab" + std::to_string(tab));
      }
      whenUp("frmHexaColor", [&](QWidget& colours) {
        look(colours, "colour_dialog");
        whenUp("frmWebColors", [&](QWidget& palette) {
          look(palette, "web_palette");
          QTest::mouseClick(palette.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        });
        QTest::mouseClick(colours.findChild<QPushButton*>("cmdChooseColor_1"), Qt::LeftButton);
        QTest::mouseClick(colours.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
      });
      QTest::mouseClick(dialog.findChild<QPushButton*>("cmdImg_border_color"), Qt::LeftButton);
      whenUp("LanguageSelect", [&](QWidget& languages) {
        look(languages, "language_select");
        whenUp("frmSettings", [](QWidget& shownAgain) {
          QTest::mouseClick(shownAgain.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
        });
        QTest::mouseClick(languages.findChild<QPushButton*>("OkButton"), Qt::LeftButton);
      });
      QTest::mouseClick(dialog.findChild<QPushButton*>("cmdLang"), Qt::LeftButton);
    });
    window.menus().mnuSettings->trigger();

    whenUp("frmVerifyLinks", [&](QWidget& checker) {
      look(checker, "link_checker");
      auto* list = checker.findChild<QTreeWidget*>("ListView1");
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
      whenUp("frmGetString", [&](QWidget& urlDialog) {
        look(urlDialog, "url_dialog");
        QTest::mouseClick(urlDialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
      });
      QTest::mouseClick(checker.findChild<QPushButton*>("cmdEdit"), Qt::LeftButton);
      QTest::mouseClick(checker.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
    });
    window.menus().mnuLink_verify->trigger();

    whenUp("frmAbout", [&](QWidget& about) {
      look(about, "about");
      QTest::mouseClick(about.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    window.menus().mnuAbout->trigger();
    window.close();
  }
};

// On a small screen a window opens no larger than its available area, and
// the buttons that close it stay in view; at the font sizes desktops offer
// every caption reads whole, in both languages. The pictures are kept for a
// reviewer, named after the window, the font, the language and the screen.
TEST_F(DialogsOnScreenTest, EveryWindowFitsTheScreenWithItsCaptionsWholeAtDesktopFontSizes) {
  const QFont desktopFont = QApplication::font();
  const QScreen& screen = *QGuiApplication::primaryScreen();
  const std::string screenName = std::to_string(screen.geometry().width()) + "x" +
                                 std::to_string(screen.geometry().height()) + "x" +
                                 std::to_string(qRound(screen.devicePixelRatio()));
  for (const int points : {9, 10, 11}) {
    for (const auto& [language, suffix] : {std::pair{i18n::kEnglishUk, "en"}, std::pair{i18n::kGermanDe, "de"}}) {
      // The desktop's font, as its settings (qt6ct, a desktop theme) give it
      // to every program.
      QApplication::setFont(QFont("DejaVu Sans", points));
      // The language the user chose, which the language dialog shows again.
      strings_.setCurrentLanguage(language);
      registry::AppSettings().saveSetting(shell::programName(), "MultiLang", "LangId", std::to_string(language));
      const std::string how = std::to_string(points) + "pt_" + suffix + "_" + screenName;
      visitEveryWindow([&](QWidget& window, const std::string& name) {
        SCOPED_TRACE(name + " " + how);
        velvara::testing::saveScreenshot(window, name + "_" + how);
        EXPECT_THAT(unreachableParts(window), ::testing::IsEmpty());
        EXPECT_THAT(clippedCaptions(window), ::testing::IsEmpty());
      });
    }
  }
  QApplication::setFont(desktopFont);
  strings_.setCurrentLanguage(i18n::kEnglishUk);
}

TEST_F(DialogsOnScreenTest, TheSettingsWindowAndItsColourDialogOpenWhollyOnTheScreen) {
  Form1& window = start();
  // The main window at the screen's left edge is narrower than the settings
  // window, which is then moved right instead of centred on it.
  window.move(availableArea().topLeft());
  QRect settings, colours, button;
  whenUp("frmSettings", [&](QWidget& dialog) {
    settings = dialog.frameGeometry();
    // A colour button far right: the dialog opens at it, moved left to fit.
    QWidget& border = *dialog.findChild<QPushButton*>("cmdImg_border_color");
    button = QRect(border.mapToGlobal(QPoint(0, 0)), border.size());
    whenUp("frmHexaColor", [&](QWidget& colourDialog) {
      colours = colourDialog.frameGeometry();
      QTest::mouseClick(colourDialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(&border, Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
  });
  window.menus().mnuSettings->trigger();
  ASSERT_TRUE(settings.isValid());
  EXPECT_TRUE(availableArea().contains(settings)) << settings.x() << "," << settings.y();
  EXPECT_EQ(settings.left(), availableArea().left());
  ASSERT_TRUE(colours.isValid());
  EXPECT_TRUE(availableArea().contains(colours)) << colours.x() << "," << colours.y();
  EXPECT_EQ(colours.top(), button.top());
  EXPECT_GT(colours.right(), button.left());

  // Below a main window at the screen's bottom, the settings window is moved
  // up by the size it opens with, not by a smaller one it had before.
  window.move(availableArea().left(), availableArea().bottom() - window.frameGeometry().height() / 2);
  settings = QRect();
  whenUp("frmSettings", [&](QWidget& dialog) {
    settings = settledFrame(dialog);
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
  });
  window.menus().mnuSettings->trigger();
  ASSERT_TRUE(settings.isValid());
  EXPECT_EQ(settings.bottom(), availableArea().bottom()) << settings.height() << " high at " << settings.y();
}

TEST_F(DialogsOnScreenTest, QuestionsAndFileDialogsOpenOverTheMainWindowWhenNoWindowIsActive) {
  // Without a window manager no window ever becomes active; the program's
  // questions and file dialogs still belong to the window the user works in.
  Form1& window = start();
  window.move(availableArea().topLeft());
  QApplication::setActiveWindow(nullptr);
  widgets::QtPrompts prompts;
  QRect question, files;
  whenShown<QMessageBox>([&](QMessageBox& box) {
    question = box.frameGeometry();
    QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
  });
  prompts.showMessage({core::MessageIcon::Question, core::MessageButtons::YesNo, std::nullopt, "Are you sure?"});
  whenShown<QFileDialog>([&](QFileDialog& dialog) {
    files = dialog.frameGeometry();
    dialog.reject();
  });
  core::FileDialogRequest request;
  request.startFolder = dataFolder();
  request.title = "Open";
  prompts.askFileName(request);
  const QPoint centre = window.frameGeometry().center();
  for (const QRect& dialog : {question, files}) {
    ASSERT_TRUE(dialog.isValid());
    EXPECT_LE((dialog.center() - centre).manhattanLength(), 2)
        << dialog.center().x() << "," << dialog.center().y() << " over " << centre.x() << "," << centre.y();
  }
}

TEST_F(DialogsOnScreenTest, WindowsWithoutATitleShowNone) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "only an X server shows the titles";
  Form1& window = startWithPageLink();

  QString settingsTitle, colourTitle, paletteTitle;
  whenUp("frmSettings", [&](QWidget& dialog) {
    settingsTitle = titleShown(dialog);
    clickTab(dialog, 2);
    whenUp("frmHexaColor", [&](QWidget& colourDialog) {
      colourTitle = titleShown(colourDialog);
      whenUp("frmWebColors", [&](QWidget& palette) {
        paletteTitle = titleShown(palette);
        QTest::mouseClick(palette.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
      });
      QTest::mouseClick(colourDialog.findChild<QPushButton*>("cmdChooseColor_1"), Qt::LeftButton);
      QTest::mouseClick(colourDialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdLightbox_color_0"), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
  });
  window.menus().mnuSettings->trigger();
  EXPECT_EQ(settingsTitle, "Velvara  v.1.1.1.  ( pages.vlr )");
  EXPECT_TRUE(colourTitle.trimmed().isEmpty()) << colourTitle.toStdString();
  EXPECT_TRUE(paletteTitle.trimmed().isEmpty()) << paletteTitle.toStdString();

  QString urlDialogTitle = "<not shown>";
  whenUp("frmVerifyLinks", [&](QWidget& checker) {
    auto* list = checker.findChild<QTreeWidget*>("ListView1");
    const QRect linkRow = list->visualItemRect(list->topLevelItem(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, linkRow.center());
    whenUp("frmGetString", [&](QWidget& urlDialog) {
      urlDialogTitle = titleShown(urlDialog);
      QTest::mouseClick(urlDialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(checker.findChild<QPushButton*>("cmdEdit"), Qt::LeftButton);
    QTest::mouseClick(checker.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
  });
  window.menus().mnuLink_verify->trigger();
  EXPECT_TRUE(urlDialogTitle.trimmed().isEmpty()) << urlDialogTitle.toStdString();
}

}  // namespace
}  // namespace velvara::app::testing
