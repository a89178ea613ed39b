/*
 * Pure arithmetic for the main window's layout: the description panel at the bottom left, the
 * tools panel beside it, and the strip's viewport and scroll bars above them. barFor sets each
 * scroll range from how far the canvas overhangs the viewport.
 */
#include "app/WindowLayout.h"

#include <algorithm>

namespace velvara::app {

namespace {

ScrollBarSetup barFor(int canvas, int visible, int cell) {
  ScrollBarSetup bar;
  if (canvas <= visible) return bar;
  bar.visible = true;
  // A canvas 900 high in a 600 viewport with 140-pixel cells gives maximum 300, page 140 and step
  // 70.
  bar.maximum = static_cast<std::int16_t>(canvas - visible);
  bar.largeChange = static_cast<std::int16_t>(cell);
  bar.smallChange = static_cast<std::int16_t>(cell / 2);
  return bar;
}

}  // namespace

int minimumOuterWidth(int descriptionWidth, int toolsWidth) { return toolsWidth + descriptionWidth + 25; }

ClientSize smallestClientSize(int descriptionWidth, int descriptionHeight, int toolsWidth, int hScrollHeight,
                              int cellHeight) {
  // Three 5-pixel gaps frame the two panels; the height adds the horizontal bar and half a cell,
  // which is 70 for a 140 cell.
  return {5 + descriptionWidth + 5 + toolsWidth + 5, descriptionHeight + hScrollHeight + cellHeight / 2};
}

Layout layoutWindow(const LayoutInput& in) {
  Layout out;
  // A client area smaller than the fixed parts (a minimised window has no
  // height at all) must not give any part a negative size.
  const auto nonNegative = [](int value) { return std::max(value, 0); };
  out.description = {5, in.clientHeight - in.descriptionHeight, in.descriptionWidth, in.descriptionHeight};
  out.tools = {out.description.left + out.description.width + 5, out.description.top, in.toolsWidth,
               in.descriptionHeight};
  const int stripHeight = nonNegative(in.clientHeight - in.descriptionHeight);
  out.vScroll = {in.clientWidth - in.vScrollWidth, 0, in.vScrollWidth, stripHeight};
  out.hScroll = {5, in.clientHeight - in.descriptionHeight - in.hScrollHeight,
                 nonNegative(in.clientWidth - in.vScrollWidth - 5), in.hScrollHeight};
  out.outer = {5, 0, nonNegative(in.clientWidth - in.vScrollWidth - 5),
               nonNegative(in.clientHeight - in.descriptionHeight - in.hScrollHeight)};
  out.canvas = {0, 0, in.canvasWidth, in.canvasHeight};
  // Without pictures the canvas equals the viewport, so barFor sets neither bar up.
  if (!in.projectHasImages) {
    out.canvas.width = out.outer.width;
    out.canvas.height = out.outer.height;
  }
  out.vBar = barFor(out.canvas.height, out.outer.height, in.cellHeight);
  out.hBar = barFor(out.canvas.width, out.outer.width, in.cellWidth);
  // The progress bar lies over the bottom of the viewport, inset 2 pixels at the left.
  out.progress = {out.outer.left + 2, out.outer.top + out.outer.height - in.progressHeight + 1,
                  nonNegative(out.outer.width - 2), in.progressHeight};
  return out;
}

}  // namespace velvara::app
