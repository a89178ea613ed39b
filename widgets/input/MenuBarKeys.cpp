#include "widgets/input/MenuBarKeys.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>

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
};

}  // namespace

void reachMenusByAlt(QMenuBar& bar) {
  auto* style = new AltKeyNavigation;
  // The bar does not own its style; the style goes with the bar.
  style->setParent(&bar);
  bar.setStyle(style);
}

}  // namespace velvara::widgets
