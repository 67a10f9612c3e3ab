/*
 * Encodes a small version record at compile time, parses it back, and then checks that damaged
 * copies are refused. The damage tests start from ValidBlob, a fresh mutable copy of the constant
 * blob, so one corruption never carries over into the next case. Most of them overwrite fields at
 * fixed offsets, which must be kept in step with the encoder's layout.
 */
#include "platform/version_blob.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

// The empty comment covers a text of length zero, and the non-ASCII name covers text whose byte
// count differs from its character count.
constexpr VersionStringEntry kJapaneseEntries[] = {
    {"FileVersion", "2.3.4.5"},
    {"Comments", ""},
    {"ProductName", "\xE5\x88\x86\xE5\xBA\xA6\xE5\x99\xA8"},  // UTF-8 survives unchanged
};
constexpr VersionStringEntry kEnglishEntries[] = {{"FileVersion", "9"}};
// Two blocks with different entry counts, so the parser must consume the first one exactly to find
// the second.
constexpr VersionStringBlock kBlocks[] = {{"041103A4", kJapaneseEntries},
                                          {"040904B0", kEnglishEntries}};
// The language and code page, written as hex digits, form the name of the first block, 041103A4.
constexpr VersionBlobContent kContent{
    .language = 0x0411, .code_page = 0x03A4, .file_version = {2, 3, 4, 5}, .blocks = kBlocks};
// Encoded at compile time, as the build does.
constexpr auto kBlob = EncodeVersionBlob<EncodedVersionBlobSize(kContent)>(kContent);

std::vector<unsigned char> ValidBlob() {
  return {kBlob.begin(), kBlob.end()};
}

// Stores the value least significant byte first, so 3 becomes 03 00 00 00. There is no bounds
// check: offset + 3 must lie inside the blob.
void PutU32(std::vector<unsigned char>& blob, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    blob[offset + static_cast<std::size_t>(i)] = (value >> (8 * i)) & 0xFF;
}

// Field offsets of the layout described in version_blob.h.
constexpr std::size_t kPayloadSizeAt = 8;
constexpr std::size_t kFormatAt = 12;
constexpr std::size_t kBlockCountAt = 26;
// Follows the four bytes of the block count, 26 + 4 = 30. The name's own bytes start after this
// size field, at 34.
constexpr std::size_t kFirstBlockNameSizeAt = 30;

TEST(VersionBlobTest, RoundTripsEveryField) {
  const auto parsed = ParseVersionBlob(kBlob);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->language, 0x0411);
  EXPECT_EQ(parsed->code_page, 0x03A4);
  EXPECT_EQ((std::array{parsed->file_version[0], parsed->file_version[1], parsed->file_version[2],
                        parsed->file_version[3]}),
            (std::array<std::uint16_t, 4>{2, 3, 4, 5}));
  const std::map<std::string, std::map<std::string, std::string>> expected = {
      {"041103A4",
       {{"FileVersion", "2.3.4.5"},
        {"Comments", ""},
        {"ProductName", "\xE5\x88\x86\xE5\xBA\xA6\xE5\x99\xA8"}}},
      {"040904B0", {{"FileVersion", "9"}}},
  };
  EXPECT_EQ(parsed->string_blocks, expected);
}

TEST(VersionBlobTest, RejectsInconsistentBlobs) {
  struct Case {
    const char* name;
    std::function<void(std::vector<unsigned char>&)> corrupt;
  };
  // The payload starts at offset 12, so its true size is b.size() - 12: b.size() claims 12 bytes
  // too many and b.size() - 13 one too few. With two real blocks, counts of 3 and 1 miss on either
  // side. The 0xFFFFFFFF length matters for overflow, since 34 + 0xFFFFFFFF wraps to 33 in 32-bit
  // arithmetic and would look in range.
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }},
      {"payload size beyond the end", [](auto& b) { PutU32(b, kPayloadSizeAt, b.size()); }},
      {"payload size short of the end", [](auto& b) { PutU32(b, kPayloadSizeAt, b.size() - 13); }},
      {"bytes after the payload", [](auto& b) { b.push_back(0); }},
      {"unknown format", [](auto& b) { b[kFormatAt] = 2; }},
      {"more blocks than present", [](auto& b) { PutU32(b, kBlockCountAt, 3); }},
      {"huge block count", [](auto& b) { PutU32(b, kBlockCountAt, 0xFFFFFFFF); }},
      {"fewer blocks than present", [](auto& b) { PutU32(b, kBlockCountAt, 1); }},
      {"text length past the end", [](auto& b) { PutU32(b, kFirstBlockNameSizeAt, 0xFFFFFFFF); }},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> blob = ValidBlob();
    c.corrupt(blob);
    EXPECT_FALSE(ParseVersionBlob(blob).has_value()) << c.name;
  }
}

TEST(VersionBlobTest, RejectsEveryTruncation) {
  const std::vector<unsigned char> blob = ValidBlob();
  // Stops one short of the full size, because the whole blob is valid.
  for (std::size_t size = 0; size < blob.size(); ++size) {
    EXPECT_FALSE(ParseVersionBlob(std::span(blob).first(size)).has_value()) << size;
  }
}

TEST(VersionBlobTest, SurvivesAnySingleCorruptedByte) {
  // The result may or may not be valid; the parser must stay within the buffer either way (the
  // sanitizer build checks that).
  for (std::size_t at = 0; at < kBlob.size(); ++at) {
    // Where the byte already has the chosen value the blob stays valid, which is one reason the
    // result is ignored.
    for (unsigned char value : {0x00, 0x7F, 0xFF}) {
      std::vector<unsigned char> blob = ValidBlob();
      blob[at] = value;
      (void)ParseVersionBlob(blob);
    }
  }
}

TEST(VersionBlobTest, RejectsRepeatedNames) {
  // The encoder accepts the repetition, so the refusal must come from the parser; a plain map
  // insert would silently keep one of the two values. The arrays are static because a constexpr
  // object may refer only to objects with static storage.
  static constexpr VersionStringEntry kRepeatedKey[] = {{"FileVersion", "1"}, {"FileVersion", "2"}};
  static constexpr VersionStringBlock kOneBlock[] = {{"041103A4", kRepeatedKey}};
  static constexpr VersionBlobContent kRepeatedKeys{.blocks = kOneBlock};
  EXPECT_FALSE(
      ParseVersionBlob(EncodeVersionBlob<EncodedVersionBlobSize(kRepeatedKeys)>(kRepeatedKeys))
          .has_value());

  // The twins have equal contents too: a repeated block name is refused even when nothing
  // conflicts.
  static constexpr VersionStringBlock kTwinBlocks[] = {{"041103A4", kEnglishEntries},
                                                       {"041103A4", kEnglishEntries}};
  static constexpr VersionBlobContent kRepeatedBlocks{.blocks = kTwinBlocks};
  EXPECT_FALSE(
      ParseVersionBlob(EncodeVersionBlob<EncodedVersionBlobSize(kRepeatedBlocks)>(kRepeatedBlocks))
          .has_value());
}

}  // namespace
}  // namespace platform
