/*
 * Implements cRegistry on top of a registry::Store. Every operation addresses the store by the
 * root, key path and value name held in the object, so callers set those first and then read,
 * write or use a key operation. Reads go through read(), which decodes the stored bytes into a
 * Variant according to the stored type. Writes go through write(), which creates the key, runs a
 * storing callback and turns any failure code into a RegistryError. Texts are stored with a
 * terminating zero, and reads strip it again.
 */
#include "widgets/store/cRegistry.h"

#include <cstdlib>

#include "platform/shell/Folders.h"

namespace velvara::widgets {

namespace {

// Becomes the source of each RegistryError raised through raise(), such as "<program>.cRegistry".
std::string errorSource() { return shell::programName() + ".cRegistry"; }

// Reverses the byte order, so 0x11223344 becomes 0x44332211. Big-endian longs are read with
// dwordOf and then this.
std::uint32_t swapEndian(std::uint32_t value) {
  return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

// A long from up to four stored bytes, lowest byte first.
std::uint32_t dwordOf(const std::vector<std::uint8_t>& data) {
  std::uint32_t value = 0;
  // Fewer than four bytes leave the high bytes zero: the bytes {0x01, 0x02} give 0x0201. Any bytes
  // past the fourth are ignored.
  for (std::size_t i = 0; i < data.size() && i < 4; ++i) value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
  return value;
}

// A stored text is its bytes and a terminating zero, which is not part of it.
std::string textOfStored(const std::vector<std::uint8_t>& data) {
  std::string text(data.begin(), data.end());
  // Only one trailing zero is dropped, so any zeros inside the stored bytes stay in the text.
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

// A text is stored as its bytes and a terminating zero.
std::vector<std::uint8_t> storedTextOf(const std::string& text) {
  std::vector<std::uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  return data;
}

// A "%" followed, at least two characters later, by another one.
bool holdsReference(const std::string& text) {
  const std::size_t first = text.find('%');
  // The second search starts two places after the first "%", so "%%" is not a reference but "%a%"
  // is. For "50%%", first is 2, and the search from 4 finds nothing.
  return first != std::string::npos && text.find('%', first + 2) != std::string::npos;
}

}  // namespace

// The language callback captures strings by reference, so strings must outlive this object.
cRegistry::cRegistry(i18n::StringService& strings, registry::Store store)
    : store_(std::move(store)), languageSupport_([&strings](int langId, const std::string& langName) {
        strings.setCurrentLanguage(langId, langName);
      }) {}

std::string cRegistry::keyDescription() const {
  // The root is shown as its decimal number. Callers append further quoted parts after this text.
  return "Key: '" + std::to_string(classKey_) + "',Section: '" + sectionKey_;
}

void cRegistry::raise(std::int32_t number, std::string description) const {
  throw RegistryError(number, std::move(description), errorSource());
}

bool cRegistry::keyExists() const { return store_.openKey(root(), sectionKey_) == registry::kSuccess; }

bool cRegistry::createKey() {
  if (store_.createKey(root(), sectionKey_) != registry::kSuccess) {
    raise(kErrRegistry, "Failed to create registry Key: '" + sectionKey_);
  }
  return true;
}

bool cRegistry::deleteKey() {
  if (store_.deleteKey(root(), sectionKey_) != registry::kSuccess) {
    raise(kErrRegistry, "Failed to delete registry " + keyDescription());
  }
  return true;
}

bool cRegistry::deleteValue() {
  // The key is opened first, so a missing key raises its own open message rather than the message
  // for the value.
  if (store_.openKey(root(), sectionKey_) != registry::kSuccess) {
    raise(kErrRegistry,
          "Failed to open key '" + std::to_string(classKey_) + "',Section: '" + sectionKey_ + "' for delete access");
  }
  if (store_.deleteValue(root(), sectionKey_, valueKey_) != registry::kSuccess) {
    raise(kErrRegistry, "Failed to delete registry " + keyDescription() + "',Key: '" + valueKey_);
  }
  return true;
}

Variant cRegistry::value() { return read(true); }

Variant cRegistry::unexpandedValue() { return read(false); }

Variant cRegistry::read(bool expandReferences) {
  registry::StoredValue stored;
  // On failure, valueType_ is left untouched and default_ is returned as it is.
  if (store_.queryValue(root(), sectionKey_, valueKey_, stored) != registry::kSuccess) return default_;
  // The type is recorded before decoding, so a later setValue writes back the type that was found.
  valueType_ = static_cast<std::int32_t>(stored.type);
  switch (stored.type) {
    case registry::kRegSz:
    case registry::kRegMultiSz:
      return textOfStored(stored.data);
    case registry::kRegExpandSz:
      // Only the expandable type differs between value() and unexpandedValue(). Plain texts are
      // never expanded.
      return expandReferences ? expandEnvStr(textOfStored(stored.data)) : textOfStored(stored.data);
    case registry::kRegDword:
      return static_cast<std::int32_t>(dwordOf(stored.data));
    case registry::kRegDwordBigEndian:
      return static_cast<std::int32_t>(swapEndian(dwordOf(stored.data)));
    default:
      // Binary data and any type not listed come back as their raw bytes.
      return stored.data;
  }
}

long cRegistry::writeByType(const Variant& vValue) {
  switch (valueType_) {
    case registry::kRegSz:
    case registry::kRegExpandSz: {
      const std::string text = textOf(vValue);
      return store_.setValue(root(), sectionKey_, valueKey_,
                             holdsReference(text) ? registry::kRegExpandSz : registry::kRegSz, storedTextOf(text));
    }
    case registry::kRegBinary: {
      const Bytes* bytes = std::get_if<Bytes>(&vValue);
      if (!bytes) throw RegistryError(kErrRegistry, kDefaultErrorDescription, shell::programName());
      return store_.setValue(root(), sectionKey_, valueKey_, registry::kRegBinary, *bytes);
    }
    case registry::kRegDword:
    case registry::kRegDwordBigEndian: {
      std::uint32_t number = 0;
      if (const auto* small = std::get_if<std::int16_t>(&vValue)) {
        // A short is sign-extended, so -1 is stored as 0xFFFFFFFF.
        number = static_cast<std::uint32_t>(static_cast<std::int32_t>(*small));
      } else if (const auto* large = std::get_if<std::int32_t>(&vValue)) {
        number = static_cast<std::uint32_t>(*large);
      } else {
        return registry::kSuccess;
      }
      // The long is stored lowest byte first, the same order dwordOf reads.
      const std::uint8_t data[4] = {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
                                    static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)};
      return store_.setValue(root(), sectionKey_, valueKey_, registry::kRegDword, data);
    }
    default:
      return registry::kErrorInvalidData;
  }
}

void cRegistry::write(const Variant& vValue, const std::function<long()>& store) {
  // The description is built before anything is stored, so both failures below report the value
  // that was being written.
  const std::string description = "Failed to set registry value " + keyDescription() + "',Key: '" + valueKey_ +
                                  "' to value: '" + textOf(vValue) + "'";
  // The key is created or opened before storing, so writing to a key path that does not exist yet
  // succeeds. This step fails with kErrRegistry, and the storing step fails with
  // kErrRegistrySetValue.
  if (store_.createKey(root(), sectionKey_) != registry::kSuccess) raise(kErrRegistry, description);
  if (store() != registry::kSuccess) raise(kErrRegistrySetValue, description);
}

void cRegistry::setValue(const Variant& vValue) {
  // vValue is captured by reference, which works only because write() runs the callback before it
  // returns.
  write(vValue, [this, &vValue] { return writeByType(vValue); });
}

void cRegistry::setPlainText(const std::string& text) {
  write(text, [this, &text] {
    return store_.setValue(root(), sectionKey_, valueKey_, registry::kRegSz, storedTextOf(text));
  });
}

bool cRegistry::enumerateValues(std::vector<std::string>& sKeyNames, std::int32_t& iKeyCount) const {
  iKeyCount = 0;
  sKeyNames.clear();
  std::vector<std::string> names;
  // When enumeration fails, the cleared outputs stand and true is still returned.
  if (store_.enumValues(root(), sectionKey_, names) == registry::kSuccess) {
    sKeyNames = std::move(names);
    iKeyCount = static_cast<std::int32_t>(sKeyNames.size());
  }
  return true;
}

bool cRegistry::enumerateSections(std::vector<std::string>& sSect, std::int32_t& iSectCount) const {
  try {
    iSectCount = 0;
    sSect.clear();
    std::vector<std::string> names;
    if (store_.enumKeys(root(), sectionKey_, names) == registry::kSuccess) {
      sSect = std::move(names);
      iSectCount = static_cast<std::int32_t>(sSect.size());
    }
    return true;
  } catch (const std::exception& failure) {
    raise(kErrRegistryEnumerate, failure.what());
  }
}

std::string cRegistry::expandEnvStr(const std::string& text) {
  std::string expanded;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('%', at);
    // Without a closing "%", the rest of the text is copied as it is.
    const std::size_t close = open == std::string::npos ? std::string::npos : text.find('%', open + 1);
    if (close == std::string::npos) {
      expanded += text.substr(at);
      break;
    }
    expanded += text.substr(at, open - at);
    const std::string name = text.substr(open + 1, close - open - 1);
    // An empty name ("%%") is never looked up.
    const char* setting = name.empty() ? nullptr : std::getenv(name.c_str());
    if (setting) {
      expanded += setting;
      at = close + 1;
    } else {
      // The closing "%" may open the next reference.
      expanded += text.substr(open, close - open);
      // Resuming at the closing "%" lets it open the next reference. For "50%%HOME%", the empty
      // "%%" emits one "%", and then "%HOME%" is expanded, giving "50%" followed by the value of
      // HOME.
      at = close;
    }
  }
  return expanded;
}

}  // namespace velvara::widgets
