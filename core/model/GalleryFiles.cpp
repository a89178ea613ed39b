/*
 * Derives, from the settings and one image, where production writes its files and how the pages
 * refer to them. galleryFilesOf combines outputFileName, substituteLink and the copy rule, so that
 * what is written and what is referred to always agree. Files are written under the plain name,
 * while the addresses use galleryFileReference of that same name.
 */
#include "core/model/GalleryFiles.h"

#include "core/helpers/Paths.h"
#include "core/helpers/Urls.h"
#include "core/model/OutputFileName.h"

namespace velvara::core {
namespace {

// A link the gallery keeps a copy of: something local that exists and is no
// page.
bool namesCopiedFile(const std::string& link) {
  // pathExists comes last, so web addresses and pages are rejected without touching the file
  // system.
  return !link.empty() && !isHttpUrl(link) && !isHtmlFile(link) && pathExists(link);
}

}  // namespace

std::string substituteLink(const std::string& link, const std::string& fileName) {
  // Only the first "/%" counts, and everything after it is dropped: "c:/pics/%/x" with "a.jpg"
  // gives "c:/pics/a.jpg", the "/" kept by at + 1.
  const auto at = link.find("/%");
  if (at == std::string::npos) return link;
  return link.substr(0, at + 1) + fileName;
}

std::string substituteLinkHref(const std::string& link, const std::string& fileName) {
  return substituteLink(link, galleryFileReference(fileName));
}

bool copiesLinkedFiles(std::int16_t galleryStyle) {
  return galleryStyle == static_cast<std::int16_t>(GalleryStyle::Shadowbox);
}

std::string galleryCopyHref(const std::string& link) {
  return namesCopiedFile(link) ? "gallery/" + galleryFileReference(getFileName(link, true)) : std::string();
}

GalleryFiles galleryFilesOf(const GallerySettings& settings, const ImageItem& image) {
  GalleryFiles files;
  const std::string name = outputFileName(image);
  files.thumbFile = settings.destFolder + "/thumbs/" + name + ".jpg";
  files.photoFile = settings.destFolder + "/photos/" + name + ".jpg";
  files.thumbHref = "thumbs/" + galleryFileReference(name) + ".jpg";
  files.photoHref = "photos/" + galleryFileReference(name) + ".jpg";
  // The source's plain file name goes in, because this link must name a real file that pathExists
  // can find, not an address.
  files.link = substituteLink(image.linkUrl, getFileName(image.sourcePath, true));
  // Only the Shadowbox style fills the copy fields. copyFile keeps the plain name, while copyHref
  // encodes it.
  if (copiesLinkedFiles(settings.galleryStyle) && namesCopiedFile(files.link)) {
    files.copySource = files.link;
    files.copyFile = settings.destFolder + "/gallery/" + getFileName(files.link, true);
    files.copyHref = galleryCopyHref(files.link);
  }
  return files;
}

}  // namespace velvara::core
