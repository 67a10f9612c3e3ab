#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/version_source.h"

// The binary form of the version information that the build places in the executable's
// ".vantor_version" section, and its parser. All integers are little-endian:
//
//   magic          8 bytes  "VNTRVERS"
//   payload size   u32      number of bytes that follow this field, exactly
//   format         u16      1
//   language       u16
//   code page      u16
//   file version   4 x u16  most significant part first
//   block count    u32
//   per block:     text name, u32 entry count, then per entry: text key, text value
//   text:          u32 byte count, then that many UTF-8 bytes (no terminator)
namespace platform {

inline constexpr std::string_view kVersionSectionName = ".vantor_version";
inline constexpr std::array<unsigned char, 8> kVersionBlobMagic = {'V', 'N', 'T', 'R',
                                                                   'V', 'E', 'R', 'S'};
inline constexpr std::uint16_t kVersionBlobFormat = 1;

struct VersionStringEntry {
  std::string_view key;
  std::string_view value;
};

struct VersionStringBlock {
  std::string_view name;
  std::span<const VersionStringEntry> entries;
};

// What the build writes: the input of EncodeVersionBlob.
struct VersionBlobContent {
  std::uint16_t language = 0;
  std::uint16_t code_page = 0;
  std::array<std::uint16_t, 4> file_version = {0, 0, 0, 0};
  std::span<const VersionStringBlock> blocks;
};

[[nodiscard]] constexpr std::size_t EncodedVersionBlobSize(const VersionBlobContent& content) {
  std::size_t size = kVersionBlobMagic.size() + 4 + 2 + 2 + 2 + 4 * 2 + 4;
  for (const VersionStringBlock& block : content.blocks) {
    size += 4 + block.name.size() + 4;
    for (const VersionStringEntry& entry : block.entries) {
      size += 4 + entry.key.size() + 4 + entry.value.size();
    }
  }
  return size;
}

namespace version_blob_detail {

template <std::size_t N>
class Writer {
 public:
  constexpr void Bytes(std::span<const unsigned char> bytes) {
    for (unsigned char byte : bytes) out_[at_++] = byte;
  }
  constexpr void U16(std::uint16_t value) {
    out_[at_++] = static_cast<unsigned char>(value & 0xFFu);
    out_[at_++] = static_cast<unsigned char>(value >> 8);
  }
  constexpr void U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
      out_[at_++] = static_cast<unsigned char>((value >> shift) & 0xFFu);
    }
  }
  constexpr void Text(std::string_view text) {
    U32(static_cast<std::uint32_t>(text.size()));
    for (char c : text) out_[at_++] = static_cast<unsigned char>(c);
  }
  [[nodiscard]] constexpr std::array<unsigned char, N> Result() const { return out_; }

 private:
  std::array<unsigned char, N> out_{};
  std::size_t at_ = 0;
};

}  // namespace version_blob_detail

// Serialises content. N must be EncodedVersionBlobSize(content); usable at compile time, so that
// the build can place the result in a section as a constant.
template <std::size_t N>
[[nodiscard]] constexpr std::array<unsigned char, N> EncodeVersionBlob(
    const VersionBlobContent& content) {
  version_blob_detail::Writer<N> writer;
  writer.Bytes(kVersionBlobMagic);
  writer.U32(static_cast<std::uint32_t>(N - kVersionBlobMagic.size() - 4));
  writer.U16(kVersionBlobFormat);
  writer.U16(content.language);
  writer.U16(content.code_page);
  for (std::uint16_t part : content.file_version) writer.U16(part);
  writer.U32(static_cast<std::uint32_t>(content.blocks.size()));
  for (const VersionStringBlock& block : content.blocks) {
    writer.Text(block.name);
    writer.U32(static_cast<std::uint32_t>(block.entries.size()));
    for (const VersionStringEntry& entry : block.entries) {
      writer.Text(entry.key);
      writer.Text(entry.value);
    }
  }
  return writer.Result();
}

// Parses a blob read from an untrusted file. Any inconsistency (wrong magic or format, a length
// running past the end, bytes left over, a repeated block name or key) gives std::nullopt.
[[nodiscard]] std::optional<VersionResource> ParseVersionBlob(std::span<const unsigned char> bytes);

}  // namespace platform
