// The settings dialog's controls and where they sit. Every control carries
// its design name as its object name (an array member as name, "_" and
// index), so tests and assistive technology find it.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/host/Host.h"
#include "settings/SettingsDesign.h"
#include "settings/controls/ColorButton.h"
#include "settings/controls/FontSample.h"
#include "settings/frmSettings.h"
#include "settings/quickhelp/LightboxPicture.h"
#include "settings/quickhelp/QuickHelpPage.h"
#include "widgets/design/CaptionWidth.h"
#include "widgets/design/ScrollingBody.h"
#include "widgets/input/AnyLength.h"
#include "widgets/numericbox/usNumericBox.h"
#include "widgets/screen/PixelRatioWatch.h"

namespace velvara::settings {
namespace {

// Builds an array member's object name, for example indexed("OpStyle", 2) gives "OpStyle_2".
QString indexed(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }

// Sample labels are as tall as the largest size a box allows would need, so
// the dialog does not jump while the user tries sizes.
constexpr int kSampleHeight = 44;
// Used only by the page title's sample in buildTitleFrame; the thumbnail and Lightbox caption
// samples use kSampleHeight.
constexpr int kTitleSampleHeight = 64;
// The buttons that open a file or folder dialog show three dots.
constexpr int kEllipsisWidth = 32;

}  // namespace

// The box takes its settings from the form design's entry for name, with the dialog's strings and
// host services and the dialog as parent. The name is also set as the object name, and the height
// is fixed at 24 pixels so the boxes line up in the rows built below.
frmSettings::NumericBox* frmSettings::numericBox(const char* name) {
  auto* box = NumericBox::fromDesign(settingsFormDesign(), name, services_.strings, services_.host, this);
  box->setObjectName(name);
  box->setFixedHeight(24);
  return box;
}

// A colour button is only created and named here; its clicks reach pickColor through
// connectHandlers.
ColorButton* frmSettings::colorButton(const QString& name) {
  auto* colorButton = new ColorButton(this);
  colorButton->setObjectName(name);
  return colorButton;
}

QPushButton* frmSettings::ellipsisButton(const QString& name) {
  QPushButton* ellipsis = button(name);
  ellipsis->setText("...");
  // Narrow as designed, as long as the desktop's font lets the dots show.
  ellipsis->setFixedWidth(std::max(kEllipsisWidth, widgets::captionWidth(*ellipsis)));
  return ellipsis;
}

// Auto-default is off, so a focused button does not become the dialog's default, which QDialog
// would press on Enter. Enter on the focused button is left to setUpKeyboard.
QPushButton* frmSettings::button(const QString& name) {
  auto* pushButton = new QPushButton(this);
  pushButton->setObjectName(name);
  pushButton->setAutoDefault(false);
  return pushButton;
}

QLabel* frmSettings::label(const QString& name) {
  auto* caption = new QLabel(this);
  caption->setObjectName(name);
  return caption;
}

QLineEdit* frmSettings::lineEdit(const QString& name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  widgets::takeAnyLength(*edit);
  return edit;
}

// Each button's index is what OpStyle_Click stores as galleryStyle, so the order of the captions
// must match the style numbers. The tooltips follow the same order.
QGroupBox* frmSettings::buildStyleFrame() {
  frmStyle = new QGroupBox(this);
  frmStyle->setObjectName("frmStyle");
  auto* layout = new QHBoxLayout(frmStyle);
  // Fixed texts in every language.
  const char* captions[] = {"Lightbox", "ShadowBox", "Simple"};
  const char* tooltips[] = {"Thumnail+large image+link(html,img)", "Thumnail+link ( html,img,swf)",
                            "Thumnail+link(html,img)"};
  for (int index = 0; index < 3; ++index) {
    OpStyle[index] = new QRadioButton(captions[index], frmStyle);
    OpStyle[index]->setObjectName(indexed("OpStyle", index));
    OpStyle[index]->setToolTip(tooltips[index]);
    // The accessible name is the same fixed caption, so a screen reader reads the style name
    // unchanged in every language.
    OpStyle[index]->setAccessibleName(captions[index]);
    layout->addWidget(OpStyle[index]);
  }
  return frmStyle;
}

// Creates both elements of the background-image and parent-address arrays. Index 1 of
// txtBackGroundImage and cmdBackgroundImage is placed later by buildCellFrame, so this must run
// before it.
QGroupBox* frmSettings::buildTitleFrame() {
  frameTitle = new QGroupBox(this);
  frameTitle->setObjectName("frameTitle");
  txtWebTitle = lineEdit("txtWebTitle");
  cmdWebTitleFont = button("cmdWebTitleFont");
  // The size box exists before its sample, so the sample can start at the box's value below.
  usWebTitle_font_size = numericBox("usWebTitle_font_size");
  cmdWebTitle_font_color = colorButton("cmdWebTitle_font_color");
  lblWebTitle_font_name = new FontSample(this);
  lblWebTitle_font_name->setObjectName("lblWebTitle_font_name");
  lblWebTitle_font_name->setFixedHeight(kTitleSampleHeight);
  // As designed: a sample starts at its box's size, since filling the box
  // with the number it already holds does not size the sample.
  lblWebTitle_font_name->setFontSize(usWebTitle_font_size->value());
  lblBackground_color = label("lblBackground_color");
  cmdBackground_color = colorButton("cmdBackground_color");
  chkAddParentUrl = new QCheckBox(this);
  chkAddParentUrl->setObjectName("chkAddParentUrl");
  lblHomeUrl = label("lblHomeUrl");
  Label2 = label("Label2");
  // Index 0 of each array, and txtHomeUrl[1], are placed in this frame's grid; the second
  // background-image row goes to the cell frame.
  for (int index = 0; index < 2; ++index) {
    txtHomeUrl[index] = lineEdit(indexed("txtHomeUrl", index));
    txtBackGroundImage[index] = lineEdit(indexed("txtBackGroundImage", index));
    cmdBackgroundImage[index] = ellipsisButton(indexed("cmdBackgroundImage", index));
  }

  // A four-column grid: full-width rows for the title, font, sample, background and check box,
  // then label-and-address rows.
  auto* grid = new QGridLayout(frameTitle);
  grid->addWidget(txtWebTitle, 0, 0, 1, 4);
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(cmdWebTitleFont);
  fontRow->addWidget(usWebTitle_font_size);
  fontRow->addWidget(cmdWebTitle_font_color);
  fontRow->addStretch();
  grid->addLayout(fontRow, 1, 0, 1, 4);
  grid->addWidget(lblWebTitle_font_name, 2, 0, 1, 4);
  auto* backRow = new QHBoxLayout;
  backRow->addWidget(lblBackground_color);
  backRow->addWidget(cmdBackground_color);
  // Stretch 1 lets the image path take the row's spare width, while the colour and ellipsis
  // buttons keep their widths.
  backRow->addWidget(txtBackGroundImage[0], 1);
  backRow->addWidget(cmdBackgroundImage[0]);
  grid->addLayout(backRow, 3, 0, 1, 4);
  grid->addWidget(chkAddParentUrl, 4, 0, 1, 4);
  // Labels sit in column 0 and the addresses span columns 1 to 3, so both address rows start at
  // the same x.
  grid->addWidget(lblHomeUrl, 5, 0);
  grid->addWidget(txtHomeUrl[0], 5, 1, 1, 3);
  grid->addWidget(Label2, 6, 0);
  grid->addWidget(txtHomeUrl[1], 6, 1, 1, 3);
  return frameTitle;
}

// Uses txtBackGroundImage[1] and cmdBackgroundImage[1], which buildTitleFrame created, so it must
// be called after that frame is built.
QGroupBox* frmSettings::buildCellFrame() {
  frameSlide = new QGroupBox(this);
  frameSlide->setObjectName("frameSlide");
  for (int index = 0; index < 2; ++index) {
    usSlideSize[index] = numericBox(index == 0 ? "usSlideSize_0" : "usSlideSize_1");
  }
  usSlide_border_width = numericBox("usSlide_border_width");
  usSlide_cell_spacing = numericBox("usSlide_cell_spacing");
  usSlide_cell_padding = numericBox("usSlide_cell_padding");
  lblSlide_border_color = label("lblSlide_border_color");
  // Names run from cmdSlide_border_color_0 to _3; the colour row below adds them in this index
  // order.
  for (int index = 0; index < 4; ++index)
    cmdSlide_border_color[index] = colorButton(indexed("cmdSlide_border_color", index));
  cmdSlide_padding_color = colorButton("cmdSlide_padding_color");
  lblCellBackgroundImage = label("lblCellBackgroundImage");

  auto* grid = new QGridLayout(frameSlide);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(usSlideSize[0]);
  sizeRow->addWidget(usSlideSize[1]);
  sizeRow->addStretch();
  grid->addLayout(sizeRow, 0, 0, 1, 2);
  grid->addWidget(usSlide_border_width, 1, 0);
  grid->addWidget(usSlide_cell_spacing, 1, 1);
  grid->addWidget(usSlide_cell_padding, 2, 0);
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(lblSlide_border_color);
  for (auto* border : cmdSlide_border_color) colorRow->addWidget(border);
  // The gap sets the padding colour apart from the four border colours.
  colorRow->addSpacing(12);
  colorRow->addWidget(cmdSlide_padding_color);
  colorRow->addStretch();
  grid->addLayout(colorRow, 3, 0, 1, 2);
  auto* imageRow = new QHBoxLayout;
  imageRow->addWidget(lblCellBackgroundImage);
  imageRow->addWidget(txtBackGroundImage[1], 1);
  imageRow->addWidget(cmdBackgroundImage[1]);
  grid->addLayout(imageRow, 4, 0, 1, 2);
  return frameSlide;
}

// Its title is set later by applyStyleLayout, and changes with the gallery style.
QGroupBox* frmSettings::buildImageFrame() {
  frmImage = new QGroupBox(this);
  frmImage->setObjectName("frmImage");
  usImageSize[0] = numericBox("usImageSize_0");
  usImageSize[1] = numericBox("usImageSize_1");
  usQuality = numericBox("usQuality");
  auto* grid = new QGridLayout(frmImage);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(usImageSize[0]);
  sizeRow->addWidget(usImageSize[1]);
  sizeRow->addStretch();
  grid->addLayout(sizeRow, 0, 0);
  // AlignLeft keeps the quality box at its own width instead of stretching it across the column.
  grid->addWidget(usQuality, 1, 0, Qt::AlignLeft);
  return frmImage;
}

// The thumbnail size boxes built here drive the cell sizes: their change handler raises
// usSlideSize and sets its minimum.
QGroupBox* frmSettings::buildThumbFrame() {
  frameThumb = new QGroupBox(this);
  frameThumb->setObjectName("frameThumb");
  usImgSize[0] = numericBox("usImgSize_0");
  usImgSize[1] = numericBox("usImgSize_1");
  usNumBorderWidth = numericBox("usNumBorderWidth");
  txtImg_border_color = label("txtImg_border_color");
  cmdImg_border_color = colorButton("cmdImg_border_color");
  lblImgaeTitle = label("lblImgaeTitle");
  usImg_font_size = numericBox("usImg_font_size");
  cmdImg_choose_font = button("cmdImg_choose_font");
  lblImg_font_name = new FontSample(this);
  lblImg_font_name->setObjectName("lblImg_font_name");
  lblImg_font_name->setFixedHeight(kSampleHeight);
  // Same start rule as the title sample: the sample takes the box's current size.
  lblImg_font_name->setFontSize(usImg_font_size->value());
  lblImg_title_color = label("lblImg_title_color");
  cmdImg_title_color = colorButton("cmdImg_title_color");
  lblImg_title_align = label("lblImg_title_align");
  // Its items ("left", "center", "right") are added by the constructor after applyLanguage.
  cboImg_title_align = new QComboBox(this);
  cboImg_title_align->setObjectName("cboImg_title_align");

  auto* grid = new QGridLayout(frameThumb);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(usImgSize[0]);
  sizeRow->addWidget(usImgSize[1]);
  sizeRow->addStretch();
  grid->addLayout(sizeRow, 0, 0, 1, 2);
  auto* borderRow = new QHBoxLayout;
  borderRow->addWidget(usNumBorderWidth);
  borderRow->addWidget(txtImg_border_color);
  borderRow->addWidget(cmdImg_border_color);
  borderRow->addStretch();
  grid->addLayout(borderRow, 1, 0, 1, 2);
  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(lblImgaeTitle);
  titleRow->addWidget(usImg_font_size);
  titleRow->addWidget(cmdImg_choose_font);
  titleRow->addStretch();
  grid->addLayout(titleRow, 2, 0, 1, 2);
  grid->addWidget(lblImg_font_name, 3, 0, 1, 2);
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(lblImg_title_color);
  colorRow->addWidget(cmdImg_title_color);
  colorRow->addSpacing(16);
  colorRow->addWidget(lblImg_title_align);
  colorRow->addWidget(cboImg_title_align);
  colorRow->addStretch();
  grid->addLayout(colorRow, 4, 0, 1, 2);
  return frameThumb;
}

// cmdSettings[0] loads a settings file and cmdSettings[1] saves one, as chosen in
// cmdSettings_Click. Zero margins keep the row flush with the body's other rows.
QWidget* frmSettings::buildCommandRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  cmdSettings[0] = button("cmdSettings_0");
  cmdSettings[1] = button("cmdSettings_1");
  cmdRestoreDefaults = button("cmdRestoreDefaults");
  cmdLang = button("cmdLang");
  // The list's order fixes the buttons' order from left to right.
  for (auto* command : {cmdSettings[0], cmdSettings[1], cmdRestoreDefaults, cmdLang}) layout->addWidget(command);
  layout->addStretch();
  return row;
}

QWidget* frmSettings::buildSettingsTab() {
  frameSettings = new QWidget(this);
  frameSettings->setObjectName("frameSettings");
  usColumns = numericBox("usColumns");
  usRows = numericBox("usRows");
  chkAspectRatio = new QCheckBox(this);
  chkAspectRatio->setObjectName("chkAspectRatio");
  chkAddLink = new QCheckBox(this);
  chkAddLink->setObjectName("chkAddLink");
  lblLink_text = label("lblLink_text");
  txtLink = lineEdit("txtLink");
  Label1 = label("Label1");
  // The object name keeps the design's form, txtFolders_1, although the member has no underscore.
  txtFolders1 = lineEdit("txtFolders_1");
  cmdChooseFolder = ellipsisButton("cmdChooseFolder");

  auto* left = new QVBoxLayout;
  // Title before cell: the cell frame places controls created by the title frame.
  left->addWidget(buildTitleFrame());
  left->addWidget(buildCellFrame());
  left->addStretch();

  auto* right = new QVBoxLayout;
  right->addWidget(buildStyleFrame());
  auto* pageRow = new QHBoxLayout;
  pageRow->addWidget(usColumns);
  pageRow->addWidget(usRows);
  pageRow->addStretch();
  right->addLayout(pageRow);
  right->addWidget(chkAspectRatio);
  right->addWidget(buildThumbFrame());
  right->addWidget(buildImageFrame());
  auto* linkRow = new QHBoxLayout;
  linkRow->addWidget(chkAddLink);
  linkRow->addSpacing(12);
  linkRow->addWidget(lblLink_text);
  linkRow->addWidget(txtLink, 1);
  right->addLayout(linkRow);
  right->addStretch();

  auto* columns = new QHBoxLayout;
  // Equal stretch factors split the width evenly between the two columns.
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(Label1);
  folderRow->addWidget(txtFolders1, 1);
  folderRow->addWidget(cmdChooseFolder);

  // On a screen smaller than the tab, its settings scroll and its commands
  // stay in view below them.
  auto* body = new QWidget(this);
  body->setObjectName("settingsBody");
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->addLayout(columns);
  bodyLayout->addLayout(folderRow);
  bodyLayout->addWidget(buildCommandRow());
  // Exit is built outside the scrolling body, so it stays visible below it; the body takes the
  // spare height with stretch 1.
  cmdExit = button("cmdExit");
  auto* exitRow = new QHBoxLayout;
  exitRow->addStretch();
  exitRow->addWidget(cmdExit);
  auto* layout = new QVBoxLayout(frameSettings);
  layout->addWidget(new widgets::ScrollingBody(body, services_.strings, frameSettings), 1);
  layout->addLayout(exitRow);
  return frameSettings;
}

// The four colour buttons, the caption font button, the size box and the sample share one row,
// above a picture that explains the numbered parts.
QWidget* frmSettings::buildLightboxTab() {
  auto* page = new QWidget(this);
  frameLightbox = new QGroupBox(page);
  frameLightbox->setObjectName("frameLightbox");
  auto* look = new QHBoxLayout(frameLightbox);
  for (int index = 0; index < 4; ++index) {
    cmdLightbox_color[index] = colorButton(indexed("cmdLightbox_color", index));
    // The number of the pointer in the picture below that names the button's part.
    cmdLightbox_color[index]->setText(QString::number(index + 1));
    look->addWidget(cmdLightbox_color[index]);
  }
  look->addSpacing(12);
  cmdIimageDataContainer_font = button("cmdIimageDataContainer_font");
  look->addWidget(cmdIimageDataContainer_font);
  usImageDataContainer_size = numericBox("usImageDataContainer_size");
  look->addWidget(usImageDataContainer_size);
  lblImageContainerSample = new FontSample(this);
  lblImageContainerSample->setObjectName("lblImageContainerSample");
  lblImageContainerSample->setFixedHeight(kSampleHeight);
  // The sample starts at the size box's value, like the other samples.
  lblImageContainerSample->setFontSize(usImageDataContainer_size->value());
  look->addWidget(lblImageContainerSample, 1);

  imgLigthboxSettings = label("imgLigthboxSettings");
  // The picture is first drawn for the label's current pixel ratio. The watch redraws it whenever
  // the ratio changes, for example when the window moves to a screen with ratio 2. The lambda
  // captures only the label pointer.
  imgLigthboxSettings->setPixmap(drawLightboxPicture(imgLigthboxSettings->devicePixelRatioF()));
  new widgets::PixelRatioWatch(*imgLigthboxSettings, [picture = imgLigthboxSettings](double ratio) {
    picture->setPixmap(drawLightboxPicture(ratio));
  });
  imgLigthboxSettings->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(frameLightbox);
  layout->addWidget(imgLigthboxSettings, 1);
  return page;
}

// Must run after the tabs are built, since it reads every control pointer. Buttons go through
// commands_, which runs one command at a time; numeric boxes, radio buttons and the tab widget are
// connected directly.
void frmSettings::connectHandlers() {
  // These buttons go through pickColor, which also updates the sample that shows each colour.
  commands_.connect(cmdBackground_color, this, [this] { pickColor(*cmdBackground_color); });
  commands_.connect(cmdWebTitle_font_color, this, [this] { pickColor(*cmdWebTitle_font_color); });
  commands_.connect(cmdImg_border_color, this, [this] { pickColor(*cmdImg_border_color); });
  commands_.connect(cmdImg_title_color, this, [this] { pickColor(*cmdImg_title_color); });
  commands_.connect(cmdSlide_padding_color, this, [this] { pickColor(*cmdSlide_padding_color); });
  for (auto* border : cmdSlide_border_color) {
    commands_.connect(border, this, [this, border] { pickColor(*border); });
  }
  for (int index = 0; index < 4; ++index) {
    // Lightbox colours go through cmdLightbox_color_Click, which also colours the caption sample
    // for indices 2 and 3.
    commands_.connect(cmdLightbox_color[index], this, [this, index] { cmdLightbox_color_Click(index); });
  }
  commands_.connect(cmdWebTitleFont, this, [this] { cmdWebTitleFont_Click(); });
  commands_.connect(cmdImg_choose_font, this, [this] { cmdImg_choose_font_Click(); });
  commands_.connect(cmdIimageDataContainer_font, this, [this] { cmdIimageDataContainer_font_Click(); });

  // The change signal passes a double by reference, and the handlers take a copy of its value.
  connect(usWebTitle_font_size, &NumericBox::change, this, [this](double& v) { usWebTitle_font_size_Change(v); });
  connect(usImg_font_size, &NumericBox::change, this, [this](double& v) { usImg_font_size_Change(v); });
  connect(usImageDataContainer_size, &NumericBox::change, this,
          [this](double& v) { usImageDataContainer_size_Change(v); });
  for (int index = 0; index < 2; ++index) {
    connect(usImgSize[index], &NumericBox::change, this, [this, index](double& v) { usImgSize_Change(index, v); });
  }
  // The padding value is ignored: for both cells the handler raises the cell to its thumbnail and
  // resets the cell's minimum.
  connect(usSlide_cell_padding, &NumericBox::change, this, [this](double&) { usSlide_cell_padding_Change(); });

  for (int index = 0; index < 3; ++index) {
    // toggled fires for the button that is unchecked as well as the one that is checked. Only the
    // checked one acts, so a switch from style 0 to style 2 calls OpStyle_Click once, with 2.
    connect(OpStyle[index], &QRadioButton::toggled, this, [this, index](bool checked) {
      if (checked) OpStyle_Click(index);
    });
  }
  for (int index = 0; index < 2; ++index) {
    commands_.connect(cmdBackgroundImage[index], this, [this, index] { cmdBackgroundImage_Click(index); });
    commands_.connect(cmdSettings[index], this, [this, index] { cmdSettings_Click(index); });
  }
  commands_.connect(cmdChooseFolder, this, [this] { cmdChooseFolder_Click(); });
  commands_.connect(cmdRestoreDefaults, this, [this] { cmdRestoreDefaults_Click(); });
  commands_.connect(cmdLang, this, [this] { cmdLang_Click(); });
  commands_.connect(cmdExit, this, [this] { cmdExit_Click(); });
  // currentChanged gives only the new index, so currentTab_ keeps the old one. It is read before
  // it is overwritten; for example, going from tab 1 to tab 2 calls SSTab1_Click(1), which runs
  // getValues.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
    const int previous = currentTab_;
    currentTab_ = index;
    SSTab1_Click(previous);
  });
}

}  // namespace velvara::settings
