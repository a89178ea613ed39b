/*
 * Paints a fixed 560 by 340 point illustration of the gallery lightbox: a grey grid of thumbnails
 * under a dark translucent veil, the white image box with a simple landscape, a caption strip with
 * two text bars and a close cross, and four numbered yellow pointers. All coordinates are in
 * points; the pixmap is sized by the pixel ratio, so the painter scales every shape to it.
 */
#include "settings/quickhelp/LightboxPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace velvara::settings {
namespace {

// Draws the leader line first, then the dot at the target, then the 12-point badge over the line's
// end, then the number in black, centred in the badge's 24 by 24 square; the font, pen and brush
// it sets stay on the painter.
void drawPointer(QPainter& painter, int number, QPoint badge, QPoint target) {
  painter.setPen(QPen(QColor("#ffcc00"), 2));
  painter.drawLine(badge, target);
  painter.setBrush(QColor("#ffcc00"));
  painter.drawEllipse(target, 3, 3);
  painter.drawEllipse(badge, 12, 12);
  painter.setPen(Qt::black);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(14);
  painter.setFont(font);
  painter.drawText(QRect(badge - QPoint(12, 12), QSize(24, 24)), Qt::AlignCenter, QString::number(number));
}

}  // namespace

QPixmap drawLightboxPicture(double pixelRatio) {
  const QRect whole(0, 0, 560, 340);
  // A ratio of 2 gives a 1120 by 680 pixel pixmap, and setting the device pixel ratio makes the
  // painter map the 560 by 340 points onto it.
  QPixmap picture(whole.size() * pixelRatio);
  picture.setDevicePixelRatio(pixelRatio);
  // The painter draws in points.
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  // The gallery page behind the overlay, darkened by it.
  painter.fillRect(whole, QColor("#7f7f7f"));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) {
      // Five columns 105 apart and three rows 100 apart: the last thumbnail ends at x
      // 30+4*105+85=535 and y 30+2*100+75=305, inside the picture.
      painter.fillRect(QRect(30 + column * 105, 30 + row * 100, 85, 75), QColor("#aaaaaa"));
    }
  }
  // Alpha 200 of 255 darkens the whole page and its thumbnails, as the overlay does.
  painter.fillRect(whole, QColor(0, 0, 0, 200));

  // The image box with its picture.
  const QRect box(150, 40, 260, 190);
  painter.fillRect(box, Qt::white);
  const QRect photo = box.adjusted(10, 10, -10, -10);
  painter.fillRect(photo, QColor("#7fb2e5"));
  // No pen, so the sun and the hill are drawn without an outline.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor("#f5d76e"));
  painter.drawEllipse(QPoint(photo.right() - 40, photo.top() + 35), 16, 16);
  painter.setBrush(QColor("#4f8a3c"));
  QPainterPath hill;
  // QRect's right and bottom are one less than left+width and top+height, so the +1 offsets take
  // the hill to the photo's outer edges.
  hill.moveTo(photo.bottomLeft() + QPoint(0, 1));
  hill.quadTo(photo.center() + QPoint(-40, -30), photo.bottomRight() + QPoint(1, -45));
  hill.lineTo(photo.bottomRight() + QPoint(1, 1));
  hill.closeSubpath();
  painter.drawPath(hill);

  // The caption area under it: the caption and the image count as text bars,
  // and the close button.
  const QRect caption(150, 230, 260, 50);
  painter.fillRect(caption, Qt::white);
  painter.fillRect(QRect(162, 240, 150, 9), QColor("#666666"));
  painter.fillRect(QRect(162, 258, 80, 7), QColor("#999999"));
  painter.setPen(QPen(QColor("#666666"), 2));
  // The two crossing lines form the close button's cross in a 12-point square at the caption's
  // right.
  painter.drawLine(380, 244, 392, 256);
  painter.drawLine(392, 244, 380, 256);

  // Pointer 1 aims at the darkened page, 2 at the box's white frame (x 405 lies between the
  // photo's right at 399 and the box's at 409), 3 at the caption below its bars, 4 at the first
  // caption bar.
  drawPointer(painter, 1, {60, 300}, {100, 250});
  drawPointer(painter, 2, {480, 60}, {405, 100});
  drawPointer(painter, 3, {480, 300}, {360, 270});
  drawPointer(painter, 4, {60, 200}, {190, 244});
  return picture;
}

}  // namespace velvara::settings
