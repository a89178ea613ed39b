/*
 * Shows the user why an export was refused or failed, and keeps the image list and the link
 * history in step after an import. exportText first looks for a value with a line break, and only
 * then formats the images and has replaceFileAtomically write them. importText reads the whole
 * file, parses it with parseTextExchange, and touches the project only when at least one image
 * came back.
 */
#include "core/files/TextExchange.h"

#include "core/files/FileAccess.h"
#include "core/files/TextExchangeFormat.h"
#include "core/files/TextTooLongMessage.h"
#include "core/files/UrlListFormat.h"
#include "core/helpers/Paths.h"
#include "core/host/Host.h"
#include "i18n/AddedStrings.h"
#include "i18n/StringService.h"

namespace velvara::core {

namespace {

// The image is named by its place counted from 1 and its shown file name, so imageIndex 0 reads as
// "1". The index must come from findValueWithLineBreak over this same vector.
void reportLineBreak(Host& host, const std::string& path, const ValueWithLineBreak& value,
                     const std::vector<ImageItem>& images) {
  const auto& strings = host.strings();
  const std::string text =
      strings.fillIn(i18n::added::kImageFieldLineBreak,
                     {std::to_string(value.imageIndex + 1), shownFileName(images[value.imageIndex].sourcePath),
                      strings.loadMlString(value.fieldNameId)});
  host.showMessage({MessageIcon::Critical, MessageButtons::Ok, path, text});
}

}  // namespace

bool exportText(Host& host, const ImageList& images, const std::string& path) {
  if (images.empty()) return true;
  if (auto value = findValueWithLineBreak(images.items())) {
    reportLineBreak(host, path, *value, images.items());
    return false;
  }
  // The text is formatted only after the check, so no file is ever replaced by lines that would
  // read back differently.
  if (auto error = replaceFileAtomically(path, formatTextExchange(images.items()))) {
    reportFileError(host, path, error);
    return false;
  }
  return true;
}

ImportTextResult importText(Host& host, Project& project, KeyedCollection<std::string>& urlHistory,
                            const std::string& path, const std::function<void()>& clearImageList) {
  std::error_code error;
  auto bytes = readWholeFile(path, error);
  if (error) {
    host.showMessage({MessageIcon::Critical, MessageButtons::YesNo, std::string(), path + ": " + error.message()});
    return {};
  }
  // This runs only after a successful read.
  removeLeftoversOfReplacing(path);
  auto imported = parseTextExchange(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // No image read keeps the old list: the result is ok but not replaced.
  if (imported.empty()) return {true, false};

  if (clearImageList) clearImageList();
  project.images.replaceAfterLoad(std::move(imported));
  // Names are set one by one in file order, so uniqueImageName sees the names already given to the
  // images before this one.
  for (std::int32_t i = 0; i < project.images.count(); ++i) {
    const ImageItem& item = project.images.item(i);
    project.images.setOutputBaseName(i, uniqueImageName(project.images, getFileName(item.sourcePath, false)));
    rememberUrl(urlHistory, item.linkUrl);
  }
  host.settingsSetValues();
  return {true, true};
}

}  // namespace velvara::core
