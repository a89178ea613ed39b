#include "widgets/commands/FocusKeeper.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>

namespace velvara::widgets {

FocusKeeper::FocusKeeper(QWidget& window, std::function<void()> fallback)
    : QObject(&window), window_(window), fallback_(std::move(fallback)) {
  // The window's own record of its focus is cleared where a command loses
  // it, and holds the menu bar while a menu is used: the control that had
  // the focus last is followed here.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (isControl(now)) last_ = now;
  });
}

bool FocusKeeper::isControl(const QWidget* widget) const {
  return widget != nullptr && widget->window() == &window_ && qobject_cast<const QMenuBar*>(widget) == nullptr;
}

QWidget* FocusKeeper::currentControl() const {
  QWidget* focus = window_.focusWidget();
  return isControl(focus) ? focus : last_.data();
}

void FocusKeeper::giveBack(QWidget* before) {
  if (!window_.isVisible()) return;
  const auto canHold = [this](const QWidget* widget) {
    return isControl(widget) && widget->isVisible() && widget->isEnabled();
  };
  if (canHold(window_.focusWidget())) return;
  if (canHold(before) && before->focusPolicy() != Qt::NoFocus) {
    before->setFocus(Qt::OtherFocusReason);
  } else {
    fallback_();
  }
}

FocusKeeper::Keeping::Keeping(FocusKeeper* keeper)
    : keeper_(keeper), before_(keeper ? keeper->currentControl() : nullptr) {}

FocusKeeper::Keeping::~Keeping() {
  if (!keeper_.isNull()) keeper_->giveBack(before_.data());
}

}  // namespace velvara::widgets
