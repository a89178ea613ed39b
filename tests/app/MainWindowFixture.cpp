/*
 * Runs each main-window test in a temporary home: it creates the documents and config folders,
 * points HOME and the XDG config and cache variables there, picks UK English, and routes http,
 * https and file openings to the recorder opened_. load and start build Form1 from the fixture's
 * strings, prompts and data, and start also shows it. Helpers read and write the program's
 * "settings" values and write project files of generated or absent pictures. The destructor closes
 * the window and removes the URL handlers and the failure reporting that the constructor set.
 */
#include "tests/app/MainWindowFixture.h"

#include <QDesktopServices>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/MainHost.h"
#include "core/files/ProjectFileFormat.h"
#include "linkcheck/frmVerifyLinks.h"
#include "platform/shell/Folders.h"
#include "tests/support/TestImages.h"
#include "widgets/commands/ProgramApplication.h"

namespace velvara::app::testing {

// Reads in binary so line ends stay as stored; a file that cannot be opened gives an empty range
// and so "".
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

MainWindowFixture::MainWindowFixture() {
  // Created before HOME points at them, so the program finds its Documents folder.
  std::filesystem::create_directories(dir_.path() / "home" / "Documents");
  std::filesystem::create_directories(dir_.path() / "config");
  // The overwrite flag 1 replaces the values the test process inherited, so settings and caches
  // land in the temporary folder.
  setenv("HOME", dir_.file("home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", dir_.file("config").c_str(), 1);
  setenv("XDG_CACHE_HOME", dir_.file("cache").c_str(), 1);
  strings_.setCurrentLanguage(i18n::kEnglishUk);
  // QDesktopServices then calls opened_'s open slot for these schemes instead of the desktop.
  for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(scheme, &opened_, "open");
  // As the program does.
  application().reportFailuresTo(prompts_, strings_);
}

MainWindowFixture::~MainWindowFixture() {
  // Closed while the URL handlers and the failure reporting are still in place.
  if (window_) window_->close();
  for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
  application().stopReportingFailures();
}

widgets::ProgramApplication& MainWindowFixture::application() {
  // Valid only when the test program created a ProgramApplication as its application object;
  // static_cast does not check this.
  return *static_cast<widgets::ProgramApplication*>(QCoreApplication::instance());
}

Form1& MainWindowFixture::load(const std::vector<std::string>& arguments) {
  // Replacing window_ destroys any window made earlier.
  window_ = std::make_unique<Form1>(strings_, prompts_, data_);
  window_->formLoad(arguments);
  return *window_;
}

Form1& MainWindowFixture::start(const std::vector<std::string>& arguments) {
  load(arguments);
  window_->show();
  // The window takes its outer size once the platform has framed it.
  QTest::qWait(1);
  return *window_;
}

void MainWindowFixture::useLinkChecker(Form1& window) {
  // The lambda holds this and a reference to window, so it must not run after either is gone.
  window.setLinkChecker([this, &window] {
    linkcheck::frmVerifyLinks checker(data_.project, data_.urlHistory, strings_, prompts_, "http://127.0.0.1:9/",
                                      nullptr, &window);
    checker.doModal();
  });
}

std::string MainWindowFixture::stored(const char* key) const {
  return registry::AppSettings().getSetting(shell::programFolder(), "settings", key, "<none>");
}

void MainWindowFixture::store(const char* key, const std::string& value) const {
  registry::AppSettings().saveSetting(shell::programFolder(), "settings", key, value);
}

std::vector<std::string> MainWindowFixture::titles() const {
  std::vector<std::string> result;
  for (const auto& image : data_.project.images.items()) result.push_back(image.title);
  return result;
}

std::string MainWindowFixture::writeProject(const std::string& name, int count, bool links) {
  core::GallerySettings settings;
  core::setDefaultSettings(settings, "Test gallery", "");
  // The defaults are set first and then the destination is overridden, so the gallery goes to the
  // test's folder.
  settings.destFolder = galleryFolder();
  std::vector<core::ImageItem> images;
  for (int i = 1; i <= count; ++i) {
    core::ImageItem item;
    item.sourcePath = dir_.file("photo" + std::to_string(i) + ".jpg");
    // Existing pictures are reused, so projects in one test share files; the widths differ per
    // picture: photo1 is 90 by 60, photo2 100 by 60.
    if (!std::filesystem::exists(item.sourcePath)) {
      velvara::testing::writeTestImage(item.sourcePath, {.width = 80 + 10 * i, .height = 60});
    }
    item.title = item.tooltip = item.outputBaseName = "photo" + std::to_string(i);
    item.linkText = "3D";
    if (links) item.linkUrl = "http://127.0.0.1/" + std::to_string(i);
    images.push_back(item);
  }
  const std::string path = dir_.file(name);
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete when path is returned.
  std::ofstream(path, std::ios::binary) << core::serializeProjectFile(settings, images);
  return path;
}

std::string MainWindowFixture::writeProjectOfMissingPictures(const std::string& name, int count) {
  core::GallerySettings settings;
  core::setDefaultSettings(settings, "Test gallery", "");
  // Default items, numbered from 0 (photo0 ...), unlike writeProject; nothing is ever written
  // under "missing".
  std::vector<core::ImageItem> images(count);
  for (int i = 0; i < count; ++i) {
    images[i].sourcePath = dir_.file("missing/photo" + std::to_string(i) + ".jpg");
    images[i].title = images[i].outputBaseName = "photo" + std::to_string(i);
  }
  const std::string path = dir_.file(name);
  std::ofstream(path, std::ios::binary) << core::serializeProjectFile(settings, images);
  return path;
}

}  // namespace velvara::app::testing
