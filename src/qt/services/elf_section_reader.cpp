/*
 * Looks up an ELF section by name over a ByteSource, which may be a buffer or an open file.
 * ReadElfSection checks the file header, loads the section header table, then the name table, and
 * compares names until one matches; only then are that section's contents read. Reads go through
 * ReadRange, which tests the range before allocating, and a failure at any stage ends the lookup
 * with std::nullopt.
 */
#include "qt/services/elf_section_reader.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace qt {
namespace {

// Little-endian fields decoded explicitly, so the reader does not depend on the host's order.
template <typename T>
[[nodiscard]] T LittleEndianAt(std::span<const unsigned char> bytes, std::size_t offset) {
  // Starts at the highest byte and shifts downwards: the bytes 34 12 (hex) give 12, then 1234. The
  // caller must make sure that offset + sizeof(T) lies within bytes, as nothing is checked here.
  T value = 0;
  for (std::size_t i = sizeof(T); i > 0; --i) {
    value = static_cast<T>((value << 8) | bytes[offset + i - 1]);
  }
  return value;
}

// The fields of Elf64_Shdr that the lookup needs, already in host order.
struct SectionHeader {
  std::uint32_t name = 0;
  std::uint32_t type = 0;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  std::uint32_t link = 0;
};

// entry must hold at least sizeof(Elf64_Shdr) bytes; ReadElfSection refuses tables with smaller
// entries before it decodes any.
[[nodiscard]] SectionHeader DecodeSectionHeader(std::span<const unsigned char> entry) {
  return SectionHeader{
      .name = LittleEndianAt<std::uint32_t>(entry, offsetof(Elf64_Shdr, sh_name)),
      .type = LittleEndianAt<std::uint32_t>(entry, offsetof(Elf64_Shdr, sh_type)),
      .offset = LittleEndianAt<std::uint64_t>(entry, offsetof(Elf64_Shdr, sh_offset)),
      .size = LittleEndianAt<std::uint64_t>(entry, offsetof(Elf64_Shdr, sh_size)),
      .link = LittleEndianAt<std::uint32_t>(entry, offsetof(Elf64_Shdr, sh_link)),
  };
}

// Compares by subtraction because offset + size could wrap around with values taken from a file.
// With a total of 100, offset 90 and size 20 fail, as only 10 bytes remain; offset 100 with size 0
// passes.
[[nodiscard]] bool FitsIn(std::uint64_t offset, std::uint64_t size, std::uint64_t total) {
  return offset <= total && size <= total - offset;
}

[[nodiscard]] std::optional<std::vector<unsigned char>> ReadRange(const ByteSource& image,
                                                                  std::uint64_t offset,
                                                                  std::uint64_t size) {
  // Tested before the allocation, so a huge size claimed by a header cannot request more memory
  // than the image is long.
  if (!FitsIn(offset, size, image.Size())) return std::nullopt;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  if (!image.ReadAt(offset, bytes)) return std::nullopt;
  return bytes;
}

[[nodiscard]] std::optional<std::vector<unsigned char>> SectionContents(
    const ByteSource& image, const SectionHeader& header) {
  // Such a section takes up no space in the file, so its offset and size do not describe bytes
  // that could be read.
  if (header.type == SHT_NOBITS) return std::nullopt;
  return ReadRange(image, header.offset, header.size);
}

// Whether the NUL-terminated name at offset in the string table equals name.
[[nodiscard]] bool NameAtEquals(std::span<const unsigned char> strings, std::uint32_t offset,
                                std::string_view name) {
  if (offset >= strings.size()) return false;
  auto rest = strings.subspan(offset);
  auto end = std::find(rest.begin(), rest.end(), static_cast<unsigned char>(0));
  // A name that runs to the end of the table without a terminator matches nothing.
  if (end == rest.end()) return false;
  auto length = static_cast<std::size_t>(end - rest.begin());
  return length == name.size() && std::equal(name.begin(), name.end(), rest.begin());
}

}  // namespace

bool BufferByteSource::ReadAt(std::uint64_t offset, std::span<unsigned char> out) const {
  // The check must come first: copy_n has no bounds of its own.
  if (!FitsIn(offset, out.size(), bytes_.size())) return false;
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
  return true;
}

std::optional<std::vector<unsigned char>> ReadElfSection(const ByteSource& image,
                                                         std::string_view name) {
  auto file_header = ReadRange(image, 0, sizeof(Elf64_Ehdr));
  if (!file_header) return std::nullopt;
  const std::span<const unsigned char> ehdr(*file_header);
  // The identification bytes are single bytes and can be judged before any wider field is decoded;
  // the class and byte order they state are what the decoding below relies on.
  if (!std::equal(ehdr.begin(), ehdr.begin() + SELFMAG, ELFMAG) || ehdr[EI_CLASS] != ELFCLASS64 ||
      ehdr[EI_DATA] != ELFDATA2LSB) {
    return std::nullopt;
  }
  const auto table_offset = LittleEndianAt<std::uint64_t>(ehdr, offsetof(Elf64_Ehdr, e_shoff));
  const auto entry_size = LittleEndianAt<std::uint16_t>(ehdr, offsetof(Elf64_Ehdr, e_shentsize));
  std::uint64_t section_count = LittleEndianAt<std::uint16_t>(ehdr, offsetof(Elf64_Ehdr, e_shnum));
  std::uint32_t names_index = LittleEndianAt<std::uint16_t>(ehdr, offsetof(Elf64_Ehdr, e_shstrndx));
  // Entries larger than the struct are accepted, since the table is stepped by entry_size.
  // Refusing smaller ones also rules out a zero divisor below.
  if (table_offset == 0 || entry_size < sizeof(Elf64_Shdr)) return std::nullopt;

  // With many sections the real count and the name table's index live in section 0.
  if (section_count == 0 || names_index == SHN_XINDEX) {
    auto first_entry = ReadRange(image, table_offset, sizeof(Elf64_Shdr));
    if (!first_entry) return std::nullopt;
    const SectionHeader first = DecodeSectionHeader(*first_entry);
    // The two replacements are independent: a file may need only one of them. The count comes from
    // a 64-bit field here, hence the wide type of section_count.
    if (section_count == 0) section_count = first.size;
    if (names_index == SHN_XINDEX) names_index = first.link;
  }
  if (section_count == 0 || names_index >= section_count) return std::nullopt;
  // Dividing keeps the product in the next read from overflowing: a 6400-byte image with 64-byte
  // entries can hold at most 100 sections.
  if (section_count > image.Size() / entry_size) return std::nullopt;

  auto table = ReadRange(image, table_offset, section_count * entry_size);
  if (!table) return std::nullopt;
  // index must be below section_count, or subspan would reach past the table.
  auto entry_at = [&](std::uint64_t index) {
    return DecodeSectionHeader(std::span<const unsigned char>(*table).subspan(
        static_cast<std::size_t>(index * entry_size), entry_size));
  };

  auto names = SectionContents(image, entry_at(names_index));
  if (!names) return std::nullopt;
  for (std::uint64_t index = 0; index < section_count; ++index) {
    const SectionHeader header = entry_at(index);
    // The first section with the name decides the result: if its contents cannot be read, later
    // ones of the same name are not tried.
    if (NameAtEquals(*names, header.name, name)) return SectionContents(image, header);
  }
  return std::nullopt;
}

namespace {

// Owns the descriptor, so copying is disabled: two owners would close it twice. The size is taken
// once, on opening, and bounds later reads.
class FileByteSource final : public ByteSource {
 public:
  explicit FileByteSource(const std::string& path)
      : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    // If the size cannot be determined it stays 0, and ReadAt then refuses every non-empty read.
    if (descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0 && status.st_size > 0) {
      size_ = static_cast<std::uint64_t>(status.st_size);
    }
  }
  ~FileByteSource() override {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FileByteSource(const FileByteSource&) = delete;
  FileByteSource& operator=(const FileByteSource&) = delete;

  [[nodiscard]] bool IsOpen() const { return descriptor_ >= 0; }
  [[nodiscard]] std::uint64_t Size() const override { return size_; }

  [[nodiscard]] bool ReadAt(std::uint64_t offset, std::span<unsigned char> out) const override {
    if (!FitsIn(offset, out.size(), size_)) return false;
    std::size_t done = 0;
    while (done < out.size()) {
      // pread may deliver fewer bytes than asked for, so the loop continues from what it has.
      const ssize_t got = ::pread(descriptor_, out.data() + done, out.size() - done,
                                  static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      // Zero means the file ended before the size seen on opening, for example because it was cut
      // short since; without this exit the loop would never finish.
      if (got <= 0) return false;
      done += static_cast<std::size_t>(got);
    }
    return true;
  }

 private:
  int descriptor_;
  std::uint64_t size_ = 0;
};

}  // namespace

std::optional<std::vector<unsigned char>> ReadElfSectionFromFile(const std::string& path,
                                                                 std::string_view name) {
  const FileByteSource file(path);
  if (!file.IsOpen()) return std::nullopt;
  return ReadElfSection(file, name);
}

}  // namespace qt
