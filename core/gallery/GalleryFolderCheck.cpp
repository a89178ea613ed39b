#include "core/gallery/GalleryFolderCheck.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "core/gallery/GalleryPages.h"
#include "core/helpers/Paths.h"
#include "core/helpers/Urls.h"
#include "i18n/AddedStrings.h"
#include "i18n/StringService.h"
#include "platform/registry/Store.h"

namespace velvara::core {

namespace fs = std::filesystem;

namespace {

struct BuildFolders {
  // Below the destination: made when missing, then written into.
  std::vector<std::string> written;
  // Of these (the destination itself included), the files directly inside
  // are deleted.
  std::vector<std::string> emptied;
};

BuildFolders buildFolders(const GallerySettings& settings, bool htmlOnly) {
  const bool shadowbox = settings.galleryStyle == static_cast<std::int16_t>(GalleryStyle::Shadowbox);
  const bool lightboxPackage = settings.galleryStyle == static_cast<std::int16_t>(GalleryStyle::Lightbox) ||
                               settings.galleryStyle == static_cast<std::int16_t>(GalleryStyle::Simple);
  BuildFolders folders;
  folders.written = {"library"};
  if (lightboxPackage) {
    folders.written.push_back("images");
    if (!htmlOnly) folders.emptied = {"", "images"};
  }
  if (shadowbox) {
    for (const char* folder : {"src", "src/adapter", "src/lang", "src/player", "src/skin", "src/skin/classic",
                               "src/skin/classic/icons", "gallery"}) {
      folders.written.push_back(folder);
    }
    folders.emptied = {""};
    if (!htmlOnly) folders.emptied.push_back("gallery");
  }
  if (!htmlOnly) {
    for (const char* folder : {"thumbs", "photos"}) {
      folders.written.push_back(folder);
      folders.emptied.push_back(folder);
    }
  }
  return folders;
}

std::string below(const std::string& destination, const std::string& folder) {
  return folder.empty() ? destination : destination + "/" + folder;
}

// The files the build reads, or that its pages link to, on this computer.
std::vector<std::string> filesUsed(const Project& project) {
  const GallerySettings& settings = project.settings;
  std::vector<std::string> files;
  for (const std::string* image : {&settings.pageBackImage, &settings.cellBackImage}) {
    if (!image->empty()) files.push_back(*image);
  }
  for (const ImageItem& image : project.images.items()) {
    files.push_back(image.sourcePath);
    const std::string link =
        substituteLink(cellArgumentsFor(settings, image).link, getFileName(image.sourcePath, true));
    if (!link.empty() && !isHttpUrl(link) && pathExists(link)) files.push_back(link);
  }
  return files;
}

bool sameFolder(const fs::path& one, const std::string& other) {
  std::error_code code;
  return fs::equivalent(one, other, code) && !code;
}

// A file as the system knows it, whatever name it is reached by: a hard link
// or a bind mount shows one file under several names, and no symbolic link
// tells so.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

struct FileIdentityHash {
  std::size_t operator()(const FileIdentity& file) const {
    return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(file.inode) * 31 + file.device);
  }
};

std::optional<FileIdentity> identityOf(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

// The entries directly in folder that emptying it deletes: all but folders
// (a link to a folder stays, a link to a file goes as itself).
std::vector<fs::path> filesDirectlyIn(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code code;
  for (fs::directory_iterator it(folder, code); !code && it != fs::directory_iterator(); it.increment(code)) {
    std::error_code typeCode;
    if (!it->is_directory(typeCode)) files.push_back(it->path());
  }
  return files;
}

struct DeletedFile {
  fs::path path;
  std::string folder;
};

// What the build deletes, by identity: a few folders' direct entries.
using DeletedFiles = std::unordered_map<FileIdentity, DeletedFile, FileIdentityHash>;

DeletedFiles filesDeleted(const std::vector<std::string>& emptied) {
  DeletedFiles deleted;
  for (const auto& folder : emptied) {
    for (auto& file : filesDirectlyIn(folder)) {
      if (auto identity = identityOf(file)) deleted.try_emplace(*identity, DeletedFile{std::move(file), folder});
    }
  }
  return deleted;
}

// A file the build would delete, met on the way from a path the build knows
// to the file itself.
struct DeletedOnTheWay {
  // How the user knows it: the path as given, or the file of the chain
  // where it really lies.
  std::string name;
  // The emptied folder that name lies in directly, when it does.
  std::optional<std::string> folderOfName;
  const DeletedFile* deleted;
};

// Follows path and, while it is a symbolic link, the file it points to, down
// to the file itself: deleting any of them loses the file or the way to it.
// Each is compared by its identity with the files the build deletes. A link
// to nothing ends the chain, as there is nothing behind it to keep; so does a
// loop of links, after as many links as the system follows.
std::optional<DeletedOnTheWay> deletedOnTheWay(const std::string& path, const DeletedFiles& deleted,
                                               const std::vector<std::string>& emptied) {
  constexpr std::size_t kMostLinks = 40;
  std::error_code code;
  fs::path member = fs::absolute(path, code);
  if (code) return std::nullopt;
  for (std::size_t i = 0; i <= kMostLinks; ++i) {
    struct stat status {};
    if (::lstat(member.c_str(), &status) != 0) return std::nullopt;
    if (const auto found = deleted.find({status.st_dev, status.st_ino}); found != deleted.end()) {
      DeletedOnTheWay way{path, std::nullopt, &found->second};
      if (i > 0) {
        std::error_code realCode;
        const fs::path realFolder = fs::canonical(member.parent_path(), realCode);
        way.name = realCode ? member.string() : (realFolder / member.filename()).string();
      }
      for (const auto& folder : emptied) {
        if (!way.folderOfName && sameFolder(member.parent_path(), folder)) way.folderOfName = folder;
      }
      return way;
    }
    if (!S_ISLNK(status.st_mode)) return std::nullopt;
    const fs::path target = fs::read_symlink(member, code);
    if (code) return std::nullopt;
    // Left as spelt, so the system resolves a ".." in the target from the
    // folder the link really lies in.
    member = member.parent_path() / target;
  }
  return std::nullopt;
}

// The message for a file the build needs that it would delete: one that lies
// in an emptied folder (inFolder: name, folder), or one that is another name
// of a file there (sameFile: name, the file there, its folder).
std::optional<std::string> deletedFileProblem(const std::string& path, const DeletedFiles& deleted,
                                              const std::vector<std::string>& emptied, int inFolder, int sameFile,
                                              const i18n::StringService& strings) {
  const auto way = deletedOnTheWay(path, deleted, emptied);
  if (!way) return std::nullopt;
  if (way->folderOfName) return strings.fillIn(inFolder, {way->name, *way->folderOfName});
  return strings.fillIn(sameFile, {way->name, way->deleted->path.string(), way->deleted->folder});
}

// The program's own files, which no build may delete: those of the data
// folder (the default settings and the remembered web addresses) and of the
// folder of the settings store (the language, the recent projects, the
// window's place).
std::vector<fs::path> programFiles(const std::string& dataFolder, const std::string& settingsFolder) {
  std::vector<fs::path> files = dataFolder.empty() ? std::vector<fs::path>{} : filesDirectlyIn(dataFolder);
  for (auto& file : filesDirectlyIn(settingsFolder)) files.push_back(std::move(file));
  return files;
}

}  // namespace

std::optional<std::string> galleryFolderProblem(const Project& project, const std::string& dataFolder, bool htmlOnly,
                                                const i18n::StringService& strings) {
  const std::string& destination = project.settings.destFolder;
  const BuildFolders folders = buildFolders(project.settings, htmlOnly);
  for (const auto& folder : folders.written) {
    const std::string path = below(destination, folder);
    std::error_code code;
    if (fs::is_symlink(fs::symlink_status(path, code))) {
      return strings.fillIn(i18n::added::kFolderIsLink, {path});
    }
  }
  std::vector<std::string> emptied;
  for (const auto& folder : folders.emptied) emptied.push_back(below(destination, folder));
  // The files themselves count, not the names they are reached by: a link,
  // a hard link or a bind mount elsewhere may lead into a folder the build
  // empties.
  const DeletedFiles deleted = filesDeleted(emptied);
  if (!project.projectFile.empty()) {
    if (auto problem =
            deletedFileProblem(project.projectFile, deleted, emptied, i18n::added::kProjectFileInEmptiedFolder,
                               i18n::added::kProjectFileSameAsDeleted, strings)) {
      return problem;
    }
  }
  const std::string settingsFolder = registry::Store::defaultFile().parent_path().string();
  for (const auto& folder : emptied) {
    if (!dataFolder.empty() && sameFolder(dataFolder, folder)) {
      return strings.fillIn(i18n::added::kDataFolderEmptied, {folder});
    }
    if (sameFolder(settingsFolder, folder)) return strings.fillIn(i18n::added::kSettingsFolderEmptied, {folder});
  }
  if (deleted.empty()) return std::nullopt;
  std::vector<std::string> needed = filesUsed(project);
  for (const auto& file : programFiles(dataFolder, settingsFolder)) needed.push_back(file.string());
  for (const auto& file : needed) {
    if (auto problem = deletedFileProblem(file, deleted, emptied, i18n::added::kFileInEmptiedFolder,
                                          i18n::added::kFileSameAsDeleted, strings)) {
      return problem;
    }
  }
  return std::nullopt;
}

}  // namespace velvara::core
