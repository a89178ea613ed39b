/*
 * Shows three layers: a background colour, an optional fixed picture, and on top a surface built
 * up from bitmaps painted into it. paintBitmap copies a bottom-up 24-bit or 8-bit bitmap onto that
 * surface, flipping it upright and growing the surface as needed, and setPicture replaces the
 * picture and clears the surface. The surface is kept at the pixel ratio it was last painted with,
 * and paintEvent draws the layers in order.
 */
#include "widgets/slide/SlidePicture.h"

#include <QPainter>
#include <algorithm>

#include "core/imaging/BitmapAdapter.h"
#include "widgets/design/PlatformColor.h"

namespace velvara::widgets {

SlidePicture::SlidePicture(QWidget* parent) : QWidget(parent) { setObjectName("Picture1"); }

void SlidePicture::setBackColor(std::uint32_t color) {
  backColor_ = color;
  update();
}

void SlidePicture::setPicture(const QImage& picture) {
  picture_ = picture;
  painted_ = QImage();
  update();
}

void SlidePicture::paintBitmap(const imagelib::Bitmap& bmp, double pixelRatio) {
  const core::BitmapRows rows = core::rowsOf(bmp);
  if (!rows.pixels || rows.width <= 0 || rows.height <= 0) return;
  // The image reads the bitmap's own memory, bottom row first.
  QImage stored;
  if (rows.bytesPerPixel == 3) {
    // The image wraps the bitmap's memory without copying it; the memory only has to last until
    // the drawImage below.
    stored = QImage(rows.pixels, rows.width, rows.height, rows.bytesPerLine, QImage::Format_BGR888);
  } else if (rows.bytesPerPixel == 1) {
    stored = QImage(rows.pixels, rows.width, rows.height, rows.bytesPerLine, QImage::Format_Indexed8);
    // An 8-bit bitmap takes its colour map when it has one, else a grey ramp from 0 to 255.
    QList<QRgb> colors(256);
    for (int i = 0; i < 256; ++i) {
      colors[i] =
          bmp.colorMap ? qRgb(bmp.colorMap->red[i], bmp.colorMap->green[i], bmp.colorMap->blue[i]) : qRgb(i, i, i);
    }
    stored.setColorTable(colors);
  } else {
    return;
  }
  stored.setDevicePixelRatio(pixelRatio);
  // What was painted at another ratio cannot be kept under the new one.
  if (painted_.devicePixelRatio() != pixelRatio) painted_ = QImage();
  // The surface only grows: painting 80×70 over an existing 100×50 surface gives 100×70, keeping
  // what was painted.
  const QSize needed(std::max(painted_.width(), rows.width), std::max(painted_.height(), rows.height));
  if (painted_.size() != needed) {
    QImage grown(needed, QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(pixelRatio);
    grown.fill(Qt::transparent);
    QPainter(&grown).drawImage(0, 0, painted_);
    painted_ = std::move(grown);
  }
  // The painter works in points: the bitmap's rows land on the surface's
  // pixels one to one.
  QPainter painter(&painted_);
  // Source mode replaces the covered pixels, alpha included, instead of blending over them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // For a bitmap 200 pixels high at ratio 2 the origin moves down 100 points, and the flip puts
  // its first, bottom row at the bottom.
  painter.translate(0, rows.height / pixelRatio);
  painter.scale(1, -1);
  painter.drawImage(QPointF(0, 0), stored);
  update();
}

void SlidePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), toQColor(backColor_));
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
  if (!painted_.isNull()) painter.drawImage(0, 0, painted_);
}

}  // namespace velvara::widgets
