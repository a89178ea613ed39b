/*
 * Arrow keys step the focus through a row-major list of cells: one filter, parented to the first
 * cell, watches every cell, turns arrows into index steps, and on each focus-in leaves only the
 * reached cell as the Tab stop.
 */
#include "widgets/input/GridArrows.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace velvara::widgets {
namespace {

class ArrowsInGrid : public QObject {
 public:
  ArrowsInGrid(const std::vector<QWidget*>& cells, int columns, QObject* parent)
      : QObject(parent), cells_(cells.begin(), cells.end()), columns_(columns) {
    // Every cell gets ClickFocus so Tab skips it; only the first starts as the grid's single Tab
    // stop.
    for (QWidget* cell : cells) cell->setFocusPolicy(Qt::ClickFocus);
    cells.front()->setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  // Focus arriving by any means (arrow, mouse or Tab) moves the Tab stop to that cell.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      makeTabStop(qobject_cast<QWidget*>(watched));
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    int step = 0;
    switch (key->key()) {
      case Qt::Key_Left:
        step = -1;
        break;
      case Qt::Key_Right:
        step = 1;
        break;
      case Qt::Key_Up:
        step = -columns_;
        break;
      case Qt::Key_Down:
        step = columns_;
        break;
      default:
        return false;
    }
    const auto at = std::find(cells_.begin(), cells_.end(), qobject_cast<QWidget*>(watched));
    if (at == cells_.end()) return false;
    // Example with 4 columns: from index 5, Up gives 1 and Down 9; from 7, Right gives 8, the next
    // row's first cell.
    const auto target = (at - cells_.begin()) + step;
    if (target >= 0 && target < static_cast<std::ptrdiff_t>(cells_.size())) {
      if (QWidget* cell = cells_[static_cast<std::size_t>(target)]) cell->setFocus(Qt::OtherFocusReason);
    }
    // An arrow at the grid's edge is still consumed, so the focus stays in the grid.
    return true;
  }

 private:
  void makeTabStop(QWidget* reached) {
    for (QWidget* cell : cells_)
      if (cell) cell->setFocusPolicy(cell == reached ? Qt::StrongFocus : Qt::ClickFocus);
  }

  std::vector<QPointer<QWidget>> cells_;
  int columns_;
};

}  // namespace

void moveFocusByArrows(const std::vector<QWidget*>& cells, int columns) {
  if (cells.empty()) return;
  auto* arrows = new ArrowsInGrid(cells, columns, cells.front());
  for (QWidget* cell : cells) cell->installEventFilter(arrows);
}

}  // namespace velvara::widgets
