/*
 * Reads rectangles of the root window as rows of colours. The constructor checks the pixel format
 * and tries a one-pixel read, and records a refusal if either fails. Prefetch sends a request
 * ahead of time, and a Read of the same area then only has to collect the reply. At most one
 * prefetched request is pending, and its reply is either taken by Read or discarded.
 */
#include "qt/services/x11_screen_reader.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qt {
namespace {

// Whether the screen's depth is stored as 32 bits a pixel.
bool ThirtyTwoBitsPerPixel(const xcb_setup_t& setup, std::uint8_t depth) {
  for (auto formats = xcb_setup_pixmap_formats_iterator(&setup); formats.rem > 0;
       xcb_format_next(&formats)) {
    if (formats.data->depth == depth) return formats.data->bits_per_pixel == 32;
  }
  return false;
}

// An 0xRRGGBB pixel as the toolkit's $BBGGRR colour.
core::Colour FromRgb(std::uint32_t rgb) {
  // Swaps the outer bytes and keeps green: 0x112233 becomes 0x332211.
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

}  // namespace

X11ScreenReader::X11ScreenReader(xcb_connection_t& connection) : connection_(&connection) {
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
  if (screen == nullptr || (screen->root_depth != 24 && screen->root_depth != 32) ||
      !ThirtyTwoBitsPerPixel(*setup, screen->root_depth)) {
    // Returning here leaves root_ at 0, which makes Read fail and Prefetch send nothing.
    refusal_ = Refusal::ServerRefused;
    return;
  }
  root_ = screen->root;
  width_ = screen->width_in_pixels;
  height_ = screen->height_in_pixels;
  lsb_first_ = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  // A server that denies GetImage, such as one with a security policy, denies it from the start.
  std::vector<core::Colour> probe;
  if (!Read({0, 0, 1, 1}, probe)) refusal_ = Refusal::ServerRefused;
}

X11ScreenReader::~X11ScreenReader() {
  // The connection outlives this object and would otherwise keep the unclaimed reply.
  DiscardPrefetch();
}

core::Rect X11ScreenReader::OnScreen(const core::Rect& area) const {
  const std::int32_t left = std::clamp(area.x, 0, width_);
  const std::int32_t top = std::clamp(area.y, 0, height_);
  // Added in 64 bits so that a far-off area cannot overflow before the clamp. On a screen 1920
  // wide, x = -10 with width 100 gives 0 to 90; x = 2000 with width 50 gives 1920 to 1920, an
  // empty part.
  const std::int32_t right = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{area.x} + area.width, 0, width_));
  const std::int32_t bottom = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{area.y} + area.height, 0, height_));
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void X11ScreenReader::DiscardPrefetch() {
  if (!prefetching_) return;
  xcb_discard_reply(connection_, prefetch_sequence_);
  prefetching_ = false;
}

void X11ScreenReader::Prefetch(const core::Rect& area) {
  DiscardPrefetch();
  const core::Rect part = OnScreen(area);
  if (root_ == 0 || part.width <= 0 || part.height <= 0) return;
  prefetch_sequence_ =
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                    static_cast<std::int16_t>(part.x), static_cast<std::int16_t>(part.y),
                    static_cast<std::uint16_t>(part.width), static_cast<std::uint16_t>(part.height),
                    ~0u)
          .sequence;
  // xcb buffers requests; without the flush this one could sit unsent until Read waits for it.
  xcb_flush(connection_);
  // Kept as asked, not clipped, because Read compares it with its own unclipped area.
  prefetch_area_ = area;
  prefetching_ = true;
}

bool X11ScreenReader::Read(const core::Rect& area, std::vector<core::Colour>& colours) {
  if (root_ == 0 || area.width <= 0 || area.height <= 0) return false;
  // GetImage fails for any part off the root window: read the part on it, black around it.
  const core::Rect part = OnScreen(area);
  // Filled apart from `colours`, so that a failed request leaves the caller's pixels as they were.
  std::vector<core::Colour> result(static_cast<std::size_t>(area.width) * area.height, 0);
  if (part.width > 0 && part.height > 0) {
    xcb_get_image_cookie_t cookie{};
    if (prefetching_ && prefetch_area_ == area) {
      cookie.sequence = prefetch_sequence_;
      // A reply can be collected only once, so the next Read of this area sends a new request and
      // gets newer pixels.
      prefetching_ = false;
    } else {
      DiscardPrefetch();
      cookie = xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                             static_cast<std::int16_t>(part.x), static_cast<std::int16_t>(part.y),
                             static_cast<std::uint16_t>(part.width),
                             static_cast<std::uint16_t>(part.height), ~0u);
    }
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, cookie, &error);
    if (reply == nullptr) {
      // The error is null when the connection itself broke, which free accepts.
      std::free(error);
      return false;
    }
    const std::uint8_t* data = xcb_get_image_data(reply);
    for (std::int32_t y = 0; y < part.height; ++y) {
      // Rows of 32-bit pixels already end on a 32-bit boundary, so there is no padding between
      // them.
      const std::uint8_t* p = data + static_cast<std::size_t>(y) * part.width * 4;
      // Skips the black margin above and to the left: for an area at (-2, -1) that is 5 wide, the
      // first pixel read lands at 1 * 5 + 2 = 7.
      core::Colour* out =
          &result[static_cast<std::size_t>(part.y + y - area.y) * area.width + (part.x - area.x)];
      for (std::int32_t x = 0; x < part.width; ++x, p += 4) {
        // Assembled byte by byte in the server's order, whatever the order of this machine; the
        // fourth byte is ignored. With the least significant byte first, 33 22 11 00 gives
        // 0x112233.
        const std::uint32_t rgb =
            lsb_first_ ? std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16
                       : std::uint32_t{p[3]} | std::uint32_t{p[2]} << 8 | std::uint32_t{p[1]} << 16;
        out[x] = FromRgb(rgb);
      }
    }
    std::free(reply);
  }
  colours = std::move(result);
  return true;
}

}  // namespace qt
