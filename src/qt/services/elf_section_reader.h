#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Finds a named section in a 64-bit little-endian ELF file. The file is untrusted input: every
// offset and length is checked against the file's size, and anything inconsistent reads as "no
// such section".
namespace qt {

// Random access to the bytes of a file or a buffer.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  [[nodiscard]] virtual std::uint64_t Size() const = 0;
  // Fills out with the bytes at offset; false when they cannot all be read.
  [[nodiscard]] virtual bool ReadAt(std::uint64_t offset, std::span<unsigned char> out) const = 0;
};

class BufferByteSource final : public ByteSource {
 public:
  explicit BufferByteSource(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  [[nodiscard]] std::uint64_t Size() const override { return bytes_.size(); }
  [[nodiscard]] bool ReadAt(std::uint64_t offset, std::span<unsigned char> out) const override;

 private:
  std::span<const unsigned char> bytes_;
};

// The contents of the section called name, or std::nullopt when the image is not a well-formed
// ELF64 little-endian file, has no such section, or the section has no bytes in the file.
[[nodiscard]] std::optional<std::vector<unsigned char>> ReadElfSection(const ByteSource& image,
                                                                       std::string_view name);

// The same for a file on disk, read piece by piece rather than whole. std::nullopt also when the
// file cannot be opened.
[[nodiscard]] std::optional<std::vector<unsigned char>> ReadElfSectionFromFile(
    const std::string& path, std::string_view name);

}  // namespace qt
