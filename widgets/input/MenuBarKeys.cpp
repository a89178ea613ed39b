#include "widgets/input/MenuBarKeys.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace velvara::widgets {
namespace {

// The application's style, with the menu bar's keyboard use switched on.
class AltKeyNavigation : public QProxyStyle {
 public:
  AltKeyNavigation() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

  // The desktop style marks a menu of the bar only while it is open: the
  // menu the arrows have reached would look like every other, and the user
  // would not see where Enter goes. While the keys are in the bar (it has
  // the focus), the marked menu is drawn as an open one.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item != nullptr && (item->state & State_Selected) && widget != nullptr &&
        widget->hasFocus()) {
      QStyleOptionMenuItem marked = *item;
      marked.state |= State_Sunken;
      QProxyStyle::drawControl(element, &marked, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

void reachMenusByAlt(QMenuBar& bar) {
  auto* style = new AltKeyNavigation;
  // The bar does not own its style; the style goes with the bar.
  style->setParent(&bar);
  bar.setStyle(style);
}

}  // namespace velvara::widgets
