#include "core/files/SettingsFile.h"

#include <filesystem>
#include <optional>

#include "core/files/BinaryWriter.h"
#include "core/files/FileAccess.h"
#include "core/files/LoadedSettingsCheck.h"
#include "core/files/SettingsFileFormat.h"
#include "core/files/TextTooLongMessage.h"
#include "core/host/Host.h"
#include "i18n/StringService.h"

namespace velvara::core {
namespace {

constexpr int kInvalidFile = 232;

// The record of the file at path; nothing when the file cannot be read (error
// then says why) or holds no settings record. A settings file that was read
// loses the leftovers of earlier writes of it that were cut off.
std::optional<GallerySettings> readSettingsRecord(const std::string& path, std::error_code& error) {
  auto bytes = readWholeFile(path, error);
  if (error) return std::nullopt;
  auto record = parseSettingsFile(bytes);
  if (record) removeLeftoversOfReplacing(path);
  return record;
}

// Values out of range are replaced by the nearest valid ones, and the user
// is told which, before the record is taken.
bool adopt(Host& host, const std::string& path, GallerySettings& settings, std::optional<GallerySettings> loaded) {
  if (!loaded) return false;
  fitLoadedSettings(host, path, *loaded);
  settings = std::move(*loaded);
  host.settingsSetValues();
  return true;
}

}  // namespace

bool loadSettingsFile(Host& host, GallerySettings& settings, const std::string& path, bool showError) {
  std::error_code error;
  auto loaded = readSettingsRecord(path, error);
  if (error) {
    reportFileError(host, path, error);
  } else if (!loaded && showError) {
    host.showMessage({MessageIcon::Critical, MessageButtons::Ok, path, host.strings().loadMlString(kInvalidFile)});
  }
  return adopt(host, path, settings, std::move(loaded));
}

bool loadDefaultSettingsFile(Host& host, GallerySettings& settings, const std::string& path) {
  // A file that cannot be examined or read (a loop of links, a folder the
  // user may not read, a path longer than the system takes) counts as a
  // damaged one: the program goes on with the settings it has. Writing the
  // file at the close reports why it cannot be written.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  auto loaded = readSettingsRecord(path, error);
  if (loaded) loaded->webTitle = webTitleInCurrentLanguage(loaded->webTitle, host.strings());
  return adopt(host, path, settings, std::move(loaded));
}

bool saveSettingsFile(Host& host, const GallerySettings& settings, const std::string& path) {
  std::string bytes;
  try {
    bytes = serializeSettingsFile(settings);
  } catch (const TextTooLong& tooLong) {
    reportTextTooLong(host, path, tooLong, {});
    return false;
  }
  if (auto error = replaceFileAtomically(path, bytes)) {
    reportFileError(host, path, error);
    return false;
  }
  return true;
}

}  // namespace velvara::core
