/*
 * Asks for one web address in a modal dialog whose editable combo box offers the kept address
 * history. bDoModal fills the box with the normalized starting value and runs the dialog. Only
 * when OK was pressed and the trimmed entry is not blank does it hand the entry back and remember
 * it in the history. The Cancel caption and the box's tooltip come from the string service and are
 * set again whenever a language change is announced.
 */
#include "linkcheck/frmGetString.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/files/UrlListFormat.h"
#include "core/helpers/Blanks.h"
#include "core/helpers/Urls.h"
#include "i18n/StringService.h"
#include "platform/windowing/WindowPlacement.h"
#include "platform/windowing/WindowTitle.h"
#include "widgets/access/AccessibleNames.h"
#include "widgets/address/AddressCombo.h"

namespace velvara::linkcheck {

frmGetString::frmGetString(core::KeyedCollection<std::string>& urlHistory, i18n::StringService& strings,
                           QWidget* parent)
    : QDialog(parent),
      urlHistory_(urlHistory),
      strings_(strings),
      languageSupport_([this](int langId, const std::string& langName) {
        // A language announcement makes that language current and re-reads the translated
        // captions.
        strings_.setCurrentLanguage(langId, langName);
        applyCaptions();
      }),
      comboURL_(new widgets::AddressCombo(this)),
      cmdOK_(new QPushButton(QStringLiteral("OK"), this)),
      cmdCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("frmGetString"));
  comboURL_->setObjectName(QStringLiteral("comboURL"));
  comboURL_->setMinimumContentsLength(48);
  // Room for 48 characters where the screen has it, giving way to 16 on a
  // small one.
  comboURL_->setMinimumWidth(comboURL_->minimumSizeHint().width() / 3);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setAccessibleName(QStringLiteral("OK"));
  // Enter in the box presses OK.
  cmdOK_->setDefault(true);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(comboURL_);
  layout->addLayout(buttons);

  connect(cmdOK_, &QPushButton::clicked, this, &frmGetString::cmdOKClicked);
  // The dialog has no title.
  windowing::setShownTitle(*this, QString());
  windowing::openOnOwnersScreen(*this);
  // Cancel leaves answered_ false, so bDoModal returns false.
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
  applyCaptions();
}

void frmGetString::applyCaptions() {
  const QString cancel = QString::fromStdString(strings_.loadMlString(150));
  cmdCancel_->setText(cancel);
  cmdCancel_->setAccessibleName(cancel);
  const QString tooltip = QString::fromStdString(strings_.loadMlString(262));
  comboURL_->setToolTip(tooltip);
  widgets::setComboBoxName(*comboURL_, tooltip);
}

bool frmGetString::bDoModal(std::string& sValue, const std::string&) {
  comboURL_->offer(urlHistory_);
  comboURL_->setEditText(QString::fromStdString(core::normalizeUrl(sValue)));
  enteredUrl_ = sValue;
  // Reset on each call, so an OK from an earlier showing counts for nothing.
  answered_ = false;
  exec();
  // When the dialog was cancelled or closed, sValue is left as it was passed in.
  if (!answered_) return false;
  sValue = std::string(core::trimBlanks(enteredUrl_));
  // A blank entry returns false, but sValue has already been set to the empty text.
  if (sValue.empty()) return false;
  core::rememberUrl(urlHistory_, sValue);
  return true;
}

void frmGetString::cmdOKClicked() {
  answered_ = true;
  // The text is normalized when OK is pressed; bDoModal trims it afterwards.
  enteredUrl_ = core::normalizeUrl(comboURL_->currentText().toStdString());
  accept();
}

}  // namespace velvara::linkcheck
