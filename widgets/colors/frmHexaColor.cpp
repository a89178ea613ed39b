/*
 * Shows a modal dialog in which the user sets a colour with three sliders for red, green and blue,
 * a platform colour picker, the web palette, or black and white swatches. frmHexaColor::bDoModal
 * builds a HexaColorWindow, seeds it with setFromColor and, after exec, hands the colour back only
 * when OK closed the window. The window keeps no colour of its own. Each slider change writes
 * straight into the owner's red_, green_ and blue_ through part(). refreshDisplay then redraws the
 * hex readouts and the sample from owner_.workingColor().
 */
#include "widgets/colors/frmHexaColor.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <array>

#include "core/helpers/Colors.h"
#include "i18n/AddedStrings.h"
#include "platform/mlruntime/LanguageSupport.h"
#include "platform/windowing/DialogOwner.h"
#include "platform/windowing/WindowPlacement.h"
#include "platform/windowing/WindowTitle.h"
#include "widgets/colors/ColorLabel.h"
#include "widgets/design/ScrollingBody.h"
#include "widgets/design/TabIndex.h"
#include "widgets/design/Twips.h"
#include "widgets/input/EnterOnButtons.h"

namespace velvara::widgets {

namespace {

constexpr int kStrCancel = 9;
constexpr int kStrChooseWindowsColor = 8;
constexpr int kStrChooseHtmlColor = 5;
constexpr int kStrSetBlack = 7;
constexpr int kStrSetWhite = 6;
// These are the readout prefixes in slider order: red, green, blue.
constexpr const char* kPartNames[3] = {" R: #", " G: #", " B: #"};
// Where the row of OK and Cancel begins, in twips: below the pickers (the
// white swatch reaches down to 1815).
constexpr double kButtonsTop = 1860;

}  // namespace

// One showing of the dialog: its controls, built when it loads and gone when
// it unloads.
class HexaColorWindow : public QDialog {
 public:
  explicit HexaColorWindow(frmHexaColor& owner) : QDialog(windowing::dialogOwner()), owner_(owner) {
    setObjectName("frmHexaColor");
    // scale converts the design's twips to pixels for the current font, and every geometry below
    // passes through it.
    const double scale = designScale(fontMetrics());
    // The designed window of 4770 by 2370 twips: its pickers above, which
    // scroll on a screen smaller than that, and OK and Cancel below them,
    // which stay in view.
    auto* body = new QWidget;
    body->setObjectName("body");
    // The body keeps its full designed size so that ScrollingBody scrolls it instead of squeezing
    // it; the button strip takes the remaining 2370 − 1860 = 510 twips.
    body->setFixedSize(twipsRect(0, 0, 4770, kButtonsTop, scale).size());
    auto* buttons = new QWidget(this);
    buttons->setObjectName("buttons");
    buttons->setFixedHeight(twipsRect(0, 0, 0, 2370 - kButtonsTop, scale).height());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch 1 gives the scroll area all the leftover height, so the button strip keeps its fixed
    // height.
    layout->addWidget(new ScrollingBody(body, owner_.strings_, this), 1);
    layout->addWidget(buttons);
    lblSample_ = new ColorLabel(body);
    lblSample_->setObjectName("lblSample");
    lblSample_->setGeometry(twipsRect(120, 120, 1215, 1095, scale));
    for (int i = 0; i < 3; ++i) {
      sliderRGB_[i] = new QSlider(Qt::Horizontal, body);
      sliderRGB_[i]->setObjectName(QString("sliderRGB_%1").arg(i));
      sliderRGB_[i]->setRange(0, 255);
      // Rows are 360 twips apart: the sliders start at 240, 600 and 960 twips, and each readout
      // sits 60 twips higher.
      sliderRGB_[i]->setGeometry(twipsRect(1440, 240 + 360 * i, 2415, 255, scale));
      lblRGB_[i] = new QLabel(body);
      lblRGB_[i]->setObjectName(QString("lblRGB_%1").arg(i));
      lblRGB_[i]->setGeometry(twipsRect(4035, 180 + 360 * i, 645, 270, scale));
      // A slider change writes the owner's part at once, so the owner's colour follows the slider
      // before OK; setFromColor's setValue also lands here when the value changes.
      connect(sliderRGB_[i], &QSlider::valueChanged, this, [this, i](int value) {
        part(i) = static_cast<std::uint32_t>(value);
        refreshDisplay();
      });
    }
    for (int i = 0; i < 2; ++i) {
      picBW_[i] = new ColorLabel(body);
      picBW_[i]->setObjectName(QString("picBW_%1").arg(i));
      picBW_[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
      // The white swatch is offset 120 twips right and down, at 2280,1440 against 2160,1320, so
      // the two 375-twip squares overlap.
      picBW_[i]->setGeometry(twipsRect(2160 + 120 * i, 1320 + 120 * i, 375, 375, scale));
      picBW_[i]->setBackColor(i == 0 ? 0 : 0xFFFFFF);
      // A swatch click goes through setFromColor, as the pickers do, so the sliders, the parts and
      // the sample all follow.
      connect(picBW_[i], &ColorLabel::clicked, this, [this, i] { setFromColor(i == 0 ? 0 : 0xFFFFFF); });
      cmdChooseColor_[i] = new QPushButton(body);
      cmdChooseColor_[i]->setObjectName(QString("cmdChooseColor_%1").arg(i));
      cmdChooseColor_[i]->setGeometry(twipsRect(120 + 2640 * i, 1320, 1935, 375, scale));
    }
    // The white swatch overlaps the black one.
    picBW_[1]->raise();
    cmdOK_ = new QPushButton("OK", buttons);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setAccessibleName("OK");
    // Button positions are measured from the top of their strip: 1920 − 1860 = 60 twips down.
    cmdOK_->setGeometry(twipsRect(1080, 1920 - kButtonsTop, 1215, 375, scale));
    cmdCancel_ = new QPushButton(buttons);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(twipsRect(2400, 1920 - kButtonsTop, 1215, 375, scale));

    connect(cmdChooseColor_[0], &QPushButton::clicked, this, [this] {
      // When the picker returns no colour, the current colour stays.
      if (const auto color = owner_.prompts_.askColor(owner_.workingColor(), std::string())) setFromColor(*color);
    });
    connect(cmdChooseColor_[1], &QPushButton::clicked, this, [this] {
      std::uint32_t color = 0;
      // bChooseColor fills color only when it returns true; its dialog is titled with this
      // window's title.
      if (owner_.webColors_.bChooseColor(windowTitle().toStdString(), color)) setFromColor(color);
    });
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
      okPressed_ = true;
      // At OK the parts are read again from the sliders, so the returned colour is the one they
      // show.
      for (int i = 0; i < 3; ++i) part(i) = static_cast<std::uint32_t>(sliderRGB_[i]->value());
      accept();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
      okPressed_ = false;
      reject();
    });
    // The dialog has no default button: Enter in a slider opens no other
    // picker. A focused button is pressed with Enter or the space bar, and
    // so is a swatch.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    pressButtonsOnEnter(*this);
    // Labels take no focus by default; StrongFocus lets Tab and a click give the swatches focus,
    // and ColorLabel turns Space and Enter into a click.
    for (ColorLabel* swatch : picBW_) swatch->setFocusPolicy(Qt::StrongFocus);
    // Tab goes as the dialog reads: the sliders, the row of pickers and
    // swatches below them, OK and Cancel.
    velvara::widgets::setTabOrder({sliderRGB_[0], sliderRGB_[1], sliderRGB_[2], cmdChooseColor_[0], picBW_[0],
                                   picBW_[1], cmdChooseColor_[1], cmdOK_, cmdCancel_});
    // This runs after every control exists, since loadCaptions touches them all and nameSample
    // reads the owner's colour.
    loadCaptions();
    // A window that has just loaded shows black until a colour is set.
    lblSample_->setBackColor(0);
  }

  // Splits red + 256 × green + 65536 × blue: for 0x336699, blue = 0x33, rest = 0x6699, so red =
  // 0x99 and green = 0x66.
  void setFromColor(std::uint32_t color) {
    const std::uint32_t blue = color / 65536;
    const std::uint32_t rest = color % 65536;
    const std::array<std::uint32_t, 3> parts = {rest % 256, rest / 256, blue};
    for (int i = 0; i < 3; ++i) {
      sliderRGB_[i]->setValue(static_cast<int>(parts[i]));
      // The part is written here as well, because setValue emits nothing when the slider already
      // holds that value.
      part(i) = parts[i];
    }
    refreshDisplay();
  }

  bool okPressed() const { return okPressed_; }

 private:
  // The parts live in the owner, so bDoModal can still read the result after the window is gone.
  std::uint32_t& part(int i) { return i == 0 ? owner_.red_ : (i == 1 ? owner_.green_ : owner_.blue_); }

  void refreshDisplay() {
    for (int i = 0; i < 3; ++i) {
      // The value is in upper-case hex without padding: 10 shows as " R: #A" and 255 as " R: #FF".
      lblRGB_[i]->setText(kPartNames[i] + QString::number(part(i), 16).toUpper());
      lblRGB_[i]->setAccessibleName(lblRGB_[i]->text());
      // The slider carries the readout text as its accessible name, so a screen reader announces
      // the value on the slider itself.
      sliderRGB_[i]->setAccessibleName(lblRGB_[i]->text());
    }
    lblSample_->setBackColor(owner_.workingColor());
    nameSample();
  }

  void nameSample() {
    const std::string color = core::colorToHtml(static_cast<std::int32_t>(owner_.workingColor()));
    lblSample_->setAccessibleName(
        QString::fromStdString(owner_.strings_.fillIn(i18n::added::kNameColorValue, {color})));
  }

  void loadCaptions() {
    const auto text = [this](int id) { return QString::fromStdString(owner_.strings_.loadMlString(id)); };
    cmdCancel_->setText(text(kStrCancel));
    cmdChooseColor_[0]->setText(text(kStrChooseWindowsColor));
    cmdChooseColor_[1]->setText(text(kStrChooseHtmlColor));
    picBW_[0]->setToolTip(text(kStrSetBlack));
    picBW_[1]->setToolTip(text(kStrSetWhite));
    for (QWidget* control : {static_cast<QWidget*>(cmdCancel_), static_cast<QWidget*>(cmdChooseColor_[0]),
                             static_cast<QWidget*>(cmdChooseColor_[1])}) {
      // All three controls are push buttons, so the cast holds.
      control->setAccessibleName(static_cast<QPushButton*>(control)->text());
    }
    picBW_[0]->setAccessibleName(picBW_[0]->toolTip());
    picBW_[1]->setAccessibleName(picBW_[1]->toolTip());
    nameSample();
  }

  frmHexaColor& owner_;
  // On a language change the strings switch first, then every caption and accessible name is
  // loaded again.
  mlruntime::LanguageSupport languageSupport_{[this](int langId, const std::string& langName) {
    owner_.strings_.setCurrentLanguage(langId, langName);
    loadCaptions();
  }};
  ColorLabel* lblSample_;
  std::array<QSlider*, 3> sliderRGB_{};
  std::array<QLabel*, 3> lblRGB_{};
  std::array<ColorLabel*, 2> picBW_{};
  std::array<QPushButton*, 2> cmdChooseColor_{};
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  // This stays false unless OK closed the window, so bDoModal then returns false and leaves
  // colorRGB as it was.
  bool okPressed_ = false;
};

bool frmHexaColor::bDoModal(const std::string& sTitle, std::uint32_t& colorRGB, std::int32_t X, std::int32_t Y) {
  HexaColorWindow window(*this);
  // Seeding sets the owner's parts, so the passed colour is the working colour until the user
  // changes it.
  window.setFromColor(colorRGB);
  windowing::setShownTitle(window, QString::fromStdString(sTitle));
  // At the caller's place, as far as the screen allows.
  window.move(twipsToPixels(X), twipsToPixels(Y));
  windowing::openOnOwnersScreen(window);
  window.exec();
  if (!window.okPressed()) return false;
  colorRGB = workingColor();
  return true;
}

}  // namespace velvara::widgets
