#pragma once
// The arrow keys move the keyboard focus through a grid of controls, as they
// do in the platform's own grids of colours: Left and Right to the previous
// and next control (on from the end of a row to the next row), Up and Down
// to the control above and below. At the grid's edges they move nothing.
// The grid is one stop of Tab, at the control the keys or the mouse reached
// last (the first at the start), so that Tab passes a grid of hundreds of
// controls in one step.
#include <vector>

class QWidget;

namespace velvara::widgets {

// cells row by row, columns a row; the grid's keys work for as long as the
// cells live.
void moveFocusByArrows(const std::vector<QWidget*>& cells, int columns);

}  // namespace velvara::widgets
