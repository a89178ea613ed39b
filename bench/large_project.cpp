// Large projects in the real main window (offscreen), driven as a user drives
// it: File > Open of projects of 100, 2,000 and 10,000 distinct 640x480
// photos, then clicks, keys, the wheel, a drag of a block of images, New, and
// a walk of the accessible tree as a screen reader makes it. Each size runs
// in a process of its own, so that its peak memory is its own; the figures
// are printed side by side, each target beside its figure.
//
// usage: bench_large_project [photo folder] [count ...]
// Without a folder the photos are made once under <build>/bench-photos/.
// libvips first: its GLib headers use "signals" as a name, which Qt defines.
#include <vips/vips8>

#include <unistd.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "app/ProgramData.h"
#include "app/strip/ThumbnailStrip.h"
#include "bench/support/BenchPhotos.h"
#include "bench/support/BenchWindow.h"

namespace {

namespace fs = std::filesystem;
using namespace velvara;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The window in which the measures run.
class Session {
 public:
  explicit Session(app::Form1& window) : window_(window) {}

  QWidget* inner() const { return window_.controls().pbInner; }
  QWidget* cell(int index) const {
    auto* cell = inner()->findChild<QWidget*>(QStringLiteral("usSlide1_%1").arg(index));
    return cell && cell->isVisible() ? cell : nullptr;
  }
  int firstSelected() const { return window_.strip().firstSelected(); }

  // The time of one action, with the repaint that it leaves pending.
  template <typename Action>
  static double timed(Action action) {
    QApplication::processEvents();
    const auto start = Clock::now();
    action();
    QApplication::processEvents();
    return millisecondsSince(start);
  }
  // The best of runs, each after prepare (not timed).
  template <typename Prepare, typename Action>
  static double best(int runs, Prepare prepare, Action action) {
    double result = 1e12;
    for (int i = 0; i < runs; ++i) {
      prepare(i);
      result = std::min(result, timed([&] { action(i); }));
    }
    return result;
  }

  void bringIntoView(int index) {
    window_.strip().scrollSlideIntoView(index);
    QApplication::processEvents();
  }
  void click(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = cell(index);
    if (target) QTest::mouseClick(target, Qt::LeftButton, modifiers, QPoint(70, 70));
  }
  void wheel(int notches) {
    QWidget* outer = window_.controls().pbOuter;
    const QPointF at(70, 70);
    QWheelEvent event(at, outer->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(outer, &event);
  }
  void typePicturesPerRow(const char* number) {
    auto* field = window_.controls().usPicInRow->findChild<QLineEdit*>(QStringLiteral("txtValue"));
    QTest::keyClick(field, Qt::Key_End);
    while (!field->text().isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QString::fromLatin1(number));
    QTest::keyClick(field, Qt::Key_Return);
  }
  // Both bars at their start; arranging leaves them where bringing the last
  // image into view put them, with the canvas at its corner.
  void toTop() {
    window_.controls().VScroll1->setValue(1);
    window_.controls().VScroll1->setValue(0);
    window_.controls().HScroll1->setValue(1);
    window_.controls().HScroll1->setValue(0);
    QApplication::processEvents();
  }

  // Cells, and cells not shown, met by a walk of the accessible tree.
  struct Walk {
    int objects = 0;
    int cells = 0;
    int hiddenCells = 0;
    double milliseconds = 0;
  };
  Walk walkAccessibleTree() {
    // What the event loop would have deleted by the time a reader looks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Walk walk;
    const auto start = Clock::now();
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&window_)};
    while (!pending.empty()) {
      QAccessibleInterface* node = pending.back();
      pending.pop_back();
      if (!node || !node->isValid()) continue;
      ++walk.objects;
      (void)node->text(QAccessible::Name);
      if (node->object() && node->object()->objectName().startsWith(QStringLiteral("usSlide1_"))) {
        ++walk.cells;
        if (node->state().invisible) ++walk.hiddenCells;
      }
      for (int i = 0; i < node->childCount(); ++i) pending.push_back(node->child(i));
    }
    walk.milliseconds = millisecondsSince(start);
    return walk;
  }

  app::Form1& window_;
};

int child(const std::string& projectPath, int count, const fs::path& home) {
  bench::BenchWindow program(home);
  program.prompts().projectPath = projectPath;
  app::Form1* window = &program.window();
  app::ProgramData& data = program.data();
  Session s(*window);
  bench::Figures out;

  // Opening: the longest time the event loop went without a turn tells
  // whether the window stayed live.
  bench::measureCommand(out, "open", [&] { window->menus().mnuOpenProject->trigger(); });
  out["loaded"] = data.project.images.count();
  int cached = 0;
  for (const auto& image : data.project.images.items()) cached += image.thumbnailCached;
  out["previews"] = cached;
  out["last_cell_shown"] = [&] {
    s.toTop();
    s.bringIntoView(count - 1);
    return s.cell(count - 1) != nullptr;
  }();
  QApplication::processEvents();
  out["peak_open_mib"] = bench::peakMemoryMiB();
  s.toTop();

  constexpr int kRuns = 7;
  out["click_ms"] = Session::best(
      kRuns, [](int) {}, [&](int i) { s.click(i % 2); });
  out["click_panel_ok"] =
      window->controls().txtPhotos[1]->text().toStdString() == data.project.images.item(s.firstSelected()).title;
  out["arrow_ms"] = Session::best(
      kRuns, [&](int i) { s.click(i % 2); }, [&](int) { QTest::keyClick(s.inner(), Qt::Key_Right); });
  out["shift_click_ms"] = Session::best(
      kRuns,
      [&](int) {
        s.toTop();
        s.click(0);
        s.bringIntoView(count - 1);
      },
      [&](int) { s.click(count - 1, Qt::ShiftModifier); });
  out["shift_click_selected"] = window->strip().selectedCount();
  s.toTop();
  out["ctrl_a_ms"] = Session::best(
      kRuns, [](int) {}, [&](int) { QTest::keyClick(s.inner(), Qt::Key_A, Qt::ControlModifier); });
  out["wheel_ms"] = Session::best(
      kRuns, [&](int i) { i % 2 ? void() : s.toTop(); }, [&](int i) { s.wheel(i % 2 ? 1 : -1); });
  // A number typed into Pictures/row and Enter arrange the whole strip anew;
  // on a large project the canvas limit raises the number again.
  out["pictures_per_row_ms"] = Session::best(
      kRuns, [](int) {}, [&](int i) { s.typePicturesPerRow(i % 2 ? "6" : "7"); });
  out["pictures_per_row"] = window->state().picInRow;

  // A block of images, selected by a click and a Shift+click, dragged two
  // rows down.
  const int block = std::min(100, count / 10);
  out["drag_block"] = block;
  out["drag_ms"] = Session::best(
      3,
      [&](int) {
        s.toTop();
        s.click(0);
        s.bringIntoView(block - 1);
        s.click(block - 1, Qt::ShiftModifier);
      },
      [&](int) {
        QWidget* pressed = s.cell(block - 1);
        if (!pressed) return;
        const int rowHeight = 140;
        QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(70, 70));
        QTest::mouseMove(pressed, QPoint(80, 80));
        QTest::mouseMove(pressed, QPoint(30, 70 + 2 * rowHeight));
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(30, 70 + 2 * rowHeight));
      });
  out["drag_moved"] = s.firstSelected() > 0 && window->strip().selectedCount() == block;

  const Session::Walk walk = s.walkAccessibleTree();
  out["walk_cells"] = walk.cells;
  out["walk_hidden_cells"] = walk.hiddenCells;
  out["walk_ms"] = walk.milliseconds;

  const double beforeNew = bench::residentMemoryMiB();
  out["new_ms"] = Session::timed([&] { window->menus().mnuNewProject->trigger(); });
  QApplication::processEvents();
  out["rss_before_new_mib"] = beforeNew;
  out["rss_after_new_mib"] = bench::residentMemoryMiB();
  const Session::Walk afterNew = s.walkAccessibleTree();
  out["walk_after_new_cells"] = afterNew.cells;
  out["walk_after_new_ms"] = afterNew.milliseconds;
  out["messages"] = program.prompts().messages;

  for (const auto& [key, value] : out) std::printf("%s %.3f\n", key.c_str(), value);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--child") return child(argv[2], std::atoi(argv[3]), argv[4]);
  if (VIPS_INIT(argv[0])) return 1;
  fs::path photos = fs::path(VELVARA_BENCH_DIR) / "large_project_640x480";
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) {
    if (std::atoi(argv[i]) > 0) {
      counts.push_back(std::atoi(argv[i]));
    } else {
      photos = argv[i];
    }
  }
  if (counts.empty()) counts = {100, 2000, 10000};
  const int most = *std::max_element(counts.begin(), counts.end());
  bench::makePhotos(photos, most, 640, 480);
  const fs::path work = fs::temp_directory_path() / ("velvara-bench-large-" + std::to_string(getpid()));
  fs::create_directories(work);

  std::vector<bench::Figures> runs;
  for (int count : counts) {
    std::vector<fs::path> paths;
    for (int i = 0; i < count; ++i) paths.push_back(photos / bench::photoName(i));
    const std::string project = bench::writeProject(work, "large" + std::to_string(count) + ".vlr", paths);
    const fs::path home = work / ("home" + std::to_string(count));
    runs.push_back(bench::runChild(argv[0], {"--child", project, std::to_string(count), home.string()}));
  }
  fs::remove_all(work);

  std::printf("%-34s", "images");
  for (int count : counts) std::printf("%10d", count);
  std::printf("   target (at the largest)\n");
  const auto largest = runs.back();
  const auto smallest = runs.front();
  auto row = [&](const char* label, const char* key, const char* format, const std::string& target, bool met) {
    std::printf("%-34s", label);
    for (const auto& run : runs) {
      const auto found = run.find(key);
      if (found == run.end()) {
        std::printf("%10s", "-");
      } else {
        std::printf(format, found->second);
      }
    }
    std::printf("   %-38s %s\n", target.c_str(), target.empty() ? "" : (met ? "met" : "NOT MET"));
  };
  auto at = [](const bench::Figures& run, const char* key) { return bench::figure(run, key); };
  auto quick = [&](const char* key, double limit) {
    return at(largest, key) <= limit && at(largest, key) <= 2 * std::max(at(smallest, key), 1.0);
  };
  row("open, File > Open (s)", "open_s", "%10.2f", "<= 10 s", at(largest, "open_s") <= 10);
  row("  processor time, all threads (s)", "open_cpu_s", "%10.2f", "", true);
  row("  longest event-loop pause (ms)", "open_pause_ms", "%10.0f", "", true);
  row("  previews loaded", "previews", "%10.0f", "every image", at(largest, "previews") == counts.back());
  row("  last cell shown", "last_cell_shown", "%10.0f", "", true);
  row("click on a cell (ms)", "click_ms", "%10.2f", "<= 50 ms and <= 2x (or 1 ms) at the smallest",
      quick("click_ms", 50));
  row("  edit panel shows it", "click_panel_ok", "%10.0f", "", true);
  row("arrow key (ms)", "arrow_ms", "%10.2f", "<= 50 ms and <= 2x (or 1 ms) at the smallest", quick("arrow_ms", 50));
  row("Shift+click across the strip (ms)", "shift_click_ms", "%10.2f", "<= 50 ms and <= 2x (or 1 ms) at the smallest",
      quick("shift_click_ms", 50));
  row("  images selected", "shift_click_selected", "%10.0f", "", true);
  row("Ctrl+A (ms)", "ctrl_a_ms", "%10.2f", "<= 50 ms and <= 2x (or 1 ms) at the smallest", quick("ctrl_a_ms", 50));
  row("wheel notch (ms)", "wheel_ms", "%10.2f", "<= 50 ms and <= 2x (or 1 ms) at the smallest", quick("wheel_ms", 50));
  row("Pictures/row typed, Enter (ms)", "pictures_per_row_ms", "%10.2f", "<= 1 s",
      at(largest, "pictures_per_row_ms") <= 1000);
  row("  pictures per row then", "pictures_per_row", "%10.0f", "", true);
  row("drag a selected block (ms)", "drag_ms", "%10.2f", "<= 200 ms", at(largest, "drag_ms") <= 200);
  row("  block size", "drag_block", "%10.0f", "", true);
  row("  block moved", "drag_moved", "%10.0f", "", true);
  row("peak memory, project open (MiB)", "peak_open_mib", "%10.0f", "<= 500 MB (476.8 MiB)",
      at(largest, "peak_open_mib") <= 476.8);
  row("resident before New (MiB)", "rss_before_new_mib", "%10.0f", "", true);
  row("resident after New (MiB)", "rss_after_new_mib", "%10.0f", "", true);
  row("New (ms)", "new_ms", "%10.1f", "", true);
  row("accessible walk: cells met", "walk_cells", "%10.0f", "", true);
  row("  of them hidden", "walk_hidden_cells", "%10.0f", "none", at(largest, "walk_hidden_cells") == 0);
  row("  walk (ms)", "walk_ms", "%10.1f", "", true);
  row("accessible walk after New: cells", "walk_after_new_cells", "%10.0f", "none",
      at(largest, "walk_after_new_cells") == 0);
  row("  walk (ms)", "walk_after_new_ms", "%10.1f", "", true);
  row("messages shown", "messages", "%10.0f", "none", at(largest, "messages") == 0);
  return 0;
}
