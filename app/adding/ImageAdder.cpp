/*
 * Puts image files into the project from three sources: the file dialog, a folder tree and files
 * dropped on the strip. All of them go through addMany, which has core::loadPreviews decode
 * previews at the strip's preview-box size. addMany then offers each preview, in path order, to
 * core::addLoadedImage, unless the caller's before hook declines it or the refused-names collector
 * refuses it. Each entry point first stores the edit panel's pending details and records the image
 * count, so that refreshAfterAdding can tell whether anything was added before it reapplies the
 * image-commands rule, rearranges the strip and scrolls to the last image.
 */
#include "app/adding/ImageAdder.h"

#include <filesystem>

#include "app/adding/DroppedFiles.h"
#include "app/adding/FolderListing.h"
#include "core/files/FileDialog.h"
#include "core/imaging/AddImage.h"
#include "core/imaging/ImageLibrary.h"
#include "core/imaging/NonUtf8Names.h"
#include "core/imaging/PreviewLoading.h"
#include "core/imaging/ReadableFormats.h"
#include "i18n/StringService.h"

namespace velvara::app {
namespace {

// The parent of a chosen file becomes the next start folder, e.g. "/pics/a.jpg" gives "/pics".
std::string folderOfPath(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

std::string joinPath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace

ImageAdder::ImageAdder(core::Host& host, core::Project& project, core::ImageLibrary& library, ThumbnailStrip& strip,
                       ImageDetails& details, std::string& sourceFolder, QObject* parent)
    : QObject(parent),
      host_(host),
      project_(project),
      library_(library),
      strip_(strip),
      details_(details),
      sourceFolder_(sourceFolder) {
  // Drops on the strip reach the adder through this signal for as long as the adder lives.
  connect(&strip_, &ThumbnailStrip::filesDropped, this, &ImageAdder::addDroppedFiles);
}

void ImageAdder::addMany(const std::vector<std::string>& paths, core::NonUtf8Names& refused,
                         const std::function<bool(std::size_t, const core::LoadedPreview&)>& before,
                         const std::function<void(bool)>& after) {
  // Decoded on every core ahead of their turn, added here in their order.
  const PreviewBox& box = strip_.previewBox();
  // The preview box's pixel size at this ratio sets the size the previews are decoded at.
  const double ratio = strip_.previewPixelRatio();
  core::loadPreviews(host_, library_, paths, box.pixelWidth(ratio), box.pixelHeight(ratio), true,
                     [&](std::size_t i, core::LoadedPreview& preview) {
                       // A declined file is neither tried nor passed to after, so callers that
                       // count in after do not count it.
                       if (!before(i, preview)) return;
                       // Only a readable preview goes through the refusal check; an unreadable one
                       // goes straight to addLoadedImage. The preview is moved, so it is not used
                       // again after this line.
                       bool added = !(preview.readable && refused.refuse(paths[i])) &&
                                    core::addLoadedImage(host_, project_, paths[i], std::move(preview));
                       // A new image goes to the end of the list, so its index is count - 1.
                       if (added) strip_.showNewSlide(project_.images.count() - 1);
                       after(added);
                     });
}

void ImageAdder::refreshAfterAdding(std::int32_t countBefore) {
  // The rule runs only when the count grew, so an adding that added nothing leaves the menu state
  // as it was.
  if (imageCommandsRule_ && project_.images.count() > countBefore) imageCommandsRule_();
  strip_.arrangeSlides();
  strip_.scrollSlideIntoView(project_.images.count() - 1);
}

void ImageAdder::addImagesFromDialog(const std::string& buttonCaption) {
  // Stores what the panel holds before the list changes, so text typed for the selected image is
  // not lost.
  details_.commitImageDetails();
  const std::int32_t countBefore = project_.images.count();
  core::FileDialogRequest request;
  request.startFolder = sourceFolder_;
  request.title = "Select images";
  request.filter = core::openFileFilter(host_.strings());
  request.nameFilters = core::dialogNameFilters(request.filter);
  request.mustExist = true;
  std::optional<std::vector<std::string>> chosen = host_.askFileNames(request);
  core::NonUtf8Names refused;
  if (chosen && !chosen->empty()) {
    // Only the first chosen file's folder is kept as the start folder.
    sourceFolder_ = folderOfPath(chosen->front());
    // One file is added without the busy panel, several with it. Their
    // pictures are decoded by the workers either way, while the window
    // answers the user: decoded here, one picture whose decoder never ended
    // froze the window until the decoder's time limit, and a close had to
    // wait for it instead of ending it.
    const bool several = chosen->size() > 1;
    if (several) host_.showBusyPanel(buttonCaption);
    addMany(
        *chosen, refused, [](std::size_t, const core::LoadedPreview&) { return true; }, [](bool) {});
    if (several) host_.hideBusyPanel();
  }
  // The report runs whether or not the dialog was cancelled, and before the refresh.
  refused.report(host_);
  refreshAfterAdding(countBefore);
}

void ImageAdder::addFolderFromBrowser(const std::string& buttonCaption, bool withSubfolders) {
  details_.commitImageDetails();
  const std::int32_t countBefore = project_.images.count();
  core::FolderDialogRequest request;
  request.title = host_.strings().loadMlString(176, "Please select folder with original images");
  request.startFolder = sourceFolder_;
  std::optional<std::string> folder = host_.askFolder(request);
  if (folder && !folder->empty()) {
    sourceFolder_ = *folder;
    host_.showBusyPanel(buttonCaption);
    // The busy panel stays up for the whole folder tree, subfolders included.
    addFolderImages(*folder, withSubfolders);
    host_.hideBusyPanel();
  }
  refreshAfterAdding(countBefore);
}

void ImageAdder::addFolderImages(const std::string& folder, bool withSubfolders) {
  // One visited set is shared by the whole recursion, so each folder is read once per adding.
  std::set<std::string> visited;
  core::NonUtf8Names refused;
  addFolderOnce(folder, withSubfolders, visited, refused);
  refused.report(host_);
}

void ImageAdder::addFolderOnce(const std::string& folder, bool withSubfolders, std::set<std::string>& visited,
                               core::NonUtf8Names& refused) {
  std::error_code error;
  // A path that is no directory, or that cannot be checked, adds nothing and is not marked as
  // visited.
  if (!std::filesystem::is_directory(folder, error)) return;
  // A link back to a folder above would otherwise be searched without end.
  std::string canonical = std::filesystem::weakly_canonical(folder, error).string();
  // The canonical path is the key, and the path as given when canonicalizing failed. A false
  // second means the folder was already read, e.g. a link inside /a that leads back to /a.
  if (!visited.insert(error ? folder : canonical).second) return;

  FolderEntries entries = listFolder(folder);
  const auto n = static_cast<int>(entries.files.size());
  if (n > 0) {
    host_.showProgress(0, n);
    // The window stays disabled while processEvents runs, so no other command can start during the
    // adding.
    host_.setMainWindowEnabled(false);
    std::vector<std::string> paths;
    for (const std::string& name : entries.files) paths.push_back(joinPath(folder, name));
    addMany(
        paths, refused,
        [&](std::size_t i, const core::LoadedPreview& preview) {
          host_.setProgress(static_cast<int>(i + 1));
          // An unreadable file still moves the progress bar but is never offered for adding, so it
          // is skipped without a report.
          if (!preview.readable) return false;
          host_.setCaption(host_.strings().loadMlString(174, "Loading image: ") + entries.files[i]);
          return true;
        },
        // The caption, the bar and the new cell show at once, however many
        // files the folder holds; the window stays disabled meanwhile.
        [this](bool) { host_.processEvents(); });
    host_.hideProgress();
    host_.setMainWindowEnabled(true);
    host_.processEvents();
  }
  // The caption is restored even for a folder without files.
  host_.restoreCaption();
  if (!withSubfolders) return;
  // Subfolders are always searched with their own subfolders, depth first, after all files of this
  // folder.
  for (const std::string& subfolder : entries.subfolders)
    addFolderOnce(joinPath(folder, subfolder), true, visited, refused);
}

void ImageAdder::addDroppedFiles(const QList<QUrl>& urls) {
  details_.commitImageDetails();
  const std::int32_t countBefore = project_.images.count();
  std::vector<std::string> paths = droppedLocalFiles(urls);
  host_.showProgress(0, static_cast<int>(paths.size()));
  host_.setMainWindowEnabled(false);
  int added = 0;
  // Each path goes through droppedPathInLowerCase before loading, so that form is the one stored.
  for (std::string& path : paths) path = droppedPathInLowerCase(path);
  core::NonUtf8Names refused;
  addMany(
      paths, refused,
      [this](std::size_t k, const core::LoadedPreview&) {
        host_.setProgress(static_cast<int>(k + 1));
        return true;
      },
      [&added](bool wasAdded) { added += wasAdded ? 1 : 0; });
  host_.hideProgress();
  host_.setMainWindowEnabled(true);
  refused.report(host_);

  const i18n::StringService& strings = host_.strings();
  core::Message message;
  message.icon = core::MessageIcon::Information;
  message.title = std::string();
  // With nothing added, the function returns before refreshAfterAdding, so the strip is neither
  // rearranged nor scrolled.
  if (added < 1) {
    message.text = strings.loadMlString(179, "No images added to the project!");
    host_.showMessage(message);
    return;
  }
  // With the default strings and 3 files added, the message reads "Added 3 new images."
  message.text =
      strings.loadMlString(177, "Added ") + std::to_string(added) + strings.loadMlString(178, " new images.");
  host_.showMessage(message);
  refreshAfterAdding(countBefore);
}

}  // namespace velvara::app
