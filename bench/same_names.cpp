// Photos that share their file names (each camera counts IMG_0001 ...
// IMG_9999 again on every card) beside photos whose names are all different,
// in the real main window (offscreen): File > Import of a text file that
// lists them, and "Add folder..." with "+subfolders" over folders that hold
// them. Every image of a shared name is given a numbered base name of its
// own (IMG_0001_1, IMG_0001_2, ...). Each command runs in a process of its
// own; the figures of the shared names are printed beside those of the
// unique names, with their ratio: the time, the processor time and the
// longest time the window did not answer.
//
// usage: bench_same_names [count (8000)] [names shared (5)] [width (640)] [height (480)]
// The photos are made once with libvips under <build>/bench-photos/; the
// files the commands read are links to them, in the same folders for both.
// libvips first: its GLib headers use "signals" as a name, which Qt defines.
#include <vips/vips8>

#include <unistd.h>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "bench/support/BenchPhotos.h"
#include "bench/support/BenchWindow.h"

namespace {

namespace fs = std::filesystem;
using namespace velvara;

void printFigures(bench::BenchWindow& program, bench::Figures& out) {
  const core::ImageList& images = program.data().project.images;
  std::set<std::string> baseNames;
  for (const auto& image : images.items()) baseNames.insert(image.outputBaseName);
  out["images"] = images.count();
  out["base_names"] = static_cast<double>(baseNames.size());
  out["messages"] = program.prompts().messages;
  for (const auto& [key, value] : out) std::printf("%s %.3f\n", key.c_str(), value);
}

int importChild(const std::string& textFile, const fs::path& home) {
  bench::BenchWindow program(home);
  program.prompts().projectPath = textFile;
  bench::Figures out;
  bench::measureCommand(out, "command", [&] { program.window().menus().mnuImport->trigger(); });
  printFigures(program, out);
  return 0;
}

int addChild(const std::string& folder, const fs::path& home) {
  bench::BenchWindow program(home);
  program.prompts().folder = folder;
  QTest::mouseClick(program.window().controls().chkAddSubfolders, Qt::LeftButton);
  bench::Figures out;
  bench::measureCommand(out, "command",
                        [&] { QTest::mouseClick(program.window().controls().cmdAddFolder, Qt::LeftButton); });
  printFigures(program, out);
  return 0;
}

// count links to the photos in subfolders of root, shared names each holding
// the same names IMG_0001.jpg ... (unique: named after their photo), and the
// text exchange file that lists them; its path.
std::string linkPhotos(const fs::path& photos, const fs::path& root, int count, int shared, bool unique) {
  fs::create_directories(root);
  std::ofstream text(root.string() + ".txt", std::ios::binary);
  for (int i = 0; i < count; ++i) {
    const fs::path folder = root / std::to_string(i / shared);
    fs::create_directories(folder);
    char name[32];
    std::snprintf(name, sizeof name, "IMG_%04d.jpg", unique ? i : i % shared + 1);
    fs::create_symlink(photos / bench::photoName(i), folder / name);
    text << "{\r\npath=" << (folder / name).string() << "\r\n}\r\n\r\n";
  }
  return root.string() + ".txt";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--import") return importChild(argv[2], argv[3]);
  if (argc == 4 && std::string(argv[1]) == "--add") return addChild(argv[2], argv[3]);
  const int count = argc > 1 ? std::atoi(argv[1]) : 8000;
  const int shared = argc > 2 ? std::atoi(argv[2]) : 5;
  const int width = argc > 3 ? std::atoi(argv[3]) : 640;
  const int height = argc > 4 ? std::atoi(argv[4]) : 480;
  if (count < 1 || shared < 1 || width < 1 || height < 1) return 2;
  if (VIPS_INIT(argv[0])) return 1;
  const fs::path photos = fs::path(VELVARA_BENCH_DIR) / ("same_names_" + std::to_string(count) + "_" +
                                                         std::to_string(width) + "x" + std::to_string(height));
  bench::makePhotos(photos, count, width, height);
  const fs::path work = fs::temp_directory_path() / ("velvara-bench-names-" + std::to_string(getpid()));
  const std::string uniqueText = linkPhotos(photos, work / "unique", count, shared, true);
  const std::string sharedText = linkPhotos(photos, work / "shared", count, shared, false);

  struct Run {
    const char* label;
    bench::Figures unique;
    bench::Figures shared;
  } runs[] = {
      {"File > Import", bench::runChild(argv[0], {"--import", uniqueText, (work / "home-1").string()}),
       bench::runChild(argv[0], {"--import", sharedText, (work / "home-2").string()})},
      {"Add folder with subfolders",
       bench::runChild(argv[0], {"--add", (work / "unique").string(), (work / "home-3").string()}),
       bench::runChild(argv[0], {"--add", (work / "shared").string(), (work / "home-4").string()})},
  };
  fs::remove_all(work);

  std::printf("%d photos of %dx%d; shared: %d file names\n", count, width, height, shared);
  for (const Run& run : runs) {
    std::printf("\n%-36s%14s%14s%18s\n", run.label, "unique names", "shared names", "shared / unique");
    auto row = [&](const char* label, const char* key, const char* format) {
      std::printf("%-36s", label);
      for (const bench::Figures* figures : {&run.unique, &run.shared}) {
        if (figures->contains(key)) {
          std::printf(format, figures->at(key));
        } else {
          std::printf("%14s", "-");
        }
      }
      const double unique = bench::figure(run.unique, key);
      if (run.unique.contains(key) && run.shared.contains(key) && unique > 0) {
        std::printf("%18.2f", bench::figure(run.shared, key) / unique);
      }
      std::printf("\n");
    };
    row("time (s)", "command_s", "%14.2f");
    row("  processor time, all threads (s)", "command_cpu_s", "%14.2f");
    row("  longest time not answering (ms)", "command_pause_ms", "%14.0f");
    row("images", "images", "%14.0f");
    row("  different base names", "base_names", "%14.0f");
    row("messages shown", "messages", "%14.0f");
  }
  return 0;
}
