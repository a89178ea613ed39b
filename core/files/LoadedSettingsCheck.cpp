#include "core/files/LoadedSettingsCheck.h"

#include "core/host/Host.h"
#include "core/model/SettingRanges.h"
#include "i18n/AddedStrings.h"
#include "i18n/StringService.h"

namespace velvara::core {
namespace {

// A value past this many bytes is cut, so that the message stays readable
// whatever a file holds.
constexpr std::size_t kLongestShownValue = 80;

std::string shownValue(const std::string& value) {
  if (value.size() <= kLongestShownValue) return value;
  std::size_t cut = kLongestShownValue;
  // Never inside a UTF-8 sequence.
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
  return value.substr(0, cut) + "...";
}

}  // namespace

void fitLoadedSettings(Host& host, const std::string& path, GallerySettings& settings) {
  const std::vector<ReplacedSetting> replaced = replaceSettingsOutOfRange(settings);
  if (replaced.empty()) return;
  const auto& strings = host.strings();
  std::string text = strings.loadMlString(i18n::added::kSettingsReplaced);
  for (const ReplacedSetting& setting : replaced) {
    text += "\r\n" + strings.fillIn(i18n::added::kSettingReplaced, {strings.loadMlString(setting.nameId),
                                                                    shownValue(setting.was), shownValue(setting.now)});
  }
  host.showMessage({MessageIcon::Exclamation, MessageButtons::Ok, path, text});
}

}  // namespace velvara::core
