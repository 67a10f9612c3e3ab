/*
 * Checks that ExecutableVersionSource reads version information out of an executable: by default
 * the running program, otherwise the file at the given path. A missing file, or one without such
 * information, gives an empty optional.
 */
#include "qt/services/executable_version_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace qt {
namespace {

// This test program is built with the product's version information.
TEST(ExecutableVersionSourceTest, ReadsTheBuiltInVersionInformationBack) {
  const auto resource = ExecutableVersionSource().Read();
  ASSERT_TRUE(resource.has_value());
  EXPECT_EQ(resource->language, 0x0411);
  EXPECT_EQ(resource->code_page, 0x03A4);
  EXPECT_EQ(resource->file_version[0], 1);
  EXPECT_EQ(resource->file_version[1], 0);
  EXPECT_EQ(resource->file_version[2], 0);
  EXPECT_EQ(resource->file_version[3], 1);
  // The block's key is the language and code page from above as four hex digits each. The maps are
  // compared whole, so empty strings must be present too and no further key may appear.
  const std::map<std::string, std::map<std::string, std::string>> expected = {
      {"041103A4",
       {
           {"Comments", ""},
           {"CompanyName", ""},
           {"FileDescription", ""},
           {"FileVersion", "1.0.0.1"},
           {"InternalName", ""},
           {"LegalCopyright", ""},
           {"LegalTrademarks", ""},
           {"OriginalFilename", ""},
           {"ProductName", ""},
           {"ProductVersion", "1.0.0.0"},
       }},
  };
  EXPECT_EQ(resource->string_blocks, expected);
}

TEST(ExecutableVersionSourceTest, GivesNothingWithoutVersionInformation) {
  EXPECT_FALSE(ExecutableVersionSource(PLAIN_EXECUTABLE_PATH).Read().has_value());
  EXPECT_FALSE(ExecutableVersionSource("/nonexistent/vantor").Read().has_value());
}

TEST(ExecutableVersionSourceTest, ReadsTheFileAfreshAtEveryCall) {
  const std::string copy = testing::TempDir() + "vantor_version_copy";
  std::ifstream original("/proc/self/exe", std::ios::binary);
  // The temporary stream closes at the end of the statement, so the copy is complete before it is
  // read.
  std::ofstream(copy, std::ios::binary) << original.rdbuf();
  const ExecutableVersionSource source(copy);
  EXPECT_TRUE(source.Read().has_value());

  // The same source object is asked again after the file has changed, so an answer kept from the
  // first call would fail the test.
  std::ofstream(copy, std::ios::binary | std::ios::trunc) << "no longer an executable";
  EXPECT_FALSE(source.Read().has_value());
  std::remove(copy.c_str());
}

}  // namespace
}  // namespace qt
