/*
 * Writes the image list as text and reads it back. parseTextExchange works line by line: outside a
 * block only "{" counts, and inside one readBlockLine fills the item until "}".
 * findValueWithLineBreak keeps the round trip whole, because CR or LF in a value would split its
 * line.
 */
#include "core/files/TextExchangeFormat.h"

#include <optional>
#include <utility>

#include "core/files/TextLines.h"
#include "i18n/AddedStrings.h"

namespace velvara::core {
namespace {

// The key includes its "=", so "url=" never claims a "url_text=" line. A key met twice in a block
// keeps its last value.
bool takeValue(std::string_view line, std::string_view key, std::string& field) {
  if (!line.starts_with(key)) return false;
  field = trimBlanks(line.substr(key.size()));
  return true;
}

// One line inside a block; true when it ends the block.
bool readBlockLine(std::string_view line, ImageItem& item) {
  // A second "{" inside a block matches no key and is ignored. Any unknown line is ignored too.
  if (line == "}") return true;
  if (takeValue(line, "path=", item.sourcePath) || takeValue(line, "title=", item.title) ||
      takeValue(line, "tooltip=", item.tooltip) || takeValue(line, "url=", item.linkUrl) ||
      takeValue(line, "url_text=", item.linkText)) {
    return false;
  }
  constexpr std::string_view kOpen = "open=";
  // Any value other than exactly "self" gives false. A block without an "open=" line keeps the
  // item's default.
  if (line.starts_with(kOpen)) item.openInSameWindow = line.substr(kOpen.size()) == "self";
  return false;
}

}  // namespace

std::string formatTextExchange(const std::vector<ImageItem>& images) {
  std::string out;
  for (const auto& item : images) {
    appendFileLine(out, "{");
    appendFileLine(out, "path=" + item.sourcePath);
    appendFileLine(out, "title=" + item.title);
    appendFileLine(out, "tooltip=" + item.tooltip);
    appendFileLine(out, "url=" + item.linkUrl);
    appendFileLine(out, "url_text=" + item.linkText);
    appendFileLine(out, item.openInSameWindow ? "open=self" : "open=blank");
    appendFileLine(out, "}");
    // The empty line that ends each block is skipped by the parser, which is outside a block by
    // then.
    appendFileLine(out, "");
  }
  return out;
}

std::optional<ValueWithLineBreak> findValueWithLineBreak(const std::vector<ImageItem>& images) {
  using namespace i18n::added;
  // The order of this table decides which field is reported when one image has several bad values.
  const std::pair<std::string ImageItem::*, int> fields[] = {{&ImageItem::sourcePath, kFieldSourceFile},
                                                             {&ImageItem::title, kFieldTitle},
                                                             {&ImageItem::tooltip, kFieldTooltip},
                                                             {&ImageItem::linkUrl, kFieldLink},
                                                             {&ImageItem::linkText, kFieldLinkText}};
  for (std::size_t i = 0; i < images.size(); ++i) {
    for (const auto& [field, nameId] : fields) {
      // The first hit ends the search. For example, if the second image has breaks in both its
      // title and its tooltip, the result is {1, kFieldTitle}.
      if ((images[i].*field).find_first_of("\r\n") != std::string::npos) return ValueWithLineBreak{i, nameId};
    }
  }
  return std::nullopt;
}

std::vector<ImageItem> parseTextExchange(std::string_view bytes) {
  // Windows editors begin a file they save as UTF-8 with a byte order mark;
  // it is no character of the first line, whose "{" would otherwise not be
  // seen. (The program's own files begin with "{".)
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::vector<ImageItem> images;
  std::optional<ImageItem> block;
  for (const auto& rawLine : splitFileLines(bytes)) {
    // Lines are trimmed, so indented braces and keys still count.
    std::string_view line = trimBlanks(rawLine);
    if (!block) {
      if (line == "{") block.emplace();
      continue;
    }
    if (readBlockLine(line, *block)) {
      // A complete block without a path is dropped without a message.
      if (!block->sourcePath.empty()) images.push_back(std::move(*block));
      block.reset();
    }
  }
  return images;
}

}  // namespace velvara::core
