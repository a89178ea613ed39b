/*
 * Tests for opening and saving project files, settings files, text exports and the
 * remembered-address list, run against a fake host that records the messages, busy panels, file
 * dialogs and editor calls the code makes. Each test gets its own folder for files, its own cache
 * folder, an empty project and an empty address history. The tests check what ends up on disk, how
 * far the project and history change, and the order of the calls to the host, above all for files
 * that are missing, damaged, unwritable or cut off.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/files/OpenProject.h"
#include "core/files/ProjectFileFormat.h"
#include "core/files/SaveProject.h"
#include "core/files/SettingsFile.h"
#include "core/files/SettingsFileFormat.h"
#include "core/files/TextExchange.h"
#include "core/files/UrlList.h"
#include "core/files/UrlListFormat.h"
#include "tests/support/FakeHost.h"
#include "tests/support/SampleFiles.h"
#include "tests/support/TempDir.h"

namespace velvara::core {
namespace {

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next line reads or opens the file; an existing file is truncated first.
void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Reads the whole file in binary mode, so line ends such as "\r\n" come back unchanged for exact
// comparison.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The sample's settings with every field set, each as the settings window
// can hold it (the loaders bring any other within its ranges).
GallerySettings sampleSettingsInRange() {
  // Tests that load a saved file and compare it with what they saved use these values, so that the
  // loaders' bringing of fields into range cannot make the two differ.
  GallerySettings settings = testing::sampleSettings();
  settings.columns = 7;
  settings.rows = 999;
  settings.galleryStyle = 2;
  settings.keepAspectRatio = 1;
  return settings;
}

// Each test gets a new fixture, so the folders, the host's records, the project and the history
// never carry over between tests.
class ProjectFileTest : public ::testing::Test {
 protected:
  // Opening a project saves the remembered addresses under a lock in the
  // user's cache folder: one of the test's own.
  ProjectFileTest() { setenv("XDG_CACHE_HOME", cache.path().c_str(), 1); }

  // Declared before the constructor body runs, so its path exists when it is put into
  // XDG_CACHE_HOME; this keeps every remembered-address lock and file out of the user's real
  // cache.
  testing::TempDir cache;
  // Several tests count the entries of this folder, so the code under test must leave nothing but
  // the files it was asked to write.
  testing::TempDir dir;
  testing::FakeHost host;
  Project project;
  // Holds the remembered link addresses; the open test shows two links that differ only in case
  // count as one entry.
  KeyedCollection<std::string> urlHistory;
};

TEST_F(ProjectFileTest, AnOldProjectKeepsTheCapacityUnlessItDoesNotFit) {
  const struct {
    int images;
    int capacity;
  } cases[] = {{3, 200}, {201, 200}, {202, 302}};
  for (const auto& c : cases) {
    // A fresh project per case, so one case's capacity cannot carry over into the next.
    Project fresh;
    std::string path = dir.file("old" + std::to_string(c.images) + ".vlr");
    writeFile(path, testing::makeOldProjectFile(GallerySettings{}, std::vector<OldImageItem>(c.images)));
    ASSERT_TRUE(openProject(host, fresh, urlHistory, dir.path().string(), path, false).loaded);
    EXPECT_EQ(fresh.images.count(), c.images);
    EXPECT_EQ(fresh.images.capacity(), c.capacity) << c.images << " images";
  }
}

TEST_F(ProjectFileTest, OpeningLoadsEverythingAndTellsTheWindowWhatToDo) {
  auto settings = sampleSettingsInRange();
  // Two links that differ only in case, three items with an empty link, and one item marked as
  // cached, which loading must clear.
  std::vector<ImageItem> images(5);
  images[0].linkUrl = "http://127.0.0.1/A";
  images[1].linkUrl = "http://127.0.0.1/a";
  images[2].thumbnailCached = true;
  std::string path = dir.file("five.vlr");
  writeFile(path, serializeProjectFile(settings, images));

  auto result = openProject(host, project, urlHistory, dir.path().string(), path, true);
  EXPECT_TRUE(result.loaded);
  EXPECT_TRUE(result.enableImageCommands);
  EXPECT_TRUE(result.addToRecent);
  EXPECT_EQ(result.recentPath, path);
  EXPECT_EQ(project.projectFile, path);
  EXPECT_EQ(project.settings, settings);
  EXPECT_EQ(project.images.count(), 5);
  // Five images give a capacity of 105, and the empty project further down gives 100.
  EXPECT_EQ(project.images.capacity(), 105);
  for (const auto& item : project.images.items()) EXPECT_FALSE(item.thumbnailCached);
  // The two links differing in case are one entry; the empty link is one too.
  EXPECT_EQ(urlHistory.size(), 2u);
  // Only the non-empty link is written, once, in the case first met, with a "\r\n" line end, into
  // the folder given as the fourth argument.
  EXPECT_EQ(readFile(dir.file("urls.txt")), "http://127.0.0.1/A\r\n");
  // A successful open shows the busy panel once and leaves it for the window to hide; the editor
  // is filled exactly once.
  EXPECT_EQ(host.busyPanels, std::vector<std::string>{"Loading..."});
  EXPECT_EQ(host.busyPanelHides, 0);
  EXPECT_EQ(host.setValuesCalls, 1);
  EXPECT_TRUE(host.messages.empty());
}

// Records the order of the calls that matter for loading and saving, and what
// the files looked like at each one.
class OrderedHost : public testing::FakeHost {
 public:
  std::vector<std::string> calls;
  // Runs inside settingsGetValues before the base class counts the call, so a test can see the
  // disk at the moment the editor's values are taken.
  std::function<void()> onGetValues;
  std::string urlsFile;

  // Each override logs the call and then forwards it, so the FakeHost counters still hold
  // alongside the log.
  core::MessageAnswer showMessage(const core::Message& message) override {
    calls.push_back("message " + message.text);
    return FakeHost::showMessage(message);
  }
  std::optional<std::string> askFileName(const core::FileDialogRequest& request) override {
    calls.push_back("dialog");
    return FakeHost::askFileName(request);
  }
  void showBusyPanel(const std::string& caption) override {
    calls.push_back("busy " + caption);
    FakeHost::showBusyPanel(caption);
  }
  void hideBusyPanel() override {
    calls.push_back("hide busy");
    FakeHost::hideBusyPanel();
  }
  void settingsGetValues() override {
    calls.push_back("getValues");
    if (onGetValues) onGetValues();
    FakeHost::settingsGetValues();
  }
  void settingsSetValues() override {
    // Logs whether the address list was already on disk, which shows whether the merge came before
    // the editor was filled.
    calls.push_back(std::filesystem::exists(urlsFile) ? "setValues after urls saved" : "setValues");
    FakeHost::settingsSetValues();
  }
};

TEST_F(ProjectFileTest, OpeningMergesTheUrlsBeforeTheEditorShowsTheRecord) {
  OrderedHost ordered;
  ordered.urlsFile = dir.file("urls.txt");
  std::vector<ImageItem> images(1);
  images[0].linkUrl = "http://127.0.0.1/x";
  std::string path = dir.file("one.vlr");
  writeFile(path, serializeProjectFile(sampleSettingsInRange(), images));
  ASSERT_TRUE(openProject(ordered, project, urlHistory, dir.path().string(), path, true).loaded);
  EXPECT_EQ(ordered.calls, (std::vector<std::string>{"busy Loading...", "setValues after urls saved"}));

  ordered.calls.clear();
  // A file holding only these six bytes is refused; the message comes before the busy panel is
  // hidden.
  writeFile(path, "VLR104");
  EXPECT_FALSE(openProject(ordered, project, urlHistory, dir.path().string(), path, true).loaded);
  EXPECT_EQ(ordered.calls, (std::vector<std::string>{"busy Loading...", "message Invalid VLR file!", "hide busy"}));
}

TEST_F(ProjectFileTest, SavingWritesTheEditorsValuesTakenAfterTheDialog) {
  OrderedHost ordered;
  std::string path = dir.file("edited.vlr");
  ordered.fileNames.push_back(path);
  // Checks that the project file does not exist yet when the values are taken, then changes the
  // title, so the saved title shows the values were read after the dialog and before the write.
  ordered.onGetValues = [&] {
    EXPECT_FALSE(std::filesystem::exists(path));
    project.settings.webTitle = "from the editor";
  };
  ASSERT_TRUE(saveProject(ordered, project, dir.path().string(), true).saved);
  EXPECT_EQ(ordered.calls, (std::vector<std::string>{"dialog", "getValues"}));
  std::string bytes = readFile(path);
  auto read = parseProjectFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  ASSERT_TRUE(read);
  EXPECT_EQ(read->settings.webTitle, "from the editor");
}

TEST_F(ProjectFileTest, ANewFileFollowsTheUmaskAndAReplacedOneKeepsItsMode) {
  // With umask 027 a new file gets 0666 with the 027 bits removed, which is 0640. The old mask is
  // restored before any assertion, so a failure cannot leave it set for later tests.
  mode_t previous = ::umask(027);
  std::string created = dir.file("new.vlr");
  project.projectFile = created;
  // No dialog is asked for, so the project is written to its own file name.
  bool saved = saveProject(host, project, "", false).saved;
  ::umask(previous);
  ASSERT_TRUE(saved);
  struct stat info {};
  ASSERT_EQ(::stat(created.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  std::string settingsFile = dir.file("private.vls");
  writeFile(settingsFile, "old");
  ::chmod(settingsFile.c_str(), 0600);
  ASSERT_TRUE(saveSettingsFile(host, GallerySettings{}, settingsFile));
  ASSERT_EQ(::stat(settingsFile.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ProjectFileTest, AnEmptyProjectLoadsAsAnEmptyList) {
  std::string path = dir.file("empty.vlr");
  writeFile(path, serializeProjectFile(GallerySettings{}, {}));
  // The project holds one item beforehand, so the check below shows the load replaces the list
  // instead of adding to it.
  project.images.append(ImageItem{}, {});
  auto result = openProject(host, project, urlHistory, dir.path().string(), path, false);
  EXPECT_TRUE(result.loaded);
  EXPECT_FALSE(result.enableImageCommands);
  EXPECT_FALSE(result.addToRecent);
  EXPECT_EQ(project.images.count(), 0);
  EXPECT_EQ(project.images.capacity(), 100);
  // With no links among the images, no address list is written.
  EXPECT_FALSE(std::filesystem::exists(dir.file("urls.txt")));
}

TEST_F(ProjectFileTest, AMissingFileIsIgnoredSilently) {
  // A missing file gives neither a message nor a busy panel, so it is detected before the panel is
  // shown.
  auto result = openProject(host, project, urlHistory, "", dir.file("none.vlr"), true);
  EXPECT_FALSE(result.loaded);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.busyPanels.empty());
}

TEST_F(ProjectFileTest, ADamagedOrForeignFileIsRefusedAndChangesNothing) {
  project.projectFile = "/before.vlr";
  project.settings.webTitle = "before";
  project.images.append(ImageItem{}, {});
  std::string whole = serializeProjectFile(testing::sampleSettings(), testing::sampleImages());
  // The cases are the valid file short by its last byte, a file with another format's header, and
  // an empty file.
  for (std::string bytes : {whole.substr(0, whole.size() - 1), std::string("GIF89a"), std::string()}) {
    std::string path = dir.file("bad.vlr");
    writeFile(path, bytes);
    host.messages.clear();
    auto result = openProject(host, project, urlHistory, dir.path().string(), path, true);
    EXPECT_FALSE(result.loaded);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Invalid VLR file!");
    EXPECT_EQ(host.messages[0].title, path);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::Ok);
  }
  // The busy panel is hidden once for each of the three refusals.
  EXPECT_EQ(host.busyPanelHides, 3);
  EXPECT_EQ(project.projectFile, "/before.vlr");
  EXPECT_EQ(project.settings.webTitle, "before");
  EXPECT_EQ(project.images.count(), 1);
  EXPECT_TRUE(urlHistory.empty());
  // The editor is never filled from a refused file, and neither the project nor the history has
  // changed.
  EXPECT_EQ(host.setValuesCalls, 0);
}

TEST_F(ProjectFileTest, AnUnreadableFileReportsThePathAndTheReason) {
  // The test folder itself is passed as the file, so reading fails with the system's "is a
  // directory" reason, not as an invalid file.
  auto result = openProject(host, project, urlHistory, "", dir.path().string(), true);
  EXPECT_FALSE(result.loaded);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, dir.path().string());
  EXPECT_EQ(host.messages[0].text, std::make_error_code(std::errc::is_a_directory).message());
  EXPECT_EQ(host.busyPanelHides, 1);
}

TEST_F(ProjectFileTest, SaveAsWritesTheChosenFileWithEveryField) {
  project.settings = testing::sampleSettings();
  for (auto& item : testing::sampleImages()) project.images.append(item, {});
  std::string path = dir.file("saved.vlr");
  host.fileNames.push_back(path);

  // The start folder is handed to the dialog unchanged, and the proposed name stays empty because
  // the project has no file yet.
  auto result = saveProject(host, project, "/data", true);
  EXPECT_TRUE(result.saved);
  EXPECT_EQ(result.recentPath, path);
  EXPECT_EQ(project.projectFile, path);
  EXPECT_EQ(host.getValuesCalls, 1);
  ASSERT_EQ(host.fileRequests.size(), 1u);
  EXPECT_EQ(host.fileRequests[0].startFolder, "/data");
  EXPECT_EQ(host.fileRequests[0].proposedPath, "");
  EXPECT_EQ(host.fileRequests[0].title, "Save project as");
  EXPECT_EQ(host.fileRequests[0].filter, "VLR project file (*.vlr)|*.vlr");
  EXPECT_TRUE(host.fileRequests[0].isSave);
  EXPECT_FALSE(host.fileRequests[0].mustExist);

  std::string bytes = readFile(path);
  auto read = parseProjectFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  ASSERT_TRUE(read);
  EXPECT_EQ(read->settings, project.settings);
  EXPECT_EQ(read->images, project.images.items());
}

// No file name is queued, so the dialog answers with a cancel; the editor's values are still taken
// once.
TEST_F(ProjectFileTest, CancellingSaveAsWritesNothingButTakesTheEditorsValues) {
  project.projectFile = dir.file("old name.vlr");
  auto result = saveProject(host, project, "/data", true);
  EXPECT_FALSE(result.saved);
  EXPECT_FALSE(result.failed) << "a cancel is no failure";
  EXPECT_EQ(host.getValuesCalls, 1);
  // The proposed path is the start folder joined with the current file's name, giving "/data/old
  // name.vlr".
  EXPECT_EQ(host.fileRequests.at(0).proposedPath, "/data/old name.vlr");
  EXPECT_EQ(project.projectFile, dir.file("old name.vlr"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(ProjectFileTest, SavingOverALongerFileLeavesNoTrailingBytes) {
  std::string path = dir.file("p.vlr");
  // A 5000-byte file is replaced by a 148-byte one, which shows the old bytes are not kept past
  // the new end.
  writeFile(path, std::string(5000, 'x'));
  project.projectFile = path;
  EXPECT_TRUE(saveProject(host, project, "", false).saved);
  EXPECT_EQ(readFile(path).size(), 148u);
  // Only the project file remains in the folder, so no temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(ProjectFileTest, AFailedSaveKeepsThePreviousFileAndReportsTheReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  std::string path = dir.file("keep.vlr");
  writeFile(path, "previous");
  ::chmod(dir.path().c_str(), 0555);
  project.projectFile = path;
  auto result = saveProject(host, project, "", false);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_FALSE(result.saved);
  // The earlier content survives the failed save.
  EXPECT_EQ(readFile(path), "previous");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, path);
  EXPECT_EQ(host.messages[0].text, std::make_error_code(std::errc::permission_denied).message());
}

TEST_F(ProjectFileTest, AReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  std::string path = dir.file("protected.vls");
  writeFile(path, "previous");
  ::chmod(path.c_str(), 0444);
  EXPECT_FALSE(saveSettingsFile(host, GallerySettings{}, path));
  EXPECT_EQ(readFile(path), "previous");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, std::make_error_code(std::errc::permission_denied).message());
}

TEST_F(ProjectFileTest, AFailedReplaceLeavesNoTemporaryFileBehind) {
  std::string path = dir.file("folder.vlr");
  // The target name is a folder with content, so the replace must fail and leave the folder's
  // content alone.
  std::filesystem::create_directory(path);
  writeFile(path + "/inside", "kept");
  project.projectFile = path;
  const auto result = saveProject(host, project, "", false);
  EXPECT_FALSE(result.saved);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(readFile(path + "/inside"), "kept");
  // The single entry is the folder itself, so the failed save removed its temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, path);
}

// 255 bytes is the longest name a folder holds; the files of that length are
// written as those of shorter names.
TEST_F(ProjectFileTest, TheLongestNamesAFolderHoldsAreSavedAndExported) {
  for (const std::size_t length : {240u, 250u, 255u}) {
    // The four characters of the extension count toward each length, so the whole name is 240, 250
    // or 255 bytes.
    const std::string name(length - 4, 'p');
    project.projectFile = dir.file(name + ".vlr");
    project.images.append(testing::sampleImages()[0], {});
    EXPECT_TRUE(saveProject(host, project, "", false).saved) << length;
    EXPECT_TRUE(saveSettingsFile(host, project.settings, dir.file(name + ".vls"))) << length;
    EXPECT_TRUE(exportText(host, project.images, dir.file(name + ".txt"))) << length;
  }
  // The stream after an expectation is evaluated only when it fails, so at(0) is reached only when
  // there is a message to show.
  EXPECT_TRUE(host.messages.empty()) << host.messages.at(0).text;
  // Three lengths with three files each give nine names, so no temporary file is left.
  EXPECT_EQ(dir.names().size(), 9u);
}

// A write cut off (the program killed, the machine off) leaves its temporary
// file beside the file it was to replace. The next write or reading of that
// file removes what earlier runs left of it, and nothing else.
TEST_F(ProjectFileTest, WritingOrReadingAFileRemovesTemporaryFilesOfEarlierWrites) {
  project.settings = sampleSettingsInRange();
  project.images.append(testing::sampleImages()[0], {});
  // One remembered address, so the list save below has something to write.
  rememberUrl(urlHistory, "http://127.0.0.1/");
  const std::string folder = dir.path().string();
  const struct {
    std::string name;
    std::function<bool(const std::string& path)> use;
  } cases[] = {
      {"gross.vlr",
       [&](const std::string& path) {
         project.projectFile = path;
         return saveProject(host, project, "", false).saved;
       }},
      {"gross.vlr",
       [&](const std::string& path) { return openProject(host, project, urlHistory, "", path, false).loaded; }},
      {"look.vls", [&](const std::string& path) { return saveSettingsFile(host, project.settings, path); }},
      {"look.vls", [&](const std::string& path) { return loadSettingsFile(host, project.settings, path, true); }},
      {"list.txt", [&](const std::string& path) { return exportText(host, project.images, path); }},
      {"list.txt", [&](const std::string& path) { return importText(host, project, urlHistory, path).replaced; }},
      {"urls.txt", [&](const std::string&) { return saveUrlList(host, urlHistory, folder); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Names that look like temporary files but do not match: a longer suffix, a word instead of a
    // suffix, an extra extension, and another file's temporary name. Each must survive.
    const std::vector<std::string> others = {c.name + ".tmp-a1B2c3d", c.name + ".tmp-other", c.name + ".tmp8561-1.txt",
                                             "other.vlr.tmp-a1B2c3"};
    for (const auto& name : others) writeFile(dir.file(name), "not a temporary file of " + c.name);
    writeFile(dir.file(c.name + ".tmp8561-1"), "left by an earlier version");
    writeFile(dir.file(c.name + ".tmp-a1B2c3"), "left by a write that was cut off");
    // The cases share names in pairs, so each read works on the file the write before it produced.
    ASSERT_TRUE(c.use(dir.file(c.name)));
    EXPECT_FALSE(std::filesystem::exists(dir.file(c.name + ".tmp8561-1")));
    EXPECT_FALSE(std::filesystem::exists(dir.file(c.name + ".tmp-a1B2c3")));
    for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(dir.file(name))) << name;
  }
  EXPECT_TRUE(host.messages.empty()) << host.messages.at(0).text;
}

TEST_F(ProjectFileTest, AFailedSaveAsKeepsTheProjectFileName) {
  project.projectFile = dir.file("current.vlr");
  host.fileNames.push_back(dir.file("missing folder/new.vlr"));
  EXPECT_FALSE(saveProject(host, project, "", true).saved);
  EXPECT_EQ(project.projectFile, dir.file("current.vlr"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, std::make_error_code(std::errc::no_such_file_or_directory).message());
}

TEST_F(ProjectFileTest, SettingsFilesLoadFromSettingsAndProjectFiles) {
  GallerySettings settings = sampleSettingsInRange();
  std::string vls = dir.file("s.vls");
  ASSERT_TRUE(saveSettingsFile(host, settings, vls));
  // The file on disk is exactly as long as the serialized settings.
  EXPECT_EQ(readFile(vls).size(), serializeSettingsFile(settings).size());

  GallerySettings loaded;
  EXPECT_TRUE(loadSettingsFile(host, loaded, vls, true));
  EXPECT_EQ(loaded, settings);
  EXPECT_EQ(host.setValuesCalls, 1);

  std::string vlr = dir.file("p.vlr");
  GallerySettings defaults;
  // The settings are also taken from a project file, here one holding defaults and the sample
  // images.
  setDefaultSettings(defaults, "Project", "");
  writeFile(vlr, serializeProjectFile(defaults, testing::sampleImages()));
  EXPECT_TRUE(loadSettingsFile(host, loaded, vlr, true));
  EXPECT_EQ(loaded, defaults);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ProjectFileTest, AnInvalidSettingsFileIsReportedOnlyWhenAsked) {
  GallerySettings settings = testing::sampleSettings();
  std::string old = dir.file("old.vlr");
  writeFile(old, testing::makeOldProjectFile(GallerySettings{}, {}));
  // An old-format project is no source of settings; the last argument only decides whether that is
  // reported.
  EXPECT_FALSE(loadSettingsFile(host, settings, old, false));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(loadSettingsFile(host, settings, old, true));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Invalid file!");
  EXPECT_EQ(host.messages[0].title, old);
  EXPECT_EQ(host.messages[0].icon, MessageIcon::Critical);
  // A refused file leaves the settings untouched and never fills the editor.
  EXPECT_EQ(settings, testing::sampleSettings());
  EXPECT_EQ(host.setValuesCalls, 0);
}

}  // namespace
}  // namespace velvara::core
