#pragma once
// The box the strip's previews are fitted into, in points of the window
// (120 by 120 by design). A preview is made with as many pixels as the
// window's screen shows in that box, so that it is sharp on a HiDPI screen;
// the cell keeps its size in points whatever the screen.
#include <cstdint>

#include "platform/imagelib/Bitmap.h"

namespace velvara::app {

struct PreviewBox {
  double width = 120;
  double height = 120;

  // The box in pixels at pixelRatio pixels to a point.
  std::int32_t pixelWidth(double pixelRatio) const;
  std::int32_t pixelHeight(double pixelRatio) const;
  // The pixels to a point of a preview that was fitted into the box: the
  // side that fills the box tells, so a preview made for another screen is
  // still shown at the box's size until it is made again.
  double pixelRatioOf(const imagelib::Bitmap& preview) const;
};

}  // namespace velvara::app
