#include "widgets/colors/frmWebColors.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "core/helpers/Colors.h"
#include "core/helpers/WebColors.h"
#include "i18n/AddedStrings.h"
#include "platform/mlruntime/LanguageSupport.h"
#include "platform/windowing/DialogOwner.h"
#include "platform/windowing/WindowPlacement.h"
#include "platform/windowing/WindowTitle.h"
#include "widgets/colors/ColorLabel.h"
#include "widgets/design/CaptionWidth.h"
#include "widgets/design/ScrollingBody.h"
#include "widgets/design/TabIndex.h"
#include "widgets/design/Twips.h"
#include "widgets/input/EnterOnButtons.h"
#include "widgets/input/GridArrows.h"

namespace velvara::widgets {

namespace {

constexpr int kStrSelectColor = 31;
constexpr int kStrCancel = 9;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0;
constexpr int kRows = 36;
constexpr int kColumns = 6;
// The cells' part of the window's designed height, in twips: down to the
// sample's row.
constexpr int kGridHeight = 10150;

QString text(const i18n::StringService& strings, int id) { return QString::fromStdString(strings.loadMlString(id)); }

// The rows whose green part is 00, 33 or 66 are dark enough for white text.
bool darkRow(int row) { return (row - 1) % 6 < 3; }

}  // namespace

bool frmWebColors::bChooseColor(const std::string& sTitle, std::uint32_t& color_rv) {
  QDialog window(windowing::dialogOwner());
  window.setObjectName("frmWebColors");
  // The cells as designed, above the sample and the buttons: on a screen
  // lower than the window's designed 10620 twips the cells scroll, and the
  // sample, OK and Cancel stay in view.
  auto* grid = new QWidget;
  grid->setObjectName("grid");
  grid->setFixedSize(twipsToPixels(8235), twipsToPixels(kGridHeight));
  auto* lblSample = new ColorLabel(&window);
  lblSample->setObjectName("lblSample");
  lblSample->setFixedHeight(twipsToPixels(375));
  lblSample->setBackColor(kBlack);
  lblSample->setForeColor(kWhite);
  auto* cmdOK = new QPushButton("OK", &window);
  cmdOK->setObjectName("cmdOK");
  auto* cmdCancel = new QPushButton(&window);
  cmdCancel->setObjectName("cmdCancel");
  // No default button, as in the colour dialog that opens the palette: Enter
  // in a cell does not also close the window.
  for (QPushButton* button : {cmdOK, cmdCancel}) button->setAutoDefault(false);
  // At their designed places (the sample 50 twips in, 55 to OK, 105 from OK
  // to Cancel, 60 from Cancel to the edge), the buttons as wide as designed
  // or as their captions need; the sample gives way.
  auto* row = new QHBoxLayout;
  row->setContentsMargins(twipsToPixels(50), twipsToPixels(50), twipsToPixels(60), twipsToPixels(45));
  row->setSpacing(0);
  row->addWidget(lblSample, 1);
  row->addSpacing(twipsToPixels(55));
  row->addWidget(cmdOK);
  row->addSpacing(twipsToPixels(105));
  row->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new ScrollingBody(grid, strings_, &window), 1);
  layout->addLayout(row);
  const auto sizeButtons = [&] {
    cmdOK->setFixedSize(std::max(twipsToPixels(1335), captionWidth(*cmdOK)), twipsToPixels(375));
    cmdCancel->setFixedSize(std::max(twipsToPixels(1215), captionWidth(*cmdCancel)), twipsToPixels(375));
  };

  // The web colour the sample shows, "" until one is clicked.
  std::string sampleColor;
  const auto nameSample = [&] {
    lblSample->setAccessibleName(QString::fromStdString(
        sampleColor.empty() ? strings_.loadMlString(i18n::added::kNameChosenColor)
                            : strings_.fillIn(i18n::added::kNameChosenColorValue, {sampleColor})));
  };
  const auto loadCaptions = [&] {
    window.setWindowTitle(text(strings_, kStrSelectColor));
    cmdCancel->setText(text(strings_, kStrCancel));
    cmdCancel->setAccessibleName(cmdCancel->text());
    sizeButtons();
    nameSample();
  };
  loadCaptions();
  mlruntime::LanguageSupport languageSupport([&](int langId, const std::string& langName) {
    strings_.setCurrentLanguage(langId, langName);
    loadCaptions();
    windowing::setShownTitle(window, QString::fromStdString(sTitle));
  });
  windowing::setShownTitle(window, QString::fromStdString(sTitle));
  windowing::openOnOwnersScreen(window);

  const std::vector<std::string> webColorTable = core::buildWebColorTable();
  std::vector<ColorLabel*> lblColor;
  const auto addCell = [&](int index, int row, int column, std::uint32_t textColor) {
    auto* cell = new ColorLabel(grid);
    cell->setObjectName(QString("lblColor_%1").arg(index));
    cell->setGeometry(twipsRect(50 + 1360 * (column - 1), 50 + 280 * (row - 1), 1335, 255));
    const std::string& entry = webColorTable[index == 0 ? 0 : index - 1];
    cell->setBackColor(static_cast<std::uint32_t>(core::htmlToColor(entry)));
    cell->setForeColor(textColor);
    cell->setAccessibleName(QString::fromStdString(entry));
    QObject::connect(cell, &ColorLabel::clicked, lblSample, [&, lblSample, cell, entry] {
      lblSample->setBackColor(cell->backColor());
      lblSample->setForeColor(cell->foreColor());
      lblSample->setText(cell->text());
      sampleColor = entry;
      nameSample();
    });
    lblColor.push_back(cell);
    return cell;
  };
  // Cell 0 is part of the design; cell 1 lies exactly over it.
  addCell(0, 1, 1, kWhite);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      ColorLabel* cell = addCell(kColumns * (row - 1) + column, row, column, darkRow(row) ? kWhite : kBlack);
      cell->setToolTip(cell->accessibleName());
    }
  }

  // The keyboard picks a colour too: Tab reaches the grid (not cell 0, which
  // lies under cell 1) at one cell, then OK and Cancel; the arrows move
  // through the grid; Space or Enter takes a cell into the sample and Enter
  // presses the focused button.
  std::vector<QWidget*> tabChain(lblColor.begin() + 1, lblColor.end());
  moveFocusByArrows(tabChain, kColumns);
  tabChain.push_back(cmdOK);
  tabChain.push_back(cmdCancel);
  setTabOrder(tabChain);
  pressButtonsOnEnter(window);

  bool okPressed = false;
  std::uint32_t chosen = kBlack;
  QObject::connect(cmdOK, &QPushButton::clicked, &window, [&] {
    okPressed = true;
    chosen = lblSample->backColor();
    window.accept();
  });
  QObject::connect(cmdCancel, &QPushButton::clicked, &window, [&] {
    okPressed = false;
    window.reject();
  });
  window.exec();
  if (!okPressed) return false;
  color_rv = chosen;
  return true;
}

}  // namespace velvara::widgets
