#pragma once
// Settings read from a file that the settings dialog could not hold: each
// takes its nearest allowed value (see replaceSettingsOutOfRange), and the
// user is told which, so that nothing is taken half and nothing is kept
// without a word. The window and the command-line builder load alike.
#include <string>

#include "core/model/GallerySettings.h"

namespace velvara::core {

class Host;

// Brings settings, just read from path, within the dialog's ranges; when
// anything was replaced, a message (exclamation, OK, titled with the path)
// names each setting with its old and its new value.
void fitLoadedSettings(Host& host, const std::string& path, GallerySettings& settings);

}  // namespace velvara::core
