// The main window used by the keyboard alone: Tab goes through its controls
// as the eye reads them, Alt reaches the menus, Enter presses the focused
// button, and after a command the focus is where it was.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "app/Form1.h"
#include "widgets/commands/FocusKeeper.h"
#include "widgets/design/TabIndex.h"
#include "widgets/input/EnterOnButtons.h"
#include "widgets/input/MenuBarKeys.h"

namespace velvara::app {

void Form1::setUpKeyboard() {
  auto& c = controls_;
  // The strip; the edit panel row by row; the tools panel beside it.
  widgets::setTabOrder({c.pbOuter, c.txtPhotos[0], c.chkAutoUpdate, c.txtPhotos[1], c.txtPhotos[2], c.comboURL,
                        c.txtPhotos[3], c.opUrlOpen[0], c.cmdUpdateItem[0], c.opUrlOpen[1], c.cmdUpdateItem[1],
                        c.cmdAddImage, c.cmdAddFolder, c.chkAddSubfolders, c.cmdMakeGallery, c.chkHtmlOnly,
                        c.usPicInRow});
  widgets::reachMenusByAlt(*menuBar());
  widgets::pressButtonsOnEnter(*this);
  // The strip hands the focus on to its current cell.
  auto* keeper = new widgets::FocusKeeper(*this, [this] { controls_.pbOuter->setFocus(Qt::OtherFocusReason); });
  commands_.keepFocusWith(*keeper);
}

}  // namespace velvara::app
