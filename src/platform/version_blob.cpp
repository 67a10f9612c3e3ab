/*
 * Turns the bytes of a version section into a VersionResource, or into std::nullopt at the first
 * inconsistency. A Reader over the whole input checks the magic and cuts out the payload, then a
 * second Reader walks that payload in the order EncodeVersionBlob writes it. Both consume their
 * bytes as they go, so the order of the reads is the format itself.
 */
#include "platform/version_blob.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

// Reads fields front to back; every read checks the remaining length first.
class Reader {
 public:
  explicit Reader(std::span<const unsigned char> bytes) : rest_(bytes) {}

  [[nodiscard]] bool AtEnd() const { return rest_.empty(); }

  // A failed read takes nothing, and the returned span views the caller's bytes without copying
  // them.
  [[nodiscard]] std::optional<std::span<const unsigned char>> Bytes(std::size_t count) {
    if (count > rest_.size()) return std::nullopt;
    auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  [[nodiscard]] std::optional<std::uint16_t> U16() {
    auto bytes = Bytes(2);
    if (!bytes) return std::nullopt;
    return static_cast<std::uint16_t>((*bytes)[0] | ((*bytes)[1] << 8));
  }

  [[nodiscard]] std::optional<std::uint32_t> U32() {
    auto bytes = Bytes(4);
    if (!bytes) return std::nullopt;
    // Starts at the last byte, the most significant: 2C 01 00 00 gives 0x12C, or 300.
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | (*bytes)[static_cast<std::size_t>(i)];
    return value;
  }

  [[nodiscard]] std::optional<std::string> Text() {
    auto size = U32();
    if (!size) return std::nullopt;
    auto bytes = Bytes(*size);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  }

 private:
  std::span<const unsigned char> rest_;
};

[[nodiscard]] std::optional<std::map<std::string, std::string>> ReadEntries(Reader& reader) {
  auto count = reader.U32();
  if (!count) return std::nullopt;
  std::map<std::string, std::string> entries;
  // A huge count costs nothing up front: each entry takes at least 8 bytes, its two lengths, so
  // the loop fails once the payload runs out.
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto key = reader.Text();
    if (!key) return std::nullopt;
    auto value = reader.Text();
    if (!value) return std::nullopt;
    if (!entries.emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
  }
  return entries;
}

}  // namespace

std::optional<VersionResource> ParseVersionBlob(std::span<const unsigned char> bytes) {
  Reader header(bytes);
  auto magic = header.Bytes(kVersionBlobMagic.size());
  if (!magic || !std::equal(magic->begin(), magic->end(), kVersionBlobMagic.begin())) {
    return std::nullopt;
  }
  auto payload_size = header.U32();
  if (!payload_size) return std::nullopt;
  auto payload = header.Bytes(*payload_size);
  // The payload must end exactly where the input does; a size one too small leaves a byte over and
  // is refused.
  if (!payload || !header.AtEnd()) return std::nullopt;

  Reader reader(*payload);
  auto format = reader.U16();
  if (!format || *format != kVersionBlobFormat) return std::nullopt;

  VersionResource resource;
  auto language = reader.U16();
  auto code_page = reader.U16();
  if (!language || !code_page) return std::nullopt;
  resource.language = *language;
  resource.code_page = *code_page;
  for (std::uint16_t& part : resource.file_version) {
    auto value = reader.U16();
    if (!value) return std::nullopt;
    part = *value;
  }

  auto block_count = reader.U32();
  if (!block_count) return std::nullopt;
  for (std::uint32_t i = 0; i < *block_count; ++i) {
    auto name = reader.Text();
    if (!name) return std::nullopt;
    auto entries = ReadEntries(reader);
    if (!entries) return std::nullopt;
    // A repeated name leaves the first block in place, and emplace's false result then rejects the
    // whole blob.
    if (!resource.string_blocks.emplace(std::move(*name), std::move(*entries)).second) {
      return std::nullopt;
    }
  }
  if (!reader.AtEnd()) return std::nullopt;
  return resource;
}

}  // namespace platform
