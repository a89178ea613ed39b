#pragma once
// The base names that the images of a list have, each with how many images
// have it, so that a unique base name is found without reading every image
// again for every candidate: photos of one camera share few file names, and
// thousands of them were otherwise added in minutes with the window frozen.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace velvara::core {

class BaseNameIndex {
 public:
  void add(const std::string& name);
  // Forgets one image's name.
  void remove(const std::string& name);
  void clear();

  // name, else name_1, name_2, ... (compared case-sensitively): the first
  // candidate that no image has; the end of name gives way to the number
  // where a numbered name would not fit a file name with ".jpg".
  std::string uniqueName(const std::string& name) const;

 private:
  bool taken(const std::string& candidate) const { return counts_.contains(candidate); }

  std::unordered_map<std::string, std::int32_t> counts_;
  // By the name asked for while it was taken, the number of its first
  // numbered candidate that may be free: every one before it was taken when
  // last asked. Names are only
  // added meanwhile, or this is cleared when one leaves the index, so the
  // candidates are not tried again from the start for every image of a
  // name.
  mutable std::unordered_map<std::string, std::int32_t> firstFreeCandidate_;
};

}  // namespace velvara::core
