#include "core/imaging/PreviewLoading.h"

#include <algorithm>
#include <optional>

#include "core/helpers/Paths.h"
#include "core/host/CommandFailure.h"
#include "core/imaging/FitSize.h"
#include "core/jobs/OrderedRun.h"
#include "core/model/ImageList.h"
#include "platform/imagelib/Library.h"

namespace velvara::core {

LoadedPreview loadPreview(const std::string& path, double boxWidth, double boxHeight, bool keepAspect) {
  LoadedPreview preview;
  preview.readable = true;
  // Decoding straight to the preview size reads a large photo at a fraction
  // of its resolution; the result is the loaded picture resized to the box.
  preview.status = imagelib::loadResizedFor(
      path,
      [&](const imagelib::ImageInfo& info, std::int32_t& width, std::int32_t& height) {
        const PixelSize size = fitToBox(info.width, info.height, boxWidth, boxHeight, keepAspect);
        width = size.width;
        height = size.height;
      },
      preview.bitmap);
  return preview;
}

void loadPreviews(Host& host, ImageLibrary& library, const std::vector<std::string>& paths, double boxWidth,
                  double boxHeight, bool keepAspect, const std::function<void(std::size_t, LoadedPreview&)>& deliver) {
  gflInit(library);
  std::vector<bool> readable(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) readable[i] = isSupportedImageExt(library, getFileExtension(paths[i]));
  // Fewer pictures than workers (the one file of an adding) leave each
  // picture the threads of the workers that would idle.
  const int pool = library.workerCount > 0 ? library.workerCount : workersForThisMachine();
  const int workers = static_cast<int>(std::clamp<std::size_t>(paths.size(), 1, static_cast<std::size_t>(pool)));
  imagelib::setThreadsPerPicture(std::max(1, workersForThisMachine() / workers));
  std::optional<imagelib::StoppedDecodes> stopped;
  OrderedWork<LoadedPreview> run;
  run.work = [&](std::size_t i) {
    return readable[i] ? loadPreview(paths[i], boxWidth, boxHeight, keepAspect) : LoadedPreview();
  };
  // A picture whose loading threw (memory that ran out) is one that could
  // not be read.
  run.failed = [&](std::size_t, std::exception_ptr failure) {
    LoadedPreview preview;
    preview.readable = true;
    preview.status.code = imagelib::ErrorCode::ReadError;
    preview.status.text = failureReason(failure, host.strings());
    return preview;
  };
  run.deliver = [&](std::size_t i, LoadedPreview& preview) {
    if (host.stopRequested()) return false;
    deliver(i, preview);
    return true;
  };
  run.discard = [](std::size_t, LoadedPreview&) {};
  run.waiting = [&] {
    host.serveWhileWaiting();
    return !host.stopRequested();
  };
  run.interrupt = [&] { stopped.emplace(); };
  runInOrder(paths.size(), workers, run);
}

}  // namespace velvara::core
