/*
 * Checks that ReadElfSection finds a named section and gives its bytes, and gives nothing for
 * images whose structures contradict each other. MiniElf lays out a small image, a test alters its
 * fields, and FindVersionSection turns it into bytes and searches them. The last tests use real
 * files: the running test program, read both from disk and from memory, then cut short, and paths
 * that cannot be read.
 */
#include "qt/services/elf_section_reader.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace qt {
namespace {

// Bytes() copies the structures as they lie in memory, while the header declares little-endian
// data, so the two agree on a little-endian host alone.
static_assert(std::endian::native == std::endian::little, "the fixture writes host-order ELF");

const std::vector<unsigned char> kPayload = {'p', 'a', 'y', 'l', 'o', 'a', 'd'};

// A minimal ELF64 image: the file header, a names table, one data section and the section header
// table (null section, names, ".vantor_version"). Tests corrupt the structures before Bytes().
struct MiniElf {
  Elf64_Ehdr header{};
  std::vector<Elf64_Shdr> sections;
  // The length is given because the literal contains zero bytes, and without it the string would
  // end at the first. The names start at 1 and 11, the offsets used as sh_name below, and the
  // final terminator is byte 26.
  std::string names = std::string("\0.shstrtab\0.vantor_version\0", 27);

  MiniElf() {
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_EXEC;
    header.e_machine = EM_X86_64;
    header.e_ehsize = sizeof(Elf64_Ehdr);
    header.e_shentsize = sizeof(Elf64_Shdr);
    header.e_shnum = 3;
    header.e_shstrndx = 1;
    // The offsets must follow the order in which Bytes() writes the parts: the header takes 64
    // bytes, the names 27 and the payload 7, which puts the payload at 91 and the section table at
    // 98.
    const std::uint64_t names_at = sizeof(Elf64_Ehdr);
    const std::uint64_t payload_at = names_at + names.size();
    header.e_shoff = payload_at + kPayload.size();
    // Section 0 stays all zero, as ELF requires of the null section unless extended numbering uses
    // it.
    sections.resize(3);
    sections[1].sh_name = 1;
    sections[1].sh_type = SHT_STRTAB;
    sections[1].sh_offset = names_at;
    sections[1].sh_size = names.size();
    sections[2].sh_name = 11;
    sections[2].sh_type = SHT_PROGBITS;
    sections[2].sh_offset = payload_at;
    sections[2].sh_size = kPayload.size();
  }

  // Writes the parts as they are and recomputes no offset or size, so whatever a test has altered
  // reaches the reader.
  [[nodiscard]] std::vector<unsigned char> Bytes() const {
    std::vector<unsigned char> out(sizeof header);
    std::memcpy(out.data(), &header, sizeof header);
    out.insert(out.end(), names.begin(), names.end());
    out.insert(out.end(), kPayload.begin(), kPayload.end());
    for (const Elf64_Shdr& section : sections) {
      const auto* raw = reinterpret_cast<const unsigned char*>(&section);
      out.insert(out.end(), raw, raw + sizeof section);
    }
    return out;
  }
};

std::optional<std::vector<unsigned char>> FindVersionSection(const MiniElf& elf) {
  const std::vector<unsigned char> bytes = elf.Bytes();
  return ReadElfSection(BufferByteSource(bytes), ".vantor_version");
}

TEST(ElfSectionReaderTest, FindsTheSectionInAWellFormedImage) {
  EXPECT_EQ(FindVersionSection(MiniElf{}), kPayload);

  // Extended numbering: the count and the names table's index kept in section 0.
  MiniElf extended;
  extended.header.e_shnum = 0;
  extended.header.e_shstrndx = SHN_XINDEX;
  extended.sections[0].sh_size = 3;
  extended.sections[0].sh_link = 1;
  EXPECT_EQ(FindVersionSection(extended), kPayload);
}

TEST(ElfSectionReaderTest, TreatsInconsistentImagesAsHavingNoSection) {
  struct Case {
    const char* name;
    std::function<void(MiniElf&)> corrupt;
  };
  // Each case breaks one thing in an otherwise valid image of 290 bytes. Four sections would need
  // 98 + 4 * 64 = 354 bytes. The offset ~0 - 8 wraps past zero once the table's size is added, so
  // a plain sum would look small. Shortening the names table by one cuts the terminator of the
  // last name, and names[11] is the first character of the name searched for.
  const Case cases[] = {
      {"not ELF", [](MiniElf& e) { e.header.e_ident[EI_MAG1] = 'X'; }},
      {"32-bit", [](MiniElf& e) { e.header.e_ident[EI_CLASS] = ELFCLASS32; }},
      {"big-endian", [](MiniElf& e) { e.header.e_ident[EI_DATA] = ELFDATA2MSB; }},
      {"no section table", [](MiniElf& e) { e.header.e_shoff = 0; }},
      {"section table past the end", [](MiniElf& e) { e.header.e_shoff = 1u << 20; }},
      {"section table offset wraps", [](MiniElf& e) { e.header.e_shoff = ~0ull - 8; }},
      {"section entries too small", [](MiniElf& e) { e.header.e_shentsize = 32; }},
      {"more sections than the file holds", [](MiniElf& e) { e.header.e_shnum = 4; }},
      {"extended count too large",
       [](MiniElf& e) {
         e.header.e_shnum = 0;
         // With e_shnum at 0 the count is read from here, and this many entries of 64 bytes
         // overflow 64 bits.
         e.sections[0].sh_size = ~0ull;
       }},
      {"names table index out of range", [](MiniElf& e) { e.header.e_shstrndx = 3; }},
      {"names table past the end", [](MiniElf& e) { e.sections[1].sh_offset = 1u << 20; }},
      {"name offset past the names table", [](MiniElf& e) { e.sections[2].sh_name = 999; }},
      {"name without its terminator", [](MiniElf& e) { e.sections[1].sh_size -= 1; }},
      {"section data past the end", [](MiniElf& e) { e.sections[2].sh_offset = 1u << 20; }},
      {"section size wraps", [](MiniElf& e) { e.sections[2].sh_size = ~0ull; }},
      {"section without file data", [](MiniElf& e) { e.sections[2].sh_type = SHT_NOBITS; }},
      {"other name", [](MiniElf& e) { e.names[11] = '_'; }},
  };
  for (const Case& c : cases) {
    // A fresh image for each case keeps one corruption from hiding another.
    MiniElf elf;
    c.corrupt(elf);
    EXPECT_FALSE(FindVersionSection(elf).has_value()) << c.name;
  }
}

std::vector<unsigned char> ReadWholeFile(const std::string& path) {
  // Opening at the end makes tellg() the file's size. The file must be one that opens.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(file.tellg()));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

TEST(ElfSectionReaderTest, ReadsTheSameFromFileAndBufferAndNothingFromATruncatedCopy) {
  // This test program carries a version section of its own.
  const std::vector<unsigned char> image = ReadWholeFile("/proc/self/exe");
  // Also keeps the sizes below within the image, as first() requires.
  ASSERT_GT(image.size(), sizeof(Elf64_Ehdr));
  const auto from_file = ReadElfSectionFromFile("/proc/self/exe", ".vantor_version");
  ASSERT_TRUE(from_file.has_value());
  EXPECT_EQ(ReadElfSection(BufferByteSource(image), ".vantor_version"), from_file);

  // The cuts leave nothing, just the magic number, an incomplete header, half the file, and all
  // but one byte. The last relies on the final byte belonging to a part the reader needs, usually
  // the section table, which linkers put at the end.
  for (std::size_t size : {std::size_t{0}, std::size_t{4}, sizeof(Elf64_Ehdr) - 1, image.size() / 2,
                           image.size() - 1}) {
    EXPECT_FALSE(ReadElfSection(BufferByteSource(std::span(image).first(size)), ".vantor_version")
                     .has_value())
        << size;
  }
}

TEST(ElfSectionReaderTest, GivesNothingForAFileThatCannotBeOpened) {
  EXPECT_FALSE(ReadElfSectionFromFile("/nonexistent/vantor", ".vantor_version").has_value());
  // On Linux this path leads to a directory, which can be opened for reading but gives no bytes.
  EXPECT_FALSE(ReadElfSectionFromFile("/proc/self", ".vantor_version").has_value());
}

}  // namespace
}  // namespace qt
