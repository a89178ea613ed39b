/*
 * Converts the preview box between points and pixels: sides are scaled by a ratio and rounded, and
 * a fitted preview's ratio comes from its larger quotient.
 */
#include "app/strip/PreviewBox.h"

#include <algorithm>
#include <cmath>

namespace velvara::app {

std::int32_t PreviewBox::pixelWidth(double pixelRatio) const {
  return static_cast<std::int32_t>(std::lround(width * pixelRatio));
}

std::int32_t PreviewBox::pixelHeight(double pixelRatio) const {
  return static_cast<std::int32_t>(std::lround(height * pixelRatio));
}

double PreviewBox::pixelRatioOf(const imagelib::Bitmap& preview) const {
  if (width <= 0 || height <= 0) return 1.0;
  // The side that fills the box gives the larger quotient: a 240 by 180 preview in the 120 by 120
  // box gives 2.
  const double ratio = std::max(preview.width / width, preview.height / height);
  return ratio > 0 ? ratio : 1.0;
}

}  // namespace velvara::app
