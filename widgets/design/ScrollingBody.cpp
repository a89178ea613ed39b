#include "widgets/design/ScrollingBody.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "i18n/AddedStrings.h"

namespace velvara::widgets {

namespace {

// Whether content holds a control that Tab reaches, or reaches once it is
// enabled (a window is disabled while a command works).
bool holdsControl(const QWidget& content) {
  const auto parts = content.findChildren<QWidget*>();
  return std::any_of(parts.begin(), parts.end(), [&content](const QWidget* part) {
    return (part->focusPolicy() & Qt::TabFocus) != 0 && part->isVisibleTo(&content);
  });
}

QSize wholeSize(const QWidget& content) {
  return content.sizeHint().expandedTo(content.minimumSizeHint()).expandedTo(content.minimumSize());
}

// A content whose lines wrap is as high as its width makes it.
QSize laidOutSize(const QWidget& content, QSize size) {
  if (content.hasHeightForWidth()) size.setHeight(std::max(size.height(), content.heightForWidth(size.width())));
  return size;
}

}  // namespace

ScrollingBody::ScrollingBody(QWidget* content, i18n::StringService& strings, QWidget* parent)
    : QScrollArea(parent), strings_(strings), languageSupport_([this](int langId, const std::string& langName) {
        strings_.setCurrentLanguage(langId, langName);
        nameBars();
      }) {
  setFrameShape(QFrame::NoFrame);
  // Not a stop of its own for Tab: the keys go to the controls in it, and
  // the area follows them (below). An area that holds none is one while it
  // scrolls (fitContent).
  setFocusPolicy(Qt::NoFocus);
  setWidget(content);
  // What lies behind shows through, as without the area: the window's own
  // background, or the page of a tab.
  viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  // A caption's new text or a new font changes the size it asks for.
  content->installEventFilter(this);
  // A control that takes the focus by the keys (Tab, the palette's arrows)
  // comes into view, wherever it lies in a body that scrolls.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && widget() && widget()->isAncestorOf(now)) showFocused(*now);
  });
  nameBars();
}

void ScrollingBody::showFocused(QWidget& control) {
  // The whole control where the view can show it; else, of a text box, the
  // cursor, where the keys act.
  QRect place = control.rect();
  if (place.width() > viewport()->width() || place.height() > viewport()->height()) {
    const QRect cursor = control.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (cursor != control.QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect()) place = cursor;
  }
  const QRect inContent(control.mapTo(widget(), place.topLeft()), place.size());
  // Each way, a part already in view stays where it is; else the area
  // scrolls as little as brings it into view with a margin around it. Of a
  // part larger than the view that is its beginning: a control the area
  // cannot show whole (the main window's strip on a small screen) is read
  // from its top left corner, not from its middle.
  const auto bringIntoView = [](QScrollBar& bar, int start, int length, int shown) {
    constexpr int kMargin = 50;
    const int end = start + std::min(length, shown);
    if (start >= bar.value() && end <= bar.value() + shown) return;
    const int first = start - kMargin;
    const int last = std::min(end + kMargin, first + shown);
    if (first < bar.value()) {
      bar.setValue(first);
    } else {
      bar.setValue(last - shown);
    }
  };
  bringIntoView(*horizontalScrollBar(), inContent.x(), inContent.width(), viewport()->width());
  bringIntoView(*verticalScrollBar(), inContent.y(), inContent.height(), viewport()->height());
}

void ScrollingBody::nameBars() {
  verticalScrollBar()->setAccessibleName(
      QString::fromStdString(strings_.loadMlString(i18n::added::kNameBodyScrollUpDown)));
  horizontalScrollBar()->setAccessibleName(
      QString::fromStdString(strings_.loadMlString(i18n::added::kNameBodyScrollLeftRight)));
}

QSize ScrollingBody::sizeHint() const {
  const QWidget* content = widget();
  return content ? wholeSize(*content).grownBy(contentsMargins()) : QScrollArea::sizeHint();
}

bool ScrollingBody::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::LayoutRequest) {
    fitContent();
    updateGeometry();
  }
  return QScrollArea::eventFilter(watched, event);
}

void ScrollingBody::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  fitContent();
}

bool ScrollingBody::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void ScrollingBody::fitContent() {
  QWidget* content = widget();
  if (!content) return;
  const QSize room = maximumViewportSize();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  QSize shown = room;
  QSize whole = laidOutSize(*content, wholeSize(*content).expandedTo(QSize(room.width(), 0)));
  for (int pass = 0; pass < 2; ++pass) {
    if (whole.height() > shown.height() && shown.width() == room.width()) {
      shown.rwidth() -= bar;
      whole = laidOutSize(*content, wholeSize(*content).expandedTo(QSize(shown.width(), 0)));
    }
    if (whole.width() > shown.width() && shown.height() == room.height()) shown.rheight() -= bar;
  }
  content->resize(whole.expandedTo(shown));
  // Qt leaves a bar shown that an earlier, smaller size needed.
  const Qt::ScrollBarPolicy bars = shown == room ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  setHorizontalScrollBarPolicy(bars);
  setVerticalScrollBarPolicy(bars);
  // Of a drawing with no control in it (the settings window's quick help)
  // the keys would reach no part out of view: there the area takes the
  // focus itself, and its arrows and Page keys scroll it.
  setFocusPolicy(shown != room && !holdsControl(*content) ? Qt::StrongFocus : Qt::NoFocus);
}

}  // namespace velvara::widgets
