/*
 * Copies the root window's rows once at construction, then compares rows read later with that
 * copy, which is never refreshed. Both passes send their row requests before reading a reply, so
 * the waits overlap. Changed clips the area, picks rows by phase and lets SameColours judge each
 * one.
 */
#include "screen_samples.h"

#include <fcntl.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace probe {
namespace {

// Only sends the request; the caller must collect or discard the reply for every cookie.
xcb_get_image_cookie_t RequestRow(xcb_connection_t* connection, xcb_window_t root, int x, int y,
                                  int width) {
  return xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(x),
                       static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width), 1, ~0U);
}

// The colour bits of the root window's visual; other bits of a stored pixel are never shown.
std::uint32_t ColourBits(const xcb_screen_t& screen) {
  for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem > 0;
       xcb_depth_next(&depths)) {
    for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
         xcb_visualtype_next(&visuals)) {
      if (visuals.data->visual_id == screen.root_visual) {
        return visuals.data->red_mask | visuals.data->green_mask | visuals.data->blue_mask;
      }
    }
  }
  return ~0U;
}

}  // namespace

bool ScreenSamples::SameColours(const std::uint8_t* now, const std::uint8_t* before,
                                std::size_t length) const {
  if (!compare_words_) return std::memcmp(now, before, length) == 0;
  // With colour bits 0x00FFFFFF, 0xFF102030 and 0x00102030 differ only in 0xFF000000, which the
  // mask removes, so they count as equal.
  for (std::size_t i = 0; i + 4 <= length; i += 4) {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::memcpy(&a, now + i, 4);
    std::memcpy(&b, before + i, 4);
    if (((a ^ b) & colour_bits_) != 0) return false;
  }
  return true;
}

// A step of at least 1 keeps the modulo operations in Changed from dividing by zero.
ScreenSamples::ScreenSamples(int row_step) : row_step_(std::max(1, row_step)) {
  int screen_number = 0;
  connection_ = xcb_connect(nullptr, &screen_number);
  // XCB requires a disconnect even after a failed connect. Width and height stay 0, so Changed
  // then returns false before it uses the null connection.
  if (xcb_connection_has_error(connection_) != 0) {
    xcb_disconnect(connection_);
    connection_ = nullptr;
    return;
  }
  // The started program must not inherit this connection.
  fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screen_number && screens.rem > 0; ++i) xcb_screen_next(&screens);
  root_ = screens.data->root;
  width_ = screens.data->width_in_pixels;
  height_ = screens.data->height_in_pixels;
  colour_bits_ = ColourBits(*screens.data);
  const bool host_lsb_first = std::endian::native == std::endian::little;
  const bool server_lsb_first =
      xcb_get_setup(connection_)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;

  std::vector<xcb_get_image_cookie_t> requests;
  for (int y = 0; y < height_; ++y)
    requests.push_back(RequestRow(connection_, root_, 0, y, width_));
  rows_.resize(requests.size());
  for (std::size_t y = 0; y < requests.size(); ++y) {
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, requests[y], nullptr);
    // A row without a reply stays empty, and the length test in Changed then counts it as
    // unchanged.
    if (reply == nullptr) continue;
    const std::uint8_t* data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    bytes_per_pixel_ = length / width_;
    rows_[y].assign(data, data + length);
    std::free(reply);
  }
  // The visual's masks apply to a pixel as an integer, so words can be masked only if copying
  // their bytes yields the server's value.
  compare_words_ = bytes_per_pixel_ == 4 && host_lsb_first == server_lsb_first;
}

ScreenSamples::~ScreenSamples() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
}

bool ScreenSamples::Changed(Rect area) {
  const int left = std::max(0, area.x);
  const int right = std::min(width_, area.x + area.width);
  const int top = std::max(0, area.y);
  const int bottom = std::min(height_, area.y + area.height);
  if (left >= right || top >= bottom) return false;

  std::vector<std::pair<int, xcb_get_image_cookie_t>> requests;
  // Each check takes the rows after the last check's, so that a few checks cover every row.
  phase_ = (phase_ + 1) % row_step_;
  // First row at or below top with y % row_step_ == phase_. With step 4, top 10 and phase 1, (1 -
  // 2 + 4) % 4 = 3 gives row 13; adding the step avoids a negative remainder. An area ending
  // before that row sends no request and reports no change.
  const int first = top + (phase_ - top % row_step_ + row_step_) % row_step_;
  for (int y = first; y < bottom; y += row_step_) {
    requests.emplace_back(y, RequestRow(connection_, root_, left, y, right - left));
  }
  bool changed = false;
  for (const auto& [y, cookie] : requests) {
    // One difference settles the answer, so the remaining replies are dropped unread instead of
    // piling up in the connection.
    if (changed) {
      xcb_discard_reply(connection_, cookie.sequence);
      continue;
    }
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, cookie, nullptr);
    if (reply == nullptr) continue;
    const std::vector<std::uint8_t>& before = rows_[static_cast<std::size_t>(y)];
    const auto length = static_cast<std::size_t>(xcb_get_image_data_length(reply));
    // Stored rows start at x = 0, while the reply starts at left.
    const auto offset = static_cast<std::size_t>(left * bytes_per_pixel_);
    changed = offset + length <= before.size() &&
              !SameColours(xcb_get_image_data(reply), before.data() + offset, length);
    std::free(reply);
  }
  return changed;
}

}  // namespace probe
