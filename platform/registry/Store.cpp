/*
 * Implements the registry store over one StoreFile. Each operation first checks that root is the
 * current user's root and that path splits into key names. It then reads the tree through withKey,
 * or changes it through StoreFile::modify. A change lambda returns the operation's result and sets
 * changed when it altered the tree. The default file is found from XDG_CONFIG_HOME, or else from
 * the home folder.
 */
#include "platform/registry/Store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace velvara::registry {

namespace {

std::filesystem::path homeFolder() {
  // The home folder comes from HOME when set and non-empty, then from the user's password entry,
  // then from the temporary folder, and "/tmp" last.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  // TMPDIR may name a folder that is not there.
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  return error ? std::filesystem::path("/tmp") : temporary;
}

// The file as an absolute path, so that the store stays where it is when the
// working folder changes; as given when the working folder cannot be told
// (it was deleted).
std::filesystem::path absoluteOrAsGiven(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(file, error);
  return error ? file : absolute;
}

}  // namespace

Store::Store() : Store(defaultFile()) {}

Store::Store(const std::filesystem::path& file) : file_(absoluteOrAsGiven(file)) {}

std::filesystem::path Store::defaultFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored, and the store goes to ~/.config instead.
  const std::filesystem::path base = (config && std::filesystem::path(config).is_absolute())
                                         ? std::filesystem::path(config)
                                         : homeFolder() / ".config";
  return base / "velvara" / "registry";
}

long Store::withKey(std::uint32_t root, std::string_view path, const std::function<long(const Key&)>& look) const {
  // Other roots are refused before the file is read.
  if (root != kHkeyCurrentUser) return kErrorInvalidHandle;
  const auto names = splitKeyPath(path);
  // splitKeyPath gives no value for a path it cannot split, which counts as a bad parameter.
  if (!names) return kErrorInvalidParameter;
  // look never runs when the key is missing, so the result stays "not found".
  long result = kErrorFileNotFound;
  const long readResult = file_.read([&](const Key& top) {
    if (const Key* key = top.find(*names)) result = look(*key);
  });
  // A failure to read the file takes precedence over whatever look returned.
  return readResult != kSuccess ? readResult : result;
}

long Store::changeKey(std::uint32_t root, std::string_view path, const std::function<long(Key&, bool&)>& change) const {
  if (root != kHkeyCurrentUser) return kErrorInvalidHandle;
  const auto names = splitKeyPath(path);
  if (!names) return kErrorInvalidParameter;
  return file_.modify([&](Key& top, bool& changed) {
    Key* key = top.find(*names);
    // A missing key answers "not found" without calling change.
    return key ? change(*key, changed) : kErrorFileNotFound;
  });
}

long Store::openKey(std::uint32_t root, std::string_view path) const {
  return withKey(root, path, [](const Key&) { return kSuccess; });
}

long Store::createKey(std::uint32_t root, std::string_view path) const {
  if (root != kHkeyCurrentUser) return kErrorInvalidHandle;
  const auto names = splitKeyPath(path);
  if (!names) return kErrorInvalidParameter;
  return file_.modify([&](Key& top, bool& changed) {
    Key* key = &top;
    for (const std::string& name : *names) {
      // Existing keys are reused, and changed is set only when a key is added, so creating an
      // existing path succeeds without marking the tree changed.
      if (Key* child = key->findChild(name)) {
        key = child;
      } else {
        key = &key->childOrAdd(name);
        changed = true;
      }
    }
    return kSuccess;
  });
}

long Store::deleteKey(std::uint32_t root, std::string_view path) const {
  if (root != kHkeyCurrentUser) return kErrorInvalidHandle;
  auto names = splitKeyPath(path);
  if (!names) return kErrorInvalidParameter;
  // An empty path names the root itself, which is never deleted.
  if (names->empty()) return kErrorAccessDenied;
  // The leaf name is copied out before pop_back removes it from names.
  const std::string leaf = names->back();
  names->pop_back();
  return file_.modify([&](Key& top, bool& changed) {
    Key* parent = top.find(*names);
    const Key* key = parent ? parent->findChild(leaf) : nullptr;
    if (!key) return kErrorFileNotFound;
    // A key with sub-keys is refused and left as it is, values included.
    if (!key->children().empty()) return kErrorAccessDenied;
    changed = parent->removeChild(leaf);
    return kSuccess;
  });
}

long Store::queryValue(std::uint32_t root, std::string_view path, std::string_view name, StoredValue& value) const {
  return withKey(root, path, [&](const Key& key) {
    const StoredValue* found = key.findValue(name);
    if (!found) return kErrorFileNotFound;
    value = *found;
    return kSuccess;
  });
}

long Store::setValue(std::uint32_t root, std::string_view path, std::string_view name, std::uint32_t type,
                     std::span<const std::uint8_t> data) const {
  return changeKey(root, path, [&](Key& key, bool& changed) {
    key.setValue(name, type, std::vector<std::uint8_t>(data.begin(), data.end()));
    // changed is set even when the new bytes equal the stored ones.
    changed = true;
    return kSuccess;
  });
}

long Store::deleteValue(std::uint32_t root, std::string_view path, std::string_view name) const {
  return changeKey(root, path, [&](Key& key, bool& changed) {
    // removeValue's answer serves as both the changed flag and the result: removing a missing
    // value changes nothing and answers "not found".
    changed = key.removeValue(name);
    return changed ? kSuccess : kErrorFileNotFound;
  });
}

long Store::enumValues(std::uint32_t root, std::string_view path, std::vector<std::string>& names) const {
  // names is emptied first, so a caller whose key or file cannot be read gets an empty list.
  names.clear();
  return withKey(root, path, [&](const Key& key) {
    for (const StoredValue& value : key.values()) names.push_back(value.name);
    return kSuccess;
  });
}

long Store::enumKeys(std::uint32_t root, std::string_view path, std::vector<std::string>& names) const {
  names.clear();
  return withKey(root, path, [&](const Key& key) {
    for (const Key& child : key.children()) names.push_back(child.name());
    return kSuccess;
  });
}

}  // namespace velvara::registry
