#include "qt/services/zero_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace qt {
namespace {

// Eight pages of memory mapped for the test: private (as a large image of the program's own) or
// shared (as Qt's window buffer, shared with the X server).
class ZeroPagesTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    memory_ = static_cast<std::byte*>(
        mmap(nullptr, kPages * page_, PROT_READ | PROT_WRITE, GetParam() | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(memory_, MAP_FAILED);
  }
  void TearDown() override { munmap(memory_, kPages * page_); }

  std::vector<bool> Resident() const {
    std::vector<unsigned char> pages(kPages);
    EXPECT_EQ(mincore(memory_, kPages * page_, pages.data()), 0);
    std::vector<bool> resident;
    for (const unsigned char page : pages) resident.push_back((page & 1U) != 0);
    return resident;
  }
  std::byte* Page(std::size_t i) const { return memory_ + i * page_; }

  static constexpr std::size_t kPages = 8;
  const std::size_t page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::byte* memory_ = nullptr;
};

// Pages 0-2 written with zeros, page 3 with one byte set at its end, pages 4-5 with zeros, pages
// 6-7 never touched: the zero pages are given back and read as zeros, the written one keeps its
// byte, and the untouched ones are not brought in.
TEST_P(ZeroPagesTest, GivesBackOnlyResidentPagesOfZeros) {
  for (const std::size_t i : {0, 1, 2, 3, 4, 5}) std::memset(Page(i), 0, page_);
  Page(3)[page_ - 1] = std::byte{7};
  ASSERT_EQ(Resident(), (std::vector<bool>{true, true, true, true, true, true, false, false}));

  EXPECT_EQ(ReleaseZeroPages({memory_, kPages * page_}), 5U);
  EXPECT_EQ(Resident(), (std::vector<bool>{false, false, false, true, false, false, false, false}));
  EXPECT_EQ(Page(3)[page_ - 1], std::byte{7});
  EXPECT_EQ(Page(1)[10], std::byte{0});
}

// Only whole pages inside the span count: a span that starts and ends inside pages leaves them.
TEST_P(ZeroPagesTest, LeavesPagesTheSpanOnlyPartlyCovers) {
  for (std::size_t i = 0; i < 4; ++i) std::memset(Page(i), 0, page_);
  EXPECT_EQ(ReleaseZeroPages({Page(0) + 1, 3 * page_}), 2U);
  EXPECT_EQ(Resident(), (std::vector<bool>{true, false, false, true, false, false, false, false}));
  EXPECT_EQ(ReleaseZeroPages({Page(0) + 1, page_ - 2}), 0U);
}

INSTANTIATE_TEST_SUITE_P(PrivateAndShared, ZeroPagesTest, testing::Values(MAP_PRIVATE, MAP_SHARED),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == MAP_PRIVATE ? "Private" : "Shared";
                         });

}  // namespace
}  // namespace qt
