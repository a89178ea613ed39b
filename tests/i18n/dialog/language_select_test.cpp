// The language dialog at start-up and from the settings dialog: which
// language the program starts in, when the dialog shows, and what it stores.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "i18n/dialog/LanguageSelect.h"
#include "platform/registry/Store.h"
#include "tests/support/TempDir.h"
#include "tests/support/qt/Keyboard.h"
#include "tests/support/qt/Screenshots.h"

namespace velvara::i18n {
namespace {

// Application name under which every test reads and writes its "MultiLang" settings.
constexpr const char* kApplication = "velvara";

// Each test gets its own temporary registry file, so stored settings never leak between tests;
// showings_ counts how often whenShown found the dialog.
class LanguageSelectTest : public ::testing::Test {
 protected:
  // Builds a fresh AppSettings over the same registry file on every call, so a value written
  // through one instance is read back through another, as at a later start.
  registry::AppSettings settings() const { return registry::AppSettings(registry::Store(dir_.file("registry"))); }
  std::string stored(const char* key) const { return settings().getSetting(kApplication, "MultiLang", key, "<none>"); }
  void store(const char* key, const char* value) const {
    settings().saveSetting(kApplication, "MultiLang", key, value);
  }

  // Runs act on the dialog once it is shown modally; counts the showings.
  void whenShown(std::function<void(LanguageSelect&)> act) {
    // Parented to owner_, so the timer is deleted with the fixture even when the dialog never
    // shows and it keeps polling.
    auto* timer = new QTimer(&owner_);
    timer->setInterval(10);
    // Polls because showing the dialog modally blocks the caller; the callback then runs inside
    // the dialog's own event loop.
    QObject::connect(timer, &QTimer::timeout, [this, timer, act] {
      auto* dialog = qobject_cast<LanguageSelect*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      // Stopped before act, so a dialog still open after act is counted and acted on once only.
      timer->stop();
      ++showings_;
      act(*dialog);
    });
    timer->start();
  }

  // A missing or renamed child dereferences null here and crashes the test rather than failing it.
  static QListWidget& list(LanguageSelect& dialog) { return *dialog.findChild<QListWidget*>("LanguageList"); }
  static QCheckBox& checkBox(LanguageSelect& dialog) { return *dialog.findChild<QCheckBox*>("chkShowOnStartup"); }
  static void pressOk(LanguageSelect& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>("OkButton"), Qt::LeftButton);
  }

  testing::TempDir dir_;
  QObject owner_;
  int showings_ = 0;
  StringService strings_;
};

TEST_F(LanguageSelectTest, FirstStartShowsTheDialogOnEnglishAndStoresTheChoice) {
  whenShown([](LanguageSelect& dialog) {
    EXPECT_EQ(list(dialog).count(), 2);
    EXPECT_EQ(list(dialog).item(0)->text(), "English");
    EXPECT_EQ(list(dialog).item(1)->text(), "Deutsch");
    EXPECT_EQ(list(dialog).currentRow(), 0);
    EXPECT_TRUE(checkBox(dialog).isChecked());
    EXPECT_EQ(dialog.windowTitle(), "Select Language");
    velvara::testing::saveScreenshot(dialog, "language_select");
    pressOk(dialog);
  });
  LanguageSelect(strings_, kApplication, settings()).showDialog(true);
  // One showing proves showDialog(true) put the dialog up and waited for OK.
  EXPECT_EQ(showings_, 1);
  EXPECT_EQ(strings_.currentLangId(), kEnglishUk);
  EXPECT_EQ(stored("LangId"), "2057");
  EXPECT_EQ(stored("LangName"), "English (United Kingdom)");
  // "-1" records the ticked "show on startup" box; "0" records it cleared.
  EXPECT_EQ(stored("ShowDialog"), "-1");
}

TEST_F(LanguageSelectTest, StoredGermanWithoutAskingStartsGermanSilentlyAndWritesNothing) {
  store("LangId", "1031");
  store("ShowDialog", "0");
  // setHandler replaces the handler given at construction, so only the second lambda records the
  // announced id.
  mlruntime::LanguageSupport listener([](int, const std::string&) {});
  int announced = 0;
  listener.setHandler([&](int langId, const std::string&) { announced = langId; });
  LanguageSelect(strings_, kApplication, settings()).showDialog(true);
  EXPECT_EQ(showings_, 0);
  EXPECT_EQ(strings_.currentLangId(), kGermanDe);
  EXPECT_EQ(announced, kGermanDe);
  // The silent start only reads: LangName, never written, stays absent.
  EXPECT_EQ(stored("LangName"), "<none>");
  EXPECT_EQ(stored("LangId"), "1031");
}

TEST_F(LanguageSelectTest, UnsupportedOrDamagedStoredLanguageStartsEnglishWithTheEnglishRow) {
  // "1033" is a well-formed id the list lacks, "abc" is no number; both fall back to English, even
  // though German is the running language.
  for (const char* langId : {"1033", "abc"}) {
    SCOPED_TRACE(langId);
    strings_.setCurrentLanguage(kGermanDe);
    store("LangId", langId);
    whenShown([](LanguageSelect& dialog) {
      EXPECT_EQ(list(dialog).currentRow(), 0);
      pressOk(dialog);
    });
    LanguageSelect(strings_, kApplication, settings()).showDialog(true);
    EXPECT_EQ(strings_.currentLangId(), kEnglishUk);
    // The fallback is stored, replacing the unusable value.
    EXPECT_EQ(stored("LangId"), "2057");
  }
}

TEST_F(LanguageSelectTest, ChoosingGermanAndClearingTheBoxAnnouncesAndStoresIt) {
  std::vector<int> announced;
  mlruntime::LanguageSupport listener([&](int langId, const std::string&) { announced.push_back(langId); });
  // By the keyboard alone, Tab going as the dialog reads.
  whenShown([](LanguageSelect& dialog) {
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_EQ(velvara::testing::focusedControl(), "LanguageList");
    // Down moves the current row from English to German.
    velvara::testing::press(Qt::Key_Down);
    // The expected names show the cycle check box, OK, list; the next Tab reaches the box, Space
    // clears it, the next Tab reaches OK and Return presses it.
    EXPECT_EQ(velvara::testing::tabOrder(3),
              (std::vector<std::string>{"chkShowOnStartup", "OkButton", "LanguageList"}));
    velvara::testing::tabOrder(1);
    velvara::testing::press(Qt::Key_Space);
    velvara::testing::tabOrder(1);
    velvara::testing::press(Qt::Key_Return);
  });
  LanguageSelect(strings_, kApplication, settings()).selectLang();
  EXPECT_EQ(strings_.currentLangId(), kGermanDe);
  EXPECT_EQ(announced, (std::vector<int>{kEnglishUk, kGermanDe}));
  EXPECT_EQ(stored("LangId"), "1031");
  EXPECT_EQ(stored("LangName"), "German (Germany)");
  EXPECT_EQ(stored("ShowDialog"), "0");
  // The next start asks no more.
  LanguageSelect(strings_, kApplication, settings()).showDialog(true);
  // Still one showing: the stored ShowDialog "0" made showDialog(true) skip the dialog.
  EXPECT_EQ(showings_, 1);
}

// A screen reader selects a row without making it the list's current row;
// OK takes the selected row all the same.
TEST_F(LanguageSelectTest, ARowSelectedByAScreenReaderIsTheChoice) {
  whenShown([](LanguageSelect& dialog) {
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(&list(dialog));
    QAccessibleInterface* german = nullptr;
    for (int i = 0; i < rows->childCount(); ++i) {
      if (rows->child(i)->text(QAccessible::Name) == "Deutsch") german = rows->child(i);
    }
    ASSERT_NE(german, nullptr);
    // The toggle action selects the Deutsch item while the list's current row stays on English.
    german->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(list(dialog).item(1)->isSelected());
    pressOk(dialog);
    // Closes the dialog if OK did not end it, so selectLang cannot wait forever on a failing run.
    if (QApplication::activeModalWidget() == &dialog) dialog.close();
  });
  LanguageSelect(strings_, kApplication, settings()).selectLang();
  EXPECT_EQ(strings_.currentLangId(), kGermanDe);
  EXPECT_EQ(stored("LangId"), "1031");
}

TEST_F(LanguageSelectTest, ClosingByTheCloseBoxWritesTheCurrentChoiceBackUnchanged) {
  store("LangId", "1031");
  store("ShowDialog", "-1");
  whenShown([](LanguageSelect& dialog) {
    QListWidget& rows = list(dialog);
    // English is clicked but never confirmed with OK.
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualItemRect(rows.item(0)).center());
    dialog.close();
  });
  LanguageSelect(strings_, kApplication, settings()).selectLang();
  // Closing keeps the language in use, not the clicked row, and writes it back with its name.
  EXPECT_EQ(strings_.currentLangId(), kGermanDe);
  EXPECT_EQ(stored("LangId"), "1031");
  EXPECT_EQ(stored("LangName"), "German (Germany)");
  // ShowDialog stays "-1" because the box was left ticked.
  EXPECT_EQ(stored("ShowDialog"), "-1");
}

}  // namespace
}  // namespace velvara::i18n
