/*
 * Checks the reading of version information at two levels: the source that reads a program file,
 * and the parser that works on raw resource bytes. The parser tests take the test executable's own
 * resource as good input, then rename, replace or shorten it. Failure to read is reported as an
 * empty optional, which the help message's version text turns into an exception.
 */
#include "win32/services/resource_version_source.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/failure.h"
#include "panel/help_message.h"
#include "win32/services/version_info_reader.h"

// This test program embeds the program's own resource script, so it carries the same version
// information as the program.
namespace {

[[nodiscard]] std::wstring OwnPath() {
  // The buffer holds the longest path Windows allows. The call returns the length without the
  // terminator, so the resize leaves just the path.
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

[[nodiscard]] std::vector<unsigned char> OwnVersionInfo() {
  const std::wstring path = OwnPath();
  DWORD ignored = 0;
  // The size is 0 on failure, which makes the vector empty and skips the second call; either
  // failure thus ends in an empty result.
  std::vector<unsigned char> info(GetFileVersionInfoSizeW(path.c_str(), &ignored));
  if (info.empty() ||
      !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data())) {
    info.clear();
  }
  return info;
}

TEST(ResourceVersionSource, ReadsTheRunningProgramsVersionInformation) {
  const auto resource = win32::ResourceVersionSource().Read();
  ASSERT_TRUE(resource.has_value());
  // 0x0411 is Japanese and 0x03A4 is code page 932; written as eight hex digits they form the
  // block name 041103A4.
  EXPECT_EQ(resource->language, 0x0411);
  EXPECT_EQ(resource->code_page, 0x03A4);
  EXPECT_EQ(resource->file_version[0], 1);
  EXPECT_EQ(resource->file_version[1], 0);
  EXPECT_EQ(resource->file_version[2], 0);
  EXPECT_EQ(resource->file_version[3], 1);
  ASSERT_EQ(resource->string_blocks.size(), 1u);
  const auto block = resource->string_blocks.find("041103A4");
  ASSERT_NE(block, resource->string_blocks.end());
  const std::map<std::string, std::string> expected = {
      {"Comments", ""},        {"CompanyName", ""},
      {"FileDescription", ""}, {"FileVersion", "1.0.0.1"},
      {"InternalName", ""},    {"LegalCopyright", ""},
      {"LegalTrademarks", ""}, {"OriginalFilename", ""},
      {"ProductName", ""},     {"ProductVersion", "1.0.0.0"}};
  EXPECT_EQ(block->second, expected);
}

TEST(ResourceVersionSource, GivesTheHelpMessagesVersion) {
  // The block's FileVersion and ProductVersion differ in the last digit, so this also shows which
  // of the two is used.
  EXPECT_EQ(panel::GetFileVersionText(win32::ResourceVersionSource()), "1.0.0.1");
}

TEST(ResourceVersionSource, FileWithoutVersionInformationGivesNothing) {
  EXPECT_FALSE(win32::ResourceVersionSource("C:\\no such folder\\vantor.exe").Read().has_value());
  try {
    static_cast<void>(
        panel::GetFileVersionText(win32::ResourceVersionSource("C:\\no such folder\\x.exe")));
    // Without this the test would pass when nothing is thrown.
    FAIL() << "no failure";
  } catch (const core::Failure& failure) {
    EXPECT_NE(failure.message().find("129"), std::string::npos) << failure.message();
  }
}

TEST(VersionInfoReader, BlockFiledUnderAnotherLanguageIsFoundUnderItsOwnName) {
  std::vector<unsigned char> info = OwnVersionInfo();
  ASSERT_FALSE(info.empty());
  // "041103A4" in UTF-16 becomes "040904B0": English (US), Unicode.
  const std::u16string from = u"041103A4";
  const std::u16string to = u"040904B0";
  const auto* bytes = reinterpret_cast<const unsigned char*>(from.data());
  const auto at = std::search(info.begin(), info.end(), bytes, bytes + from.size() * 2);
  ASSERT_NE(at, info.end());
  // Both names take 16 bytes, so the overwrite shifts nothing and the lengths stored in the
  // resource still hold.
  std::copy_n(reinterpret_cast<const unsigned char*>(to.data()), to.size() * 2, at);
  const auto blocks = win32::ReadVersionStrings(info);
  ASSERT_TRUE(blocks.has_value());
  EXPECT_EQ(blocks->count("041103A4"), 0u);
  ASSERT_EQ(blocks->count("040904B0"), 1u);
  EXPECT_EQ(blocks->at("040904B0").at("FileVersion"), "1.0.0.1");
}

TEST(VersionInfoReader, RefusesWhatIsNoVersionResource) {
  EXPECT_FALSE(win32::ReadVersionStrings({}).has_value());
  // A version resource starts with its own 16-bit length; here that reads as 65535, far more than
  // the 64 bytes given.
  const std::vector<unsigned char> junk(64, 0xFF);
  EXPECT_FALSE(win32::ReadVersionStrings(junk).has_value());
}

TEST(VersionInfoReader, TruncatedResourceNeverReadsPastItsEnd) {
  const std::vector<unsigned char> info = OwnVersionInfo();
  ASSERT_FALSE(info.empty());
  for (std::size_t size = 0; size < 256 && size < info.size(); ++size) {
    // Each cut is a separate vector of exactly that size, starting with the empty one, so its
    // storage does not run on into the rest of the resource.
    std::vector<unsigned char> cut(info.begin(), info.begin() + static_cast<std::ptrdiff_t>(size));
    static_cast<void>(win32::ReadVersionStrings(cut));
  }
}

}  // namespace
