// The settings window used by the keyboard alone: Tab goes through it frame
// by frame as the eye reads it (the tabs, the left column, the right column,
// the destination folder, the commands, and the Lightbox tab's controls
// while that tab shows), and Enter presses the focused button. The window
// keeps its lack of a default button: Enter in a field presses nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "settings/controls/ColorButton.h"
#include "settings/frmSettings.h"
#include "widgets/design/TabIndex.h"
#include "widgets/input/EnterOnButtons.h"
#include "widgets/numericbox/usNumericBox.h"

namespace velvara::settings {

void frmSettings::setUpKeyboard() {
  widgets::setTabOrder(
      {SSTab1->tabBar(),
       // Page title.
       txtWebTitle, cmdWebTitleFont, usWebTitle_font_size, cmdWebTitle_font_color, cmdBackground_color,
       txtBackGroundImage[0], cmdBackgroundImage[0], chkAddParentUrl, txtHomeUrl[0], txtHomeUrl[1],
       // Cell.
       usSlideSize[0], usSlideSize[1], usSlide_border_width, usSlide_cell_spacing, usSlide_cell_padding,
       cmdSlide_border_color[0], cmdSlide_border_color[1], cmdSlide_border_color[2], cmdSlide_border_color[3],
       cmdSlide_padding_color, txtBackGroundImage[1], cmdBackgroundImage[1],
       // Style, the page and the thumbnail.
       OpStyle[0], OpStyle[1], OpStyle[2], usColumns, usRows, chkAspectRatio, usImgSize[0], usImgSize[1],
       usNumBorderWidth, cmdImg_border_color, usImg_font_size, cmdImg_choose_font, cmdImg_title_color,
       cboImg_title_align,
       // Large image and links.
       usImageSize[0], usImageSize[1], usQuality, chkAddLink, txtLink,
       // Below both columns.
       txtFolders1, cmdChooseFolder, cmdSettings[0], cmdSettings[1], cmdRestoreDefaults, cmdLang, cmdExit,
       // The Lightbox tab.
       cmdLightbox_color[0], cmdLightbox_color[1], cmdLightbox_color[2], cmdLightbox_color[3],
       cmdIimageDataContainer_font, usImageDataContainer_size});
  widgets::pressButtonsOnEnter(*this);
}

}  // namespace velvara::settings
