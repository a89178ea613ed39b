#pragma once
// Where the keyboard focus goes after a command: back to the control of the
// window that had it before. A command may leave the focus nowhere (one that
// disables its window while it works takes the focus from every control) or
// on the menu bar (the menu it was chosen from took the focus and a dialog
// of the command closed before the window was active again), and then the
// arrows, Enter and typing act nowhere. When that control is gone (removed,
// hidden or disabled by the command), the focus goes to the fallback.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace velvara::widgets {

class FocusKeeper : public QObject {
 public:
  // fallback gives the focus to the window's main control.
  FocusKeeper(QWidget& window, std::function<void()> fallback);

  // For as long as it lives, the focus is kept for one command.
  class Keeping {
   public:
    // With a null keeper nothing is kept.
    explicit Keeping(FocusKeeper* keeper);
    ~Keeping();
    Keeping(const Keeping&) = delete;
    Keeping& operator=(const Keeping&) = delete;

   private:
    // Gone with its window, should a command close and destroy it.
    QPointer<FocusKeeper> keeper_;
    QPointer<QWidget> before_;
  };

 private:
  // The control of the window that has the focus, or had it last.
  QWidget* currentControl() const;
  void giveBack(QWidget* before);
  bool isControl(const QWidget* widget) const;

  QWidget& window_;
  std::function<void()> fallback_;
  QPointer<QWidget> last_;
};

}  // namespace velvara::widgets
