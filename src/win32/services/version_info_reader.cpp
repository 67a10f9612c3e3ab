#include "win32/services/version_info_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "win32/text.h"

namespace win32 {
namespace {

// One entry of the tree: a length in bytes that covers its children, the length of its value (in
// UTF-16 units for text, in bytes otherwise), its type (1 for text), its key, then its value and
// its children, each starting on a 32-bit boundary of the resource.
struct Entry {
  std::wstring key;
  std::span<const unsigned char> value;
  bool text = false;
  std::size_t children_begin = 0;
  std::size_t end = 0;
};

[[nodiscard]] std::uint16_t Word(std::span<const unsigned char> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

[[nodiscard]] std::size_t Aligned(std::size_t at) {
  return (at + 3) & ~static_cast<std::size_t>(3);
}

// The entry at `at`, which must end by `limit`.
[[nodiscard]] std::optional<Entry> ReadEntry(std::span<const unsigned char> bytes, std::size_t at,
                                             std::size_t limit) {
  if (at + 6 > limit) return std::nullopt;
  const std::size_t length = Word(bytes, at);
  const std::size_t value_length = Word(bytes, at + 2);
  Entry entry;
  entry.text = Word(bytes, at + 4) == 1;
  entry.end = at + length;
  if (length < 6 || entry.end > limit) return std::nullopt;
  std::size_t cursor = at + 6;
  for (; cursor + 2 <= entry.end; cursor += 2) {
    const wchar_t unit = static_cast<wchar_t>(Word(bytes, cursor));
    if (unit == 0) break;
    entry.key.push_back(unit);
  }
  if (cursor + 2 > entry.end) return std::nullopt;  // no terminator
  const std::size_t value_begin = std::min(Aligned(cursor + 2), entry.end);
  const std::size_t value_bytes = entry.text ? value_length * 2 : value_length;
  const std::size_t value_end = std::min(value_begin + value_bytes, entry.end);
  entry.value = bytes.subspan(value_begin, value_end - value_begin);
  entry.children_begin = std::min(Aligned(value_end), entry.end);
  return entry;
}

// The children of `parent`, up to the first that does not fit.
[[nodiscard]] std::vector<Entry> Children(std::span<const unsigned char> bytes,
                                          const Entry& parent) {
  std::vector<Entry> children;
  std::size_t at = parent.children_begin;
  while (at < parent.end) {
    std::optional<Entry> child = ReadEntry(bytes, at, parent.end);
    if (!child) break;
    at = Aligned(child->end);
    children.push_back(std::move(*child));
  }
  return children;
}

// A text value up to its first NUL.
[[nodiscard]] std::string TextOf(const Entry& entry) {
  std::wstring text;
  for (std::size_t at = 0; at + 2 <= entry.value.size(); at += 2) {
    const wchar_t unit = static_cast<wchar_t>(Word(entry.value, at));
    if (unit == 0) break;
    text.push_back(unit);
  }
  return ToUtf8(text);
}

}  // namespace

std::optional<VersionStringBlocks> ReadVersionStrings(std::span<const unsigned char> info) {
  const std::optional<Entry> root = ReadEntry(info, 0, info.size());
  if (!root || root->key != L"VS_VERSION_INFO") return std::nullopt;
  VersionStringBlocks blocks;
  for (const Entry& group : Children(info, *root)) {
    if (group.key != L"StringFileInfo") continue;
    for (const Entry& table : Children(info, group)) {
      std::map<std::string, std::string>& strings = blocks[ToUtf8(table.key)];
      for (const Entry& string : Children(info, table)) {
        strings.emplace(ToUtf8(string.key), TextOf(string));
      }
    }
  }
  return blocks;
}

}  // namespace win32
