/*
 * Keeps the images and their previews in two parallel vectors, so that index i of items_ and of
 * bitmaps_ is the same image. baseNames_ mirrors every item's outputBaseName for uniqueImageName.
 * Adding, removing, clearing and renaming update it alongside, while move and reorder only permute
 * both vectors and leave the names unchanged. capacity_ is a counter that grows in steps of
 * kGrowthStep.
 */
#include "core/model/ImageList.h"

#include <algorithm>

namespace velvara::core {

void ImageList::growIfFull() {
  // Only the number changes here; no memory is reserved.
  if (count() >= capacity_) capacity_ += kGrowthStep;
}

void ImageList::append(ImageItem item, imagelib::Bitmap preview) {
  growIfFull();
  item.thumbnailCached = true;
  baseNames_.add(item.outputBaseName);
  items_.push_back(std::move(item));
  bitmaps_.push_back(std::move(preview));
}

void ImageList::replaceAfterLoad(std::vector<ImageItem> items) {
  clear();
  items_ = std::move(items);
  // Loaded items have no previews yet: resize gives empty bitmaps, so none is marked cached.
  for (auto& item : items_) item.thumbnailCached = false;
  bitmaps_.resize(items_.size());
  capacity_ = count() + kGrowthStep;
  indexBaseNames();
}

void ImageList::replaceAfterOldLoad(std::vector<ImageItem> items) {
  const std::int32_t capacity = capacity_;
  replaceAfterLoad(std::move(items));
  // The old capacity stays while the loaded list fits it with one to spare. With capacity 50, 51
  // items keep 50, while 52 items keep count + kGrowthStep.
  if (count() <= capacity + 1) capacity_ = capacity;
}

// capacity_ is left as it is.
void ImageList::clear() {
  items_.clear();
  bitmaps_.clear();
  baseNames_.clear();
}

void ImageList::releasePreview(std::int32_t index) {
  bitmaps_.at(index).release();
  items_.at(index).thumbnailCached = false;
}

void ImageList::setPreview(std::int32_t index, imagelib::Bitmap preview) {
  bitmaps_.at(index) = std::move(preview);
  items_.at(index).thumbnailCached = true;
}

void ImageList::move(std::int32_t from, std::int32_t to) {
  // From 1 to 3, [a,b,c,d] becomes [a,c,d,b]; from 3 to 1 it becomes [a,d,b,c]. Both vectors get
  // the same rotation, so they stay parallel.
  auto rotate = [from, to](auto& vec) {
    auto first = vec.begin() + from;
    auto last = vec.begin() + to;
    if (from < to) {
      std::rotate(first, first + 1, last + 1);
    } else if (to < from) {
      std::rotate(last, first, first + 1);
    }
  };
  if (from < 0 || to < 0 || from >= count() || to >= count()) return;
  rotate(items_);
  rotate(bitmaps_);
  capacity_ = count();
}

void ImageList::reorder(const std::vector<std::int32_t>& order) {
  if (order.size() != items_.size()) return;
  std::vector<ImageItem> items;
  std::vector<imagelib::Bitmap> bitmaps;
  items.reserve(order.size());
  bitmaps.reserve(order.size());
  for (std::int32_t from : order) {
    items.push_back(std::move(items_.at(from)));
    bitmaps.push_back(std::move(bitmaps_.at(from)));
  }
  items_ = std::move(items);
  bitmaps_ = std::move(bitmaps);
  capacity_ = count();
}

void ImageList::remove(const std::vector<std::int32_t>& indexes) {
  std::vector<std::int32_t> sorted = indexes;
  // Erasing from the highest index down keeps the lower indexes pointing at their images. Sorting
  // first lets unique drop duplicates, so {1,3,1} becomes {3,1}.
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (std::int32_t index : sorted) {
    if (index < 0 || index >= count()) continue;
    baseNames_.remove(items_[index].outputBaseName);
    items_.erase(items_.begin() + index);
    bitmaps_.erase(bitmaps_.begin() + index);
  }
}

void ImageList::setOutputBaseName(std::int32_t index, std::string name) {
  ImageItem& image = items_.at(index);
  // Removing before adding keeps the count right when the new name equals the old.
  baseNames_.remove(image.outputBaseName);
  baseNames_.add(name);
  image.outputBaseName = std::move(name);
}

void ImageList::indexBaseNames() {
  baseNames_.clear();
  for (const ImageItem& item : items_) baseNames_.add(item.outputBaseName);
}

std::string uniqueImageName(const ImageList& list, const std::string& name) {
  return list.baseNames().uniqueName(name);
}

// The text after the last dot, without it: "photo.JPG" gives "JPG"; a path with no dot gives "".
std::string getFileExtension(const std::string& path) {
  auto dot = path.rfind('.');
  return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

}  // namespace velvara::core
