/*
 * Lets the user choose the program's language from the supported ones and keeps that choice in the
 * application's settings. showDialog and selectLang both first apply the stored choice: they read
 * the language id, its name and the ask-at-start flag, make that language current, announce it and
 * fill the list. showAndStore then runs the dialog modally and writes all three values back. OK
 * and a double-click both go through takeChoice, which makes the selected language current and
 * closes the dialog.
 */
#include "i18n/dialog/LanguageSelect.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <charconv>
#include <optional>

#include "platform/windowing/WindowPlacement.h"

namespace velvara::i18n {

namespace {

// All three keys, LangId, LangName and ShowDialog, are read and written under this section.
constexpr const char* kSection = "MultiLang";

// The stored text as a number; nothing when it is not one. Surrounding
// blanks are allowed, as a hand-edited value may carry them.
std::optional<long> numberOf(const std::string& text) {
  // Only spaces are trimmed, so a tab, a leading '+' or any trailing character makes the text no
  // number; empty or all-space text gives nothing here.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(' ');
  long value = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // The whole trimmed span must parse: " -1 " gives -1, "12x" stops before the x and gives
  // nothing, and a value beyond long's range gives nothing too.
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

LanguageSelect::LanguageSelect(StringService& strings, std::string application, registry::AppSettings settings,
                               QWidget* parent)
    : QDialog(parent),
      strings_(strings),
      application_(std::move(application)),
      settings_(std::move(settings)),
      languageSupport_(std::make_unique<mlruntime::LanguageSupport>()),
      languageList_(new QListWidget(this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)),
      chkShowOnStartup_(new QCheckBox(QStringLiteral("Show this dialog when the program starts"), this)) {
  setObjectName(QStringLiteral("LanguageSelect"));
  setWindowTitle(QStringLiteral("Select Language"));
  languageList_->setObjectName(QStringLiteral("LanguageList"));
  languageList_->setAccessibleName(QStringLiteral("Select Language"));
  languageList_->setSelectionMode(QAbstractItemView::SingleSelection);
  okButton_->setObjectName(QStringLiteral("OkButton"));
  okButton_->setAccessibleName(okButton_->text());
  // Enter anywhere in the dialog presses OK, which runs takeChoice.
  okButton_->setDefault(true);
  chkShowOnStartup_->setObjectName(QStringLiteral("chkShowOnStartup"));
  chkShowOnStartup_->setAccessibleName(chkShowOnStartup_->text());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(languageList_);
  layout->addWidget(chkShowOnStartup_);
  layout->addWidget(okButton_, 0, Qt::AlignRight);
  // Tab goes as the dialog reads: the list, the check box below it, OK.
  QWidget::setTabOrder(languageList_, chkShowOnStartup_);
  QWidget::setTabOrder(chkShowOnStartup_, okButton_);
  resize(320, 200);

  // The dialog's own captions are fixed; it follows announcements only to
  // keep the current language in step.
  languageSupport_->setHandler(
      [this](int langId, const std::string& langName) { strings_.setCurrentLanguage(langId, langName); });
  // OK and a double-click on a row reach the same slot, so both need a selected row.
  connect(okButton_, &QPushButton::clicked, this, &LanguageSelect::takeChoice);
  windowing::openOnOwnersScreen(*this);
  connect(languageList_, &QListWidget::itemDoubleClicked, this, &LanguageSelect::takeChoice);
}

LanguageSelect::~LanguageSelect() = default;

std::string LanguageSelect::stored(const char* key, const char* defaultValue) const {
  // Every read goes to this application's section, and defaultValue is handed to the settings
  // service for a key it lacks.
  return settings_.getSetting(application_, kSection, key, defaultValue);
}

void LanguageSelect::applyStoredChoice() {
  // An absent LangId reads as the text 2057, and a stored value that is no number becomes 0.
  const long langId = numberOf(stored("LangId", "2057")).value_or(0);
  const std::string langName = stored("LangName", "");
  strings_.setCurrentLanguage(static_cast<int>(langId), langName);
  // A new language support object takes the constructor's place, and its handler makes the
  // announced language current.
  languageSupport_ = std::make_unique<mlruntime::LanguageSupport>(
      [this](int id, const std::string& name) { strings_.setCurrentLanguage(id, name); });
  languageSupport_->raiseLanguageChanged(static_cast<int>(langId), langName);
  // Only a stored 0 turns the question off. "-1", any other number, a missing key or text that is
  // no number all leave askAtStart_ true.
  askAtStart_ = numberOf(stored("ShowDialog", "-1")).value_or(-1) != 0;
  // This runs after the language is made current, so the list marks that language's row.
  fillList();
}

void LanguageSelect::fillList() {
  // The list is cleared first because every showDialog or selectLang call fills it again.
  languageList_->clear();
  for (const int langId : StringService::getSupportedLanguages()) {
    auto* row = new QListWidgetItem(QString::fromStdString(StringService::getNativeLanguageName(langId)));
    // The id rides on the row for takeChoice to read back.
    row->setData(Qt::UserRole, langId);
    languageList_->addItem(row);
    // In single selection, making the row current also selects it, so OK without a click keeps the
    // current language.
    if (langId == strings_.currentLangId()) languageList_->setCurrentItem(row);
  }
  chkShowOnStartup_->setChecked(askAtStart_);
}

void LanguageSelect::takeChoice() {
  // The selected row, not the current one: a screen reader selects a row
  // without moving the list's current row to it.
  const QList<QListWidgetItem*> selected = languageList_->selectedItems();
  // With no row selected the click does nothing and the dialog stays open.
  if (selected.isEmpty()) return;
  const QListWidgetItem* row = selected.front();
  // The check box is read only here, so closing without OK leaves askAtStart_ at its stored value.
  askAtStart_ = chkShowOnStartup_->isChecked();
  const int langId = row->data(Qt::UserRole).toInt();
  strings_.setCurrentLanguage(langId);
  // This announces the id the service settled on, with that id's display name, rather than the
  // row's raw value.
  languageSupport_->raiseLanguageChanged(strings_.currentLangId(),
                                         StringService::languageDisplayName(strings_.currentLangId()));
  accept();
}

void LanguageSelect::showAndStore() {
  // The dialog's result is not looked at: the current language and the flag are stored whether it
  // was accepted or closed.
  exec();
  const int langId = strings_.currentLangId();
  settings_.saveSetting(application_, kSection, "LangId", std::to_string(langId));
  settings_.saveSetting(application_, kSection, "LangName", StringService::languageDisplayName(langId));
  // The flag is written as -1 or 0, values applyStoredChoice reads back as true and false.
  settings_.saveSetting(application_, kSection, "ShowDialog", askAtStart_ ? "-1" : "0");
}

void LanguageSelect::showDialog(bool isStartup) {
  applyStoredChoice();
  // At startup the dialog shows only when askAtStart_ is set; a call at any other time always
  // shows it.
  if (askAtStart_ || !isStartup) showAndStore();
}

void LanguageSelect::selectLang() {
  applyStoredChoice();
  showAndStore();
}

}  // namespace velvara::i18n
