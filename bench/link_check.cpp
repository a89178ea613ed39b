// The link checker's run in its real window (offscreen) over projects whose
// every image has its picture and a link to a file beside the base address,
// two rows an image, beside a peer in the same process: the same files
// looked up one by one with QFileInfo::exists, without a window. The run lets
// the event loop turn after every row; the ratio tells what that and the list
// cost beyond the look-ups. It is a benchmark, not a test: it prints figures.
//
// usage: bench_link_check [count ...]   (images; default 200 2000 10000)
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/helpers/KeyedCollection.h"
#include "core/model/Project.h"
#include "i18n/StringService.h"
#include "linkcheck/frmVerifyLinks.h"
#include "widgets/prompt/QtPrompts.h"

namespace {

namespace fs = std::filesystem;
using namespace velvara;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 3;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
  double oursMs = 1e12;
  double peerMs = 1e12;
  int validated = 0;
};

Figures measure(const fs::path& folder, int count) {
  core::Project project;
  std::vector<core::ImageItem> images(count);
  for (auto& image : images) {
    image.sourcePath = (folder / "p.jpg").string();
    image.linkUrl = "photos/%";
  }
  project.images.replaceAfterLoad(images);
  project.settings.baseUrl = folder.string();
  core::KeyedCollection<std::string> history;
  i18n::StringService strings;
  strings.setCurrentLanguage(i18n::kEnglishUk);
  // No row is a web address, so the probe is never asked.
  widgets::QtPrompts prompts;
  linkcheck::frmVerifyLinks window(project, history, strings, prompts, "http://127.0.0.1:9/probe", nullptr);
  window.fillList();
  window.show();
  auto* verify = window.findChild<QPushButton*>(QStringLiteral("cmdVerify"));
  auto* list = window.findChild<QTreeWidget*>(QStringLiteral("ListView1"));

  Figures figures;
  for (int run = 0; run < kRuns; ++run) {
    QApplication::processEvents();
    auto start = Clock::now();
    QTest::mouseClick(verify, Qt::LeftButton);
    figures.oursMs = std::min(figures.oursMs, millisecondsSince(start));

    start = Clock::now();
    int found = 0;
    const QString picture = QString::fromStdString(images[0].sourcePath);
    const QString linked = QString::fromStdString((folder / "photos" / "p.jpg").string());
    for (int i = 0; i < count; ++i) found += QFileInfo::exists(picture) + QFileInfo::exists(linked);
    figures.peerMs = std::min(figures.peerMs, millisecondsSince(start));
    if (found != 2 * count) std::fprintf(stderr, "the peer missed files\n");
  }
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    figures.validated += list->topLevelItem(i)->text(2) == QLatin1String("Validated");
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) {
    if (std::atoi(argv[i]) > 0) counts.push_back(std::atoi(argv[i]));
  }
  if (counts.empty()) counts = {200, 2000, 10000};

  const fs::path folder = fs::temp_directory_path() / ("velvara-bench-links-" + std::to_string(getpid()));
  fs::create_directories(folder / "photos");
  std::ofstream(folder / "p.jpg") << "x";
  std::ofstream(folder / "photos" / "p.jpg") << "x";

  std::printf("%8s %8s %22s %22s %8s %10s\n", "images", "rows", "ours (ms / 100 rows)", "peer (ms / 100 rows)", "ratio",
              "validated");
  for (int count : counts) {
    const Figures figures = measure(folder, count);
    const double rows = 2.0 * count;
    std::printf("%8d %8.0f %22.3f %22.4f %8.1f %10d\n", count, rows, figures.oursMs * 100 / rows,
                figures.peerMs * 100 / rows, figures.oursMs / figures.peerMs, figures.validated);
  }
  fs::remove_all(folder);
  return 0;
}
