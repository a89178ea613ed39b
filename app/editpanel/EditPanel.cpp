/*
 * Builds the image-details frame: a file-name field and an auto-update box on top, and an inner
 * frame with title, tooltip, link box, link text, the two open-mode options and Previous and Next.
 * The inner widgets are enabled only when exactly one image is selected and auto-update is
 * checked. showImageDetails clears the widgets and refills them from an image. commitImageDetails
 * writes them back, normalizing the link and adding it to the shared address history. stepImage
 * stores before it moves the selection, so edits stay with the image they were typed for. The
 * selection source must be set first: stepImage, the button handlers and the Links commands use it
 * without a check.
 */
#include "app/editpanel/EditPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/helpers/Blanks.h"
#include "core/helpers/Urls.h"
#include "i18n/AddedStrings.h"
#include "widgets/access/AccessibleNames.h"
#include "widgets/address/AddressCombo.h"
#include "widgets/input/AnyLength.h"

namespace velvara::app {
namespace {

// Conversions between std::string and QString at the widget boundary.
QString qs(const std::string& text) { return QString::fromStdString(text); }
std::string ss(const QString& text) { return text.toStdString(); }

// Sets the Qt object name and returns the same pointer, so a widget is created and named in one
// expression.
template <typename W>
W* named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

EditPanel::EditPanel(core::Project& project, core::KeyedCollection<std::string>& urlHistory,
                     const i18n::StringService& strings, core::Prompts& prompts, widgets::CommandGate& commands,
                     QWidget* parent)
    : QFrame(parent), project_(project), urlHistory_(urlHistory), strings_(strings), prompts_(prompts) {
  setObjectName("frmImageDescription");
  setFrameShape(QFrame::StyledPanel);
  // Fixed at the designed size; growToCaptions may only enlarge it.
  setFixedSize(kWidth, kHeight);

  chkAutoUpdate_ = named(new QCheckBox(this), "chkAutoUpdate");
  // Auto-update starts checked, so at first the selection alone decides whether the fields can be
  // edited.
  chkAutoUpdate_->setChecked(true);
  frmImDesc_ = named(new QFrame(this), "frmImDesc");
  for (int i = 0; i < 4; ++i) {
    // Field 0 (the file name) sits in the panel's own top row; fields 1 to 3 sit in the inner
    // frame, which is enabled and disabled as a whole.
    QWidget* owner = i == 0 ? static_cast<QWidget*>(this) : frmImDesc_;
    txtPhotos_[i] = named(new QLineEdit(owner), QString("txtPhotos_%1").arg(i));
    widgets::takeAnyLength(*txtPhotos_[i]);
    txtPhotos_[i]->setEnabled(false);
  }
  for (int i = 0; i < 5; ++i) {
    // Label 0 belongs to the top row and labels 1 to 4 to the inner frame, in the same way.
    QWidget* owner = i == 0 ? static_cast<QWidget*>(this) : frmImDesc_;
    lblPhotos_[i] = named(new QLabel(owner), QString("lblPhotos_%1").arg(i));
  }
  comboURL_ = named(new widgets::AddressCombo(frmImDesc_), "comboURL");
  // The group makes the two open-mode options exclusive; the panel owns it.
  auto* openGroup = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    opUrlOpen_[i] = named(new QRadioButton(frmImDesc_), QString("opUrlOpen_%1").arg(i));
    openGroup->addButton(opUrlOpen_[i]);
    cmdUpdateItem_[i] = named(new QPushButton(frmImDesc_), QString("cmdUpdateItem_%1").arg(i));
    cmdUpdateItem_[i]->setEnabled(false);
  }
  opUrlOpen_[0]->setChecked(true);

  auto* inner = new QGridLayout(frmImDesc_);
  inner->setContentsMargins(0, 0, 0, 0);
  inner->setVerticalSpacing(2);
  // Labels 1 to 3 take rows 0 to 2 beside the title, the tooltip and the link box; label 4 with
  // the link text takes row 3, and the options with the buttons take rows 4 and 5.
  for (int row = 0; row < 3; ++row) inner->addWidget(lblPhotos_[row + 1], row, 0);
  inner->addWidget(txtPhotos_[1], 0, 1, 1, 2);
  inner->addWidget(txtPhotos_[2], 1, 1, 1, 2);
  inner->addWidget(comboURL_, 2, 1, 1, 2);
  inner->addWidget(lblPhotos_[4], 3, 0);
  inner->addWidget(txtPhotos_[3], 3, 1, 1, 2);
  inner->addWidget(opUrlOpen_[0], 4, 0, 1, 2);
  inner->addWidget(opUrlOpen_[1], 5, 0, 1, 2);
  inner->addWidget(cmdUpdateItem_[0], 4, 2);
  inner->addWidget(cmdUpdateItem_[1], 5, 2);
  inner->setColumnStretch(1, 1);

  auto* outer = new QGridLayout(this);
  outer->setContentsMargins(6, 4, 6, 4);
  outer->setVerticalSpacing(2);
  outer->addWidget(lblPhotos_[0], 0, 0);
  outer->addWidget(txtPhotos_[0], 0, 1);
  outer->addWidget(chkAutoUpdate_, 0, 2);
  outer->addWidget(frmImDesc_, 1, 0, 1, 3);
  outer->setColumnStretch(1, 1);
  // The first column of both grids holds the labels; keep them aligned.
  outer->setColumnMinimumWidth(0, 60);
  inner->setColumnMinimumWidth(0, 60);

  for (int field = 1; field <= 3; ++field)
    connect(txtPhotos_[field], &QLineEdit::returnPressed, this, [this, field] { moveFocusOnEnter(field); });
  for (int i = 0; i < 2; ++i) {
    commands.connect(cmdUpdateItem_[i], this, [this, i] {
      // Button 0 steps back and button 1 forward; after the step, focus returns to the title
      // field.
      if (project_.images.empty() || selection_->selectedCount() != 1) return;
      stepImage(i != 0);
      txtPhotos_[1]->setFocus();
    });
  }
  // clicked fires on the user's click, not on setChecked, so refilling the panel never triggers
  // it.
  connect(chkAutoUpdate_, &QCheckBox::clicked, this, [this] {
    // Refills from the image without storing first: what was typed is dropped.
    if (selection_->selectedCount() == 1) showImageDetails(selection_->firstSelected());
  });
  applyLanguage();
  showImageDetails(-1);
}

bool EditPanel::editable() const {
  // False when no selection source is set.
  return selection_ && selection_->selectedCount() == 1 && chkAutoUpdate_->isChecked();
}

void EditPanel::commitImageDetails() {
  if (project_.images.empty() || !editable()) return;
  std::int32_t index = selection_->firstSelected();
  // A selected index outside the list stores nothing.
  if (index < 0 || index >= project_.images.count()) return;
  core::ImageItem& image = project_.images.item(index);
  image.openInSameWindow = opUrlOpen_[1]->isChecked();
  image.title = ss(txtPhotos_[1]->text());
  image.tooltip = ss(txtPhotos_[2]->text());
  image.linkText = ss(txtPhotos_[3]->text());
  // The link is stored in normalized form, and remembered in that same form.
  image.linkUrl = core::normalizeUrl(ss(comboURL_->currentText()));
  rememberUrl(image.linkUrl);
  // Tells the selection source that titles changed after the image was updated.
  selection_->titlesChanged();
}

void EditPanel::rememberUrl(const std::string& url) {
  // Blank addresses and ones already in the history, compared exactly as keys, are not added
  // again.
  if (core::trimBlanks(url).empty() || urlHistory_.contains(url)) return;
  urlHistory_.add(url, url);
  comboURL_->addItem(qs(url));
}

void EditPanel::showImageDetails(std::int32_t index) {
  // Counts 0 when no selection source is set yet.
  const std::int32_t selected = selection_ ? selection_->selectedCount() : 0;
  const bool canEdit = editable();
  frmImDesc_->setEnabled(canEdit);
  // The file-name field is never editable; it only shows a path or a selection count.
  txtPhotos_[0]->setEnabled(false);
  txtPhotos_[0]->clear();
  for (int i = 1; i < 4; ++i) {
    txtPhotos_[i]->setEnabled(canEdit);
    txtPhotos_[i]->clear();
  }
  for (QLabel* label : lblPhotos_) label->setEnabled(canEdit);
  comboURL_->setEnabled(canEdit);
  // No index and empty text, so the box does not keep the previous image's link.
  comboURL_->setCurrentIndex(-1);
  comboURL_->setEditText(QString());
  for (int i = 0; i < 2; ++i) {
    opUrlOpen_[i]->setEnabled(canEdit);
    cmdUpdateItem_[i]->setEnabled(canEdit);
  }
  chkAutoUpdate_->setEnabled(true);
  setOpenModeCaptions();

  if (selected == 1 && index >= 0 && index < project_.images.count()) {
    const core::ImageItem& image = project_.images.item(index);
    txtPhotos_[0]->setText(qs(image.sourcePath));
    txtPhotos_[1]->setText(qs(image.title));
    txtPhotos_[2]->setText(qs(image.tooltip));
    txtPhotos_[3]->setText(qs(image.linkText));
    int entry = comboURL_->findText(qs(image.linkUrl), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (entry >= 0) {
      comboURL_->setCurrentIndex(entry);
    } else {
      // A link that is no entry of the list (one set by the link checker, or
      // differing in case from a remembered one) is still shown, so that the
      // next store does not overwrite it with an empty link.
      comboURL_->setEditText(qs(image.linkUrl));
    }
    // Option 1 means the link opens in the same window, matching what commitImageDetails stores.
    opUrlOpen_[image.openInSameWindow ? 1 : 0]->setChecked(true);
  } else if (selected > 1) {
    // With 3 images selected, the field shows "3 images selected" with the default string.
    txtPhotos_[0]->setText(QString::number(selected) + qs(strings_.loadMlString(175, " images selected")));
  }
}

void EditPanel::setOpenModeCaptions() {
  opUrlOpen_[0]->setText(qs(strings_.loadMlString(59)));
  opUrlOpen_[1]->setText(qs(strings_.loadMlString(58)));
  const core::GallerySettings& settings = project_.settings;
  // A style value that matches no case leaves the link text's visibility and the options' captions
  // as set above.
  switch (static_cast<core::GalleryStyle>(settings.galleryStyle)) {
    case core::GalleryStyle::Lightbox:
      txtPhotos_[3]->setVisible(true);
      lblPhotos_[4]->setVisible(true);
      break;
    case core::GalleryStyle::Shadowbox:
      txtPhotos_[3]->setVisible(false);
      lblPhotos_[4]->setVisible(false);
      opUrlOpen_[0]->setText(qs(strings_.loadMlString(283)));
      // Under Shadowbox the second option names the image size, the width and height joined by
      // "x".
      opUrlOpen_[1]->setText(qs(strings_.loadMlString(284) + settings.imageWidth + "x" + settings.imageHeight));
      break;
    case core::GalleryStyle::Simple:
      txtPhotos_[3]->setVisible(false);
      lblPhotos_[4]->setVisible(false);
      break;
  }
  // The options' accessible names follow their captions for the current style.
  for (QRadioButton* option : opUrlOpen_) option->setAccessibleName(option->text());
  growToCaptions();
}

void EditPanel::growToCaptions() {
  // A caption's new text reaches the inner grid's hints at once, the outer
  // grid's only through the inner frame.
  frmImDesc_->layout()->invalidate();
  frmImDesc_->updateGeometry();
  layout()->invalidate();
  // Never smaller than the designed size; grows to the layout's minimum when the captions need
  // more room.
  setFixedSize(QSize(kWidth, kHeight).expandedTo(layout()->totalMinimumSize()));
}

void EditPanel::stepImage(bool forward) {
  if (project_.images.empty() || selection_->selectedCount() != 1) return;
  commitImageDetails();
  std::int32_t first = selection_->firstSelected();
  // The move goes from the first selected image to its neighbour; what happens at either end of
  // the list is up to the selection source.
  selection_->moveSelection(first, forward ? first + 1 : first - 1);
}

void EditPanel::moveFocusOnEnter(int field) {
  // Enter moves focus only while auto-update is checked.
  if (!chkAutoUpdate_->isChecked()) return;
  if (field == 1) {
    txtPhotos_[2]->setFocus();
  } else if (field == 2 && project_.settings.addImageLinks == 1) {
    comboURL_->setFocus();
  } else {
    cmdUpdateItem_[1]->setFocus();
  }
}

void EditPanel::fillUrlCombo() { comboURL_->offer(urlHistory_); }

void EditPanel::applyLanguage() {
  // Gives a label or button its caption and uses the same text as its accessible name.
  auto caption = [this](QWidget* widget, int id) {
    QString text = qs(strings_.loadMlString(id));
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
    widget->setAccessibleName(text);
  };
  // For fields without a caption of their own, the tooltip also serves as the accessible name.
  auto tooltip = [this](QWidget* widget, int id) {
    QString text = qs(strings_.loadMlString(id));
    widget->setToolTip(text);
    widget->setAccessibleName(text);
  };
  caption(chkAutoUpdate_, 156);
  caption(cmdUpdateItem_[0], 152);
  cmdUpdateItem_[0]->setToolTip(qs(strings_.loadMlString(153)));
  caption(cmdUpdateItem_[1], 154);
  cmdUpdateItem_[1]->setToolTip(qs(strings_.loadMlString(155)));
  tooltip(comboURL_, 21);
  widgets::setComboBoxName(*comboURL_, comboURL_->toolTip());
  // String ids in the order of lblPhotos_.
  const std::array<int, 5> labelIds = {72, 71, 70, 69, 267};
  for (int i = 0; i < 5; ++i) caption(lblPhotos_[i], labelIds[i]);
  tooltip(txtPhotos_[1], 60);
  tooltip(txtPhotos_[2], 64);
  // The file-name and link-text fields take their labels' texts as accessible names.
  txtPhotos_[0]->setAccessibleName(lblPhotos_[0]->text());
  txtPhotos_[3]->setAccessibleName(lblPhotos_[4]->text());
  setAccessibleName(qs(strings_.loadMlString(i18n::added::kNameImageDetails)));
  frmImDesc_->setAccessibleName(qs(strings_.loadMlString(i18n::added::kNameImageTexts)));
  // Ends with setOpenModeCaptions, which resets the option captions and resizes the panel to them.
  setOpenModeCaptions();
}

void EditPanel::setDefaultLinkTextOnAllImages() {
  if (project_.images.empty()) return;
  // Stores first, so the selected image's other typed details survive; its link text is then
  // overwritten like the rest.
  commitImageDetails();
  for (std::int32_t i = 0; i < project_.images.count(); ++i)
    project_.images.item(i).linkText = project_.settings.defaultLinkText;
  // Refilling from the image shows the new link text at once.
  showImageDetails(selection_->firstSelected());
}

void EditPanel::addLinkToAllImages(const std::string& menuCaption) {
  commitImageDetails();
  core::InputBoxRequest request;
  request.prompt = strings_.loadMlString(271);
  request.title = menuCaption;
  std::optional<std::string> answer = prompts_.askText(request);
  // A cancelled or empty answer changes no image, but the panel's details were already stored.
  if (!answer || answer->empty()) return;
  rememberUrl(*answer);
  // Taken exactly as typed, unlike a link stored from the panel.
  for (std::int32_t i = 0; i < project_.images.count(); ++i) project_.images.item(i).linkUrl = *answer;
  showImageDetails(selection_->firstSelected());
}

}  // namespace velvara::app
