#include "core/model/BaseNameIndex.h"

#include <algorithm>
#include <string_view>

namespace velvara::core {
namespace {

// A base name becomes the names of two JPEGs, base name & ".jpg", and a folder
// holds names of at most 255 bytes: a numbered name of a photo whose own name
// is near that length gives up the end of the name for its number, cut before
// a character, so that its JPEGs can be written.
constexpr std::size_t kLongestBaseName = 255 - std::string_view(".jpg").size();

// The name with "_n".
std::string numberedName(const std::string& name, std::int32_t n) {
  const std::string number = "_" + std::to_string(n);
  if (name.size() + number.size() <= kLongestBaseName) return name + number;
  std::size_t cut = kLongestBaseName - number.size();
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut) + number;
}

}  // namespace

void BaseNameIndex::add(const std::string& name) { ++counts_[name]; }

void BaseNameIndex::remove(const std::string& name) {
  const auto found = counts_.find(name);
  if (found == counts_.end() || --found->second > 0) return;
  counts_.erase(found);
  firstFreeCandidate_.clear();
}

void BaseNameIndex::clear() {
  counts_.clear();
  firstFreeCandidate_.clear();
}

std::string BaseNameIndex::uniqueName(const std::string& name) const {
  if (!taken(name)) return name;
  std::int32_t& n = firstFreeCandidate_[name];
  n = std::max(n, 1);
  std::string result = numberedName(name, n);
  while (taken(result)) result = numberedName(name, ++n);
  return result;
}

}  // namespace velvara::core
