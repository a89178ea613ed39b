#include "widgets/design/CaptionWidth.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace velvara::widgets {

int captionWidth(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  if (button.isDefault() || button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  // Asked without a text, the style adds its margins alone.
  const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
  return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button).width();
}

}  // namespace velvara::widgets
