/*
 * Copies changed parts of a frame to a device context through a small off-screen band, so that the
 * frame itself need not be a GDI bitmap. Present splits the changed rows into rectangles,
 * PresentArea cuts each into strips of at most kBandRows rows, and FillBand prepares each strip
 * for BitBlt. The band is kept between calls and replaced only when a wider one is needed.
 * DibSectionFrame separately makes images whose pixels live in a DIB section.
 */
#include "win32/window/frame_presenter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "raster/key_runs.h"

namespace win32 {
namespace {

// The colour key of the overlay, RGB(255, 0, 255), as a pixel of a 32-bit DIB.
constexpr std::uint32_t kFuchsiaPixel = 0x00FF00FFu;

// The pixels at `bits` belong to the bitmap and go when it is deleted.
HBITMAP MakeDibSection(int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // Negative: top-down, the first row at the top, as raster::Image lays its rows out.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

void DeleteSection(std::uint32_t* /*bits*/, void* section) {
  DeleteObject(static_cast<HBITMAP>(section));
}

}  // namespace

raster::Image DibSectionFrame(core::Size size) {
  if (size.width <= 0 || size.height <= 0) return {};
  void* bits = nullptr;
  HBITMAP section = MakeDibSection(size.width, size.height, &bits);
  if (section == nullptr || bits == nullptr) {
    if (section != nullptr) DeleteObject(section);
    return {};
  }
  // The image takes over the section and releases it through DeleteSection. Rows of 32-bit pixels
  // need no padding, so the stride is width * 4.
  return raster::Image(static_cast<std::uint32_t*>(bits), size,
                       static_cast<std::ptrdiff_t>(size.width) * 4, DeleteSection, section);
}

FramePresenter::~FramePresenter() {
  if (band_dc_ != nullptr) {
    // A bitmap cannot be deleted while selected into a device context, so the original one goes
    // back first.
    SelectObject(band_dc_, band_old_);
    DeleteDC(band_dc_);
  }
  if (band_ != nullptr) DeleteObject(band_);
}

bool FramePresenter::EnsureBand(int width) {
  if (band_ != nullptr && band_width_ >= width) return true;
  if (band_dc_ == nullptr) band_dc_ = CreateCompatibleDC(nullptr);
  if (band_dc_ == nullptr) return false;
  void* bits = nullptr;
  // Made before the old band is given up, so a failure leaves that one usable.
  HBITMAP band = MakeDibSection(width, kBandRows, &bits);
  if (band == nullptr) return false;
  HGDIOBJ previous = SelectObject(band_dc_, band);
  if (band_ != nullptr) {
    DeleteObject(band_);
  } else {
    // Only the first swap yields the context's original bitmap; later ones yield the previous
    // band, deleted above.
    band_old_ = previous;
  }
  band_ = band;
  band_bits_ = static_cast<std::uint32_t*>(bits);
  band_width_ = width;
  return true;
}

void FramePresenter::FillBand(const core::Rect& area) {
  const raster::Image& frame = frame_.Frame();
  const int end = area.x + area.width;
  for (int row = 0; row < area.height; ++row) {
    const std::uint32_t* source = frame.Row(area.y + row);
    // Shifted left by area.x so that one x serves both rows: with area.x = 100, target + 100 is
    // the band's first pixel. Rows step by band_width_, as the band may be wider than the area.
    std::uint32_t* target = band_bits_ + static_cast<std::ptrdiff_t>(row) * band_width_ - area.x;
    // Clears what the previous strip left; the loop below then copies only the runs between key
    // pixels.
    std::fill(target + area.x, target + end, kFuchsiaPixel);
    for (int x = raster::key_runs::SkipKey(source, area.x, end); x < end;) {
      const int run_end = raster::key_runs::SkipNonKey(source, x, end);
      std::memcpy(target + x, source + x, static_cast<std::size_t>(run_end - x) * 4);
      x = raster::key_runs::SkipKey(source, run_end, end);
    }
  }
}

void FramePresenter::PresentArea(HDC target, const core::Rect& area) {
  const core::Rect clipped = core::Intersected(area, frame_.Bounds());
  if (core::IsEmpty(clipped) || !EnsureBand(clipped.width)) return;
  // If kBandRows were 32, an area of 70 rows would go out in strips of 32, 32 and 6.
  for (int top = clipped.y; top < clipped.y + clipped.height; top += kBandRows) {
    const int rows = std::min(kBandRows, clipped.y + clipped.height - top);
    // GDI may still read the band for the previous BitBlt.
    GdiFlush();
    FillBand({clipped.x, top, clipped.width, rows});
    BitBlt(target, clipped.x, top, clipped.width, rows, band_dc_, 0, 0, SRCCOPY);
  }
}

void FramePresenter::Present(HDC target, const raster::DirtyRows& changed) {
  if (changed.Empty() || frame_.Frame().IsNull()) return;
  for (const core::Rect& rect : changed.Coarsened(kBandRows)) PresentArea(target, rect);
  // Carries out the batched drawing, the last strip included, before returning.
  GdiFlush();
}

}  // namespace win32
