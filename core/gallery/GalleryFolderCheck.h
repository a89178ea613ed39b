#pragma once
// What a build must find in the destination folder before it touches
// anything. A build makes, empties and writes folders below the destination;
// a symbolic link in one of their places would carry that into a folder
// elsewhere, a file the build reads that lies in a folder it empties would
// be deleted before it is read, and the program's own files there (the open
// project's, the data folder's, the settings store's) would be lost for good.
#include <optional>
#include <string>

#include "core/model/Project.h"

namespace velvara::i18n {
class StringService;
}

namespace velvara::core {

// The message for the user, in the current language, when the build of
// project (htmlOnly as for makeGallery) may not go ahead: a folder it makes or
// writes into is a symbolic link; a folder whose files it deletes is
// dataFolder ("" for none) or the folder of the settings store; or a file the
// build must keep is among the files it deletes: the project's own file, a
// source picture, background image or linked local file, a file of the data
// folder or of the settings store's folder. A file counts as itself, by its
// device and inode, however it is reached: through symbolic links (each link
// on the way counts as well), or under another name that a hard link or a
// bind mount gives it. Nothing otherwise.
std::optional<std::string> galleryFolderProblem(const Project& project, const std::string& dataFolder, bool htmlOnly,
                                                const i18n::StringService& strings);

}  // namespace velvara::core
