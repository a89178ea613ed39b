#pragma once
// Tells whenever the pixels per point of a widget's window change: when the
// window is shown, or moves to a screen of another ratio. Pictures drawn for
// the window (a strip's previews, a tab's drawing) are made at that ratio,
// so that they stay sharp on a HiDPI screen and cost no more than they must
// on an ordinary one.
#include <QObject>
#include <functional>

class QWidget;

namespace velvara::widgets {

class PixelRatioWatch : public QObject {
 public:
  // changed(ratio) runs after the widget's ratio differs from the one it had
  // when the watch began or last told; the watch lives as long as widget.
  PixelRatioWatch(QWidget& widget, std::function<void(double)> changed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& widget_;
  double ratio_;
  std::function<void(double)> changed_;
};

}  // namespace velvara::widgets
