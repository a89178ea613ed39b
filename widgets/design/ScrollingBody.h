#pragma once
// The body of a window that may not fit a small screen: it scrolls where the
// window is smaller than the body needs, while what the window keeps outside
// it (its OK, Cancel or Exit buttons) stays in view. Where the screen has the
// room, the window opens showing the whole body, as designed: the area asks
// for its content's whole size, draws no frame and shows no scroll bar.
#include <QScrollArea>

#include "i18n/StringService.h"
#include "platform/mlruntime/LanguageSupport.h"

namespace velvara::widgets {

class ScrollingBody : public QScrollArea {
 public:
  // content: laid out by its own layout, or of a fixed size. strings names
  // the scroll bars for a screen reader, in the current language.
  ScrollingBody(QWidget* content, i18n::StringService& strings, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Tab and Shift+Tab move the focus as anywhere else; where the area
  // scrolls to is showFocused's, not the scroll area's own rule (that
  // centres a control larger than the view).
  bool focusNextPrevChild(bool next) override;

 private:
  // The content as large as the area shows, and no smaller than it asks for:
  // a bar only where it is larger, and room for that bar taken only from
  // the other way.
  void fitContent();
  void nameBars();
  // Scrolls so far as to show the control that took the keyboard focus.
  void showFocused(QWidget& control);

  i18n::StringService& strings_;
  mlruntime::LanguageSupport languageSupport_;
};

}  // namespace velvara::widgets
