/*
 * Holds two platform colour values and puts them into the palette through applyColors, which the
 * constructor and both setters call: the back colour as Window, the fore colour as WindowText. A
 * left release inside the label, or Space or Enter with no modifier, emits clicked(). Focus
 * changes repaint so that paintEvent draws or drops its dotted frame.
 */
#include "widgets/colors/ColorLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/design/PlatformColor.h"

namespace velvara::widgets {

ColorLabel::ColorLabel(QWidget* parent) : QLabel(parent) {
  // Without auto-fill the palette's Window colour would not be painted, and the patch would not
  // show.
  setAutoFillBackground(true);
  applyColors();
}

void ColorLabel::setBackColor(std::uint32_t color) {
  backColor_ = color;
  applyColors();
}

void ColorLabel::setForeColor(std::uint32_t color) {
  foreColor_ = color;
  applyColors();
}

void ColorLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A press that is dragged off the label before release is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ColorLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  // The keypad modifier is masked off so that keypad Enter counts.
  if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ColorLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

void ColorLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

void ColorLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // A dotted frame that shows on every colour: dark on a light patch, light
  // on a dark one.
  QPainter painter(this);
  const QColor patch = toQColor(backColor_);
  painter.setPen(QPen(patch.lightness() > 128 ? Qt::black : Qt::white, 2, Qt::DotLine));
  painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void ColorLabel::applyColors() {
  QPalette colors = palette();
  colors.setColor(QPalette::Window, toQColor(backColor_));
  colors.setColor(QPalette::WindowText, toQColor(foreColor_));
  setPalette(colors);
}

}  // namespace velvara::widgets
