/*
 * Runs the link checker window. fillList makes one row per link row of the project, showing its
 * kind, target and status. The status, kind and image index are kept as data on the first column,
 * so applyCaptions can retranslate every row when a language change is announced. Verify probes
 * the web once when there are URL rows, then walks every row in order. It checks images on disk
 * and other targets through classifyLink, tests web addresses with the verifier under a time
 * limit, and runs the event loop between rows so Stop can end the run. Edit changes a page link
 * through the URL dialog and writes it back into the project.
 */
#include "linkcheck/frmVerifyLinks.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/files/UrlListFormat.h"
#include "core/helpers/Urls.h"
#include "i18n/StringService.h"
#include "linkcheck/Classification.h"
#include "linkcheck/LinkRows.h"
#include "linkcheck/frmGetString.h"
#include "platform/windowing/WindowPlacement.h"
#include "widgets/input/AnyLength.h"
#include "widgets/input/EnterOnButtons.h"

namespace velvara::linkcheck {
namespace {

// Seconds allowed for the probe that decides whether web addresses are tested at all, and then for
// each web address.
constexpr int kProbeLimitSeconds = 5;
constexpr int kUrlLimitSeconds = 3;

// 15 twips to the pixel: 700 and 1800 twips.
constexpr int kKindColumnWidth = 47;
constexpr int kStatusColumnWidth = 120;
// Room for the cell's margins beside its text.
constexpr int kCellPadding = 16;

// Every status is listed so the status column can be made wide enough for the longest status text
// in the current language.
constexpr LinkStatus kAllStatuses[] = {
    LinkStatus::NotVerified,         LinkStatus::NotVerifiedYet,   LinkStatus::Validated,
    LinkStatus::ImageNotFound,       LinkStatus::UrlNotFound,      LinkStatus::LinkNotFound,
    LinkStatus::ExternalNotVerified, LinkStatus::LinkFileNotFound, LinkStatus::RelativeNotVerified,
};

enum Column { kKindColumn = 0, kTargetColumn = 1, kStatusColumn = 2 };
// What a row carries besides its texts, all on its first column.
constexpr int kImageIndexRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kStatusRole = Qt::UserRole + 2;

RowKind kindOf(const QTreeWidgetItem& row) { return static_cast<RowKind>(row.data(kKindColumn, kKindRole).toInt()); }

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Auto-default is off so a focused button does not become the dialog's default; Enter on buttons
// is handled by pressButtonsOnEnter.
QPushButton* makeButton(const char* name, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

frmVerifyLinks::frmVerifyLinks(core::Project& project, core::KeyedCollection<std::string>& urlHistory,
                               i18n::StringService& strings, core::Prompts& prompts, std::string probeUrl, Clock* clock,
                               QWidget* parent)
    : QDialog(parent),
      project_(project),
      urlHistory_(urlHistory),
      strings_(strings),
      probeUrl_(std::move(probeUrl)),
      languageSupport_([this](int langId, const std::string& langName) {
        strings_.setCurrentLanguage(langId, langName);
        applyCaptions();
      }),
      verifier_(clock ? *clock : steadyClock_, [this] { return stopRequested_; }),
      commands_(prompts, strings_),
      listView1_(new QTreeWidget(this)),
      label1_(new QLabel(this)),
      txtBaseUrl_(new QLineEdit(this)),
      cmdVerify_(makeButton("cmdVerify", this)),
      cmdStop_(makeButton("cmdStop", this)),
      cmdEdit_(makeButton("cmdEdit", this)),
      cmdExit_(makeButton("cmdExit", this)) {
  setObjectName(QStringLiteral("frmVerifyLinks"));
  listView1_->setObjectName(QStringLiteral("ListView1"));
  listView1_->setColumnCount(3);
  listView1_->setRootIsDecorated(false);
  listView1_->setUniformRowHeights(true);
  listView1_->setAllColumnsShowFocus(true);
  listView1_->setSelectionMode(QAbstractItemView::SingleSelection);
  listView1_->header()->setStretchLastSection(false);
  // The target column takes the spare width, and the other two keep the widths applyCaptions gives
  // them.
  listView1_->header()->setSectionResizeMode(kTargetColumn, QHeaderView::Stretch);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setBuddy(txtBaseUrl_);
  txtBaseUrl_->setObjectName(QStringLiteral("txtBaseUrl"));
  widgets::takeAnyLength(*txtBaseUrl_);
  cmdStop_->setStyleSheet(QStringLiteral("QPushButton { background-color: #FFFF00; color: black; }"));
  // Stop shows only while a run lasts; setRunning shows and hides it.
  cmdStop_->hide();

  auto* base = new QHBoxLayout;
  base->addWidget(label1_);
  base->addWidget(txtBaseUrl_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdVerify_);
  buttons->addWidget(cmdStop_);
  buttons->addWidget(cmdEdit_);
  buttons->addStretch();
  buttons->addWidget(cmdExit_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(listView1_, 1);
  layout->addLayout(base);
  layout->addLayout(buttons);
  resize(760, 440);

  connect(listView1_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    // A scroll during a run that did not come from showRowBeingChecked is the user's, and the list
    // then stops following the run.
    if (isChecking_ && !scrollingToRow_) followingRun_ = false;
  });
  commands_.connect(cmdVerify_, this, [this] { cmdVerifyClicked(); });
  windowing::openOnOwnersScreen(*this);
  // This only sets the flag. The run sees it after processEvents returns, and a web test sees it
  // through the verifier's callback.
  connect(cmdStop_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
  commands_.connect(cmdEdit_, this, [this] { cmdEditClicked(); });
  commands_.connect(cmdExit_, this, [this] { cmdExitClicked(); });
  // No default button: Enter in the base address starts no run. Enter on a
  // focused button presses it.
  widgets::pressButtonsOnEnter(*this);
  applyCaptions();
}

void frmVerifyLinks::applyCaptions() {
  const auto text = [this](int id) { return qs(strings_.loadMlString(id)); };
  setWindowTitle(text(14));
  listView1_->setAccessibleName(text(14).trimmed());
  const auto caption = [](QPushButton* button, const QString& caption) {
    button->setText(caption);
    button->setAccessibleName(caption);
  };
  caption(cmdEdit_, text(17));
  cmdEdit_->setToolTip(text(18));
  caption(cmdExit_, text(16));
  caption(cmdStop_, text(15));
  caption(cmdVerify_, text(19));
  label1_->setText(text(20));
  txtBaseUrl_->setAccessibleName(text(20));
  listView1_->setHeaderLabels({text(185), text(21), text(186)});
  // The designed widths, unless a text of this language in the list's font
  // needs more.
  const QFontMetrics metrics = listView1_->fontMetrics();
  // The status width is the largest of the designed width, the header's own hint and each status
  // text plus padding; a widest text of 130 pixels gives 146.
  int statusWidth = std::max(kStatusColumnWidth, listView1_->header()->sectionSizeHint(kStatusColumn));
  for (LinkStatus status : kAllStatuses) {
    statusWidth = std::max(statusWidth, metrics.horizontalAdvance(qs(statusText(strings_, status))) + kCellPadding);
  }
  listView1_->setColumnWidth(kStatusColumn, statusWidth);
  // The kind column fits this language's image caption as well as the fixed text url.
  const int kindWidth = std::max({kKindColumnWidth, listView1_->header()->sectionSizeHint(kKindColumn),
                                  metrics.horizontalAdvance(text(187)) + kCellPadding,
                                  metrics.horizontalAdvance(QStringLiteral("url")) + kCellPadding});
  listView1_->setColumnWidth(kKindColumn, kindWidth);
  // Rows already shown are retranslated: image rows get string 187 as their kind, and every row's
  // status is rebuilt from the value stored on it. URL rows keep their fixed text.
  for (int i = 0; i < listView1_->topLevelItemCount(); ++i) {
    QTreeWidgetItem& row = *listView1_->topLevelItem(i);
    if (kindOf(row) == RowKind::Image) row.setText(kKindColumn, text(187));
    setStatus(row, static_cast<LinkStatus>(row.data(kKindColumn, kStatusRole).toInt()));
  }
}

void frmVerifyLinks::doModal() {
  fillList();
  exec();
}

void frmVerifyLinks::fillList() {
  // Updates are held off and all rows are added in one call, so a long project list is drawn once.
  listView1_->setUpdatesEnabled(false);
  listView1_->clear();
  // Recounted on each fill; Verify skips the web probe when the count is zero.
  urlRowCount_ = 0;
  const QString imageKind = qs(strings_.loadMlString(187));
  QList<QTreeWidgetItem*> items;
  for (const LinkRow& link : collectLinkRows(project_)) {
    auto* row = new QTreeWidgetItem;
    row->setText(kKindColumn, link.kind == RowKind::Image ? imageKind : QStringLiteral("url"));
    row->setText(kTargetColumn, qs(link.target));
    // The image index tells Edit where the link lives in the project: -1 for the home address,
    // otherwise an image.
    row->setData(kKindColumn, kImageIndexRole, link.imageIndex);
    row->setData(kKindColumn, kKindRole, static_cast<int>(link.kind));
    setStatus(*row, LinkStatus::NotVerified);
    if (link.kind == RowKind::Url) ++urlRowCount_;
    items.append(row);
  }
  listView1_->addTopLevelItems(items);
  listView1_->setUpdatesEnabled(true);
  // The field shows the project's base address normalized; Verify stores it back with backslashes
  // turned into slashes.
  txtBaseUrl_->setText(qs(core::normalizeUrl(project_.settings.baseUrl)));
}

bool frmVerifyLinks::verifyUrl(const std::string& sURL_to_verify, int timerLimit) {
  return verifier_.verifyUrl(sURL_to_verify, timerLimit);
}

void frmVerifyLinks::setStatus(QTreeWidgetItem& row, LinkStatus status) {
  // The status is kept as a number on the row, so applyCaptions can show it again in another
  // language.
  row.setData(kKindColumn, kStatusRole, static_cast<int>(status));
  row.setText(kStatusColumn, qs(statusText(strings_, status)));
}

void frmVerifyLinks::setRunning(bool running) {
  // The keys that started the run stop it: Stop takes Verify links' place
  // and its focus while the run lasts, and gives it back at the end. Without
  // that the focus went on to the list, and after Stop to Edit url..., where
  // the next Enter did something else.
  QPushButton* keys = running ? cmdStop_ : cmdVerify_;
  // Focus is read before anything changes, because disabling Verify would move the focus off it
  // first.
  const bool keysOnRun = cmdVerify_->hasFocus() || cmdStop_->hasFocus();
  // Stop is shown before Verify is disabled, and at the end Verify is enabled before Stop is
  // hidden, so the focus has the other button to go to.
  if (running) cmdStop_->show();
  cmdVerify_->setEnabled(!running);
  if (keysOnRun) keys->setFocus(Qt::OtherFocusReason);
  cmdEdit_->setEnabled(!running);
  cmdExit_->setEnabled(!running);
  isChecking_ = running;
  cmdStop_->setVisible(running);
}

void frmVerifyLinks::cmdVerifyClicked() {
  std::string base = txtBaseUrl_->text().toStdString();
  std::replace(base.begin(), base.end(), '\\', '/');
  project_.settings.baseUrl = base;
  txtBaseUrl_->setText(qs(base));

  setRunning(true);
  // The flag is cleared after the buttons switch, so a Stop from an earlier run does not end this
  // one.
  stopRequested_ = false;
  // With no URL rows the probe is skipped and no web test is made. When the probe fails, web rows
  // stay not verified yet.
  const bool webReachable = urlRowCount_ > 0 && verifier_.verifyUrl(probeUrl_, kProbeLimitSeconds);
  const int count = listView1_->topLevelItemCount();
  // Every row is marked not verified yet first, so rows a Stop leaves unchecked keep that status.
  for (int i = 0; i < count; ++i) setStatus(*listView1_->topLevelItem(i), LinkStatus::NotVerifiedYet);
  followingRun_ = true;
  for (int i = 0; i < count; ++i) {
    showRowBeingChecked(*listView1_->topLevelItem(i));
    checkRow(*listView1_->topLevelItem(i), webReachable);
    // The row's new status shows before the next one is tested.
    QCoreApplication::processEvents();
    // Stop ends the run after the row under test; if Stop cut that row's web test short, the row
    // stays not verified yet.
    if (stopRequested_) break;
  }
  setRunning(false);
}

void frmVerifyLinks::showRowBeingChecked(QTreeWidgetItem& row) {
  if (!followingRun_) return;
  // Nothing scrolls once the user has taken over the list, or while the row is already fully in
  // view.
  if (listView1_->viewport()->rect().contains(listView1_->visualItemRect(&row))) return;
  // A page at a time: the list scrolls once the run leaves the rows shown.
  scrollingToRow_ = true;
  listView1_->scrollToItem(&row, QAbstractItemView::PositionAtTop);
  scrollingToRow_ = false;
}

void frmVerifyLinks::checkRow(QTreeWidgetItem& row, bool webReachable) {
  const std::string target = row.text(kTargetColumn).toStdString();
  // Images are judged only by whether the file exists.
  if (kindOf(row) == RowKind::Image) {
    setStatus(row, checkImageFile(target));
    return;
  }
  const LinkVerdict verdict = classifyLink(target, project_.settings.baseUrl);
  // Without a web address the classification is final and nothing goes to the network.
  if (!verdict.webAddress) {
    setStatus(row, verdict.status);
    return;
  }
  // When the probe failed, web addresses keep the not verified yet status rather than being marked
  // missing.
  if (!webReachable) return;
  const bool reached = verifier_.verifyUrl(*verdict.webAddress, kUrlLimitSeconds);
  // A test that Stop cut short says nothing about the address.
  if (stopRequested_) return;
  setStatus(row, reached ? LinkStatus::Validated : LinkStatus::UrlNotFound);
}

void frmVerifyLinks::cmdEditClicked() {
  const QList<QTreeWidgetItem*> selected = listView1_->selectedItems();
  if (selected.isEmpty()) return;
  QTreeWidgetItem& row = *selected.front();
  std::string address = row.text(kTargetColumn).toStdString();
  // Only URL rows whose target is a page can be edited; for any other row the click does nothing.
  if (kindOf(row) != RowKind::Url || !core::isHtmlFile(address)) return;

  frmGetString dialog(urlHistory_, strings_, this);
  // Cancel or a blank entry changes nothing.
  if (!dialog.bDoModal(address, {})) return;
  const int imageIndex = row.data(kKindColumn, kImageIndexRole).toInt();
  // The stored index says where the link lives: -1 is the project's home address, and an index
  // within the images is that image's link. Any other index changes only the row.
  if (imageIndex == -1) {
    project_.settings.homeUrl = core::normalizeUrl(address);
  } else if (imageIndex >= 0 && imageIndex < project_.images.count()) {
    project_.images.item(imageIndex).linkUrl = core::normalizeUrl(address);
  }
  core::rememberUrl(urlHistory_, address);
  // The row shows the entry as the dialog returned it and must be verified again.
  row.setText(kTargetColumn, qs(address));
  setStatus(row, LinkStatus::NotVerified);
}

void frmVerifyLinks::cmdExitClicked() {
  // The base is stored as typed, without the slash change Verify makes.
  project_.settings.baseUrl = txtBaseUrl_->text().toStdString();
  accept();
}

// Closing would unload what the running command works on.
void frmVerifyLinks::closeEvent(QCloseEvent* event) {
  // A close is refused while a run or a gated command is under way.
  if (isChecking_ || commands_.running()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void frmVerifyLinks::reject() {
  // Escape and other rejects are dropped under the same condition as closing.
  if (!isChecking_ && !commands_.running()) QDialog::reject();
}

}  // namespace velvara::linkcheck
