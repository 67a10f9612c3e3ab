#include "raster/dirty_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using raster::DirtyRows;

constexpr int kWidth = 200;

// The pixels of row 0 that the set holds.
std::vector<bool> PixelsOf(const DirtyRows& rows) {
  std::vector<bool> pixels(kWidth);
  for (const DirtyRows::Span& span : rows.Row(0)) {
    std::fill(pixels.begin() + span.x0, pixels.begin() + span.x1, true);
  }
  return pixels;
}

void ExpectSortedDisjointAndBounded(const DirtyRows& rows) {
  const auto spans = rows.Row(0);
  ASSERT_LE(spans.size(), static_cast<std::size_t>(DirtyRows::kSpansPerRow));
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_LT(spans[i].x0, spans[i].x1);
    if (i > 0) {
      EXPECT_LT(spans[i - 1].x1, spans[i].x0) << "spans must neither overlap nor touch";
    }
  }
}

// Runs that fall into at most kSpansPerRow separate groups, added in any order, covered, touching
// or overlapping, give exactly their union.
TEST(DirtyRowsTest, FewGroupsOfRunsAreKeptExactly) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 500; ++trial) {
    // Every run of group g covers pixel g * 50 + 20 and stays within [g * 50, g * 50 + 40), so
    // each group's union is one interval and no two groups touch.
    std::vector<std::pair<int, int>> runs;
    std::vector<bool> expected(kWidth);
    const int groups = 1 + static_cast<int>(random() % DirtyRows::kSpansPerRow);
    for (int run = 0; run < 12; ++run) {
      const int base = static_cast<int>(random() % static_cast<unsigned>(groups)) * 50;
      const int x0 = base + static_cast<int>(random() % 21);
      const int x1 = base + 21 + static_cast<int>(random() % 20);
      runs.emplace_back(x0, x1);
      std::fill(expected.begin() + x0, expected.begin() + x1, true);
    }
    DirtyRows rows(1);
    for (const auto& [x0, x1] : runs) rows.Add(0, x0, x1);
    ExpectSortedDisjointAndBounded(rows);
    EXPECT_EQ(PixelsOf(rows), expected) << "trial " << trial;
  }
}

// With more groups than spans, the set joins runs but still holds every pixel added and nothing
// outside the runs' overall extent.
TEST(DirtyRowsTest, ManyRunsAreJoinedIntoASupersetWithinTheirExtent) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 500; ++trial) {
    DirtyRows rows(1);
    std::vector<bool> added(kWidth);
    int left = kWidth;
    int right = 0;
    for (int run = 0; run < 20; ++run) {
      const int x0 = static_cast<int>(random() % (kWidth - 1));
      const int x1 = x0 + 1 + static_cast<int>(random() % 6);
      rows.Add(0, x0, std::min(x1, kWidth));
      std::fill(added.begin() + x0, added.begin() + std::min(x1, kWidth), true);
      left = std::min(left, x0);
      right = std::max(right, std::min(x1, kWidth));
    }
    ExpectSortedDisjointAndBounded(rows);
    const std::vector<bool> held = PixelsOf(rows);
    for (int x = 0; x < kWidth; ++x) {
      const auto at = static_cast<std::size_t>(x);
      if (added[at]) {
        EXPECT_TRUE(held[at]) << x;
      }
      if (x < left || x >= right) {
        EXPECT_FALSE(held[at]) << x;
      }
    }
  }
}

// Merging one set into another holds every pixel of both, stays within their joint extent, and
// is exact while the two together fall into at most kSpansPerRow separate groups.
TEST(DirtyRowsTest, AMergeHoldsBothSetsAndIsExactForFewGroups) {
  std::mt19937 random(13);
  for (int trial = 0; trial < 500; ++trial) {
    const bool few_groups = trial % 2 == 0;
    DirtyRows into(1);
    DirtyRows from(1);
    std::vector<bool> added(kWidth);
    int left = kWidth;
    int right = 0;
    for (int run = 0; run < 10; ++run) {
      int x0 = 0;
      int x1 = 0;
      if (few_groups) {
        // As above: group g's runs cover pixel g * 50 + 20 and stay within [g * 50, g * 50 + 40).
        const int base = static_cast<int>(random() % DirtyRows::kSpansPerRow) * 50;
        x0 = base + static_cast<int>(random() % 21);
        x1 = base + 21 + static_cast<int>(random() % 20);
      } else {
        x0 = static_cast<int>(random() % (kWidth - 1));
        x1 = std::min(x0 + 1 + static_cast<int>(random() % 6), kWidth);
      }
      (run % 2 == 0 ? into : from).Add(0, x0, x1);
      std::fill(added.begin() + x0, added.begin() + x1, true);
      left = std::min(left, x0);
      right = std::max(right, x1);
    }
    into.Merge(from);
    ExpectSortedDisjointAndBounded(into);
    const std::vector<bool> held = PixelsOf(into);
    if (few_groups) {
      EXPECT_EQ(held, added) << "trial " << trial;
      continue;
    }
    for (int x = 0; x < kWidth; ++x) {
      const auto at = static_cast<std::size_t>(x);
      if (added[at]) {
        EXPECT_TRUE(held[at]) << "trial " << trial << ", x " << x;
      }
      if (x < left || x >= right) {
        EXPECT_FALSE(held[at]) << "trial " << trial << ", x " << x;
      }
    }
  }
}

}  // namespace
