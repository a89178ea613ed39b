#include "widgets/screen/PixelRatioWatch.h"

#include <QEvent>
#include <QWidget>

namespace velvara::widgets {

PixelRatioWatch::PixelRatioWatch(QWidget& widget, std::function<void(double)> changed)
    : QObject(&widget), widget_(widget), ratio_(widget.devicePixelRatioF()), changed_(std::move(changed)) {
  widget.installEventFilter(this);
}

bool PixelRatioWatch::eventFilter(QObject* watched, QEvent* event) {
  // Before its window exists a widget reports the highest ratio of all
  // screens; the screen it is shown on tells the real one.
  if (watched == &widget_ && (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)) {
    const double ratio = widget_.devicePixelRatioF();
    if (ratio != ratio_) {
      ratio_ = ratio;
      changed_(ratio);
    }
  }
  return false;
}

}  // namespace velvara::widgets
