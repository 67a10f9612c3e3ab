/*
 * Checks how an Image addresses its pixels and who frees them. An image can own memory through a
 * free callback, merely view memory held elsewhere, or allocate zeroed pixels itself. The tests
 * place images over vectors, so the layout can be inspected from outside, and count callback calls
 * to follow ownership through moves.
 */
#include "raster/image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using raster::Image;

struct Freed {
  int count = 0;
  std::uint32_t* bits = nullptr;
};

// Only records the call, since the vector still owns the memory. The context pointer is the one
// given to the Image constructor and must point to a Freed.
void CountFree(std::uint32_t* bits, void* context) {
  auto* freed = static_cast<Freed*>(context);
  ++freed->count;
  freed->bits = bits;
}

TEST(ImageTest, RowsLieBytesPerLineApartAndPixelsAreReadAndWrittenInPlace) {
  // Rows of 3 pixels with one pixel of padding each.
  std::vector<std::uint32_t> memory(4 * 2, 0xDEADBEEF);
  // A line is 16 bytes, four pixels, though only three are visible, so row 1 starts at element 4.
  Image image = Image::View(memory.data(), {3, 2}, 16);
  EXPECT_FALSE(image.IsNull());
  EXPECT_EQ(image.Width(), 3);
  EXPECT_EQ(image.Height(), 2);
  EXPECT_EQ(image.Dimensions(), (core::Size{3, 2}));
  EXPECT_EQ(image.Bounds(), (core::Rect{0, 0, 3, 2}));
  EXPECT_EQ(image.BytesPerLine(), 16);
  // Two lines of 16 bytes: the padding counts towards the size.
  EXPECT_EQ(image.SizeInBytes(), 32U);
  EXPECT_EQ(image.Bits(), memory.data());
  EXPECT_EQ(image.Row(1), memory.data() + 4);
  image.Fill(0xFF00FF00);
  image.Row(1)[2] = 0xFF0000FF;
  EXPECT_EQ(image.Pixel(0, 0), 0xFF00FF00U);
  EXPECT_EQ(image.Pixel(2, 1), 0xFF0000FFU);
  // Row 1, column 2 is element 4 + 2.
  EXPECT_EQ(memory[6], 0xFF0000FFU);
  EXPECT_EQ(memory[3], 0xDEADBEEFU) << "the padding is no pixel";
  EXPECT_EQ(memory[7], 0xDEADBEEFU);
}

TEST(ImageTest, AnOwnedImageFreesItsPixelsOnceWhenItGoesAndAMoveHandsThemOn) {
  std::vector<std::uint32_t> memory(6);
  // Declared outside the block so the count can be read after the images are gone.
  Freed freed;
  {
    Image first(memory.data(), {3, 2}, 12, CountFree, &freed);
    Image second = std::move(first);
    EXPECT_TRUE(first.IsNull());  // NOLINT(bugprone-use-after-move): a move leaves a null image
    EXPECT_EQ(first.Dimensions(), core::Size{});
    EXPECT_EQ(second.Bits(), memory.data());
    Image third;
    third = std::move(second);
    // Two moves have passed the pixels on, and neither may free them; that happens once, when
    // third goes out of scope.
    EXPECT_EQ(freed.count, 0);
    EXPECT_EQ(third.Width(), 3);
  }
  EXPECT_EQ(freed.count, 1);
  EXPECT_EQ(freed.bits, memory.data());

  // An image moved over one that owns pixels frees those first.
  std::vector<std::uint32_t> other(1);
  Freed freed_other;
  Image target(other.data(), {1, 1}, 4, CountFree, &freed_other);
  // The assignment must free the old pixels at once, as target keeps no other reference to them.
  target = Image::View(memory.data(), {3, 2}, 12);
  EXPECT_EQ(freed_other.count, 1);
  EXPECT_EQ(target.Bits(), memory.data());
}

TEST(ImageTest, AViewFreesNothingAndNullImagesHaveNoPixels) {
  std::vector<std::uint32_t> memory(4, 7);
  { const Image view = Image::View(memory.data(), {2, 2}, 8); }
  EXPECT_EQ(memory[0], 7U);

  const Image null;
  EXPECT_TRUE(null.IsNull());
  EXPECT_EQ(null.Bounds(), core::Rect{});
  Freed freed;
  // A null pointer wins over the size given with it.
  const Image none(nullptr, {5, 5}, 20, CountFree, &freed);
  EXPECT_TRUE(none.IsNull());
  EXPECT_EQ(none.Dimensions(), core::Size{}) << "without pixels there is no size";
}

TEST(ImageTest, AZeroedImageIsAllZeroWithRowsOfItsWidth) {
  const Image image = Image::Zeroed({37, 5});
  ASSERT_FALSE(image.IsNull());
  // Rows are packed: 37 pixels of 4 bytes make 148 with no padding.
  EXPECT_EQ(image.BytesPerLine(), 37 * 4);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 37; ++x) ASSERT_EQ(image.Pixel(x, y), 0U) << x << "," << y;
  }
  // A zero or negative side yields a null image and not an allocation.
  EXPECT_TRUE(Image::Zeroed({0, 5}).IsNull());
  EXPECT_TRUE(Image::Zeroed({5, -1}).IsNull());
}

}  // namespace
