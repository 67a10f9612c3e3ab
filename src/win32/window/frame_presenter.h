#pragma once

#include <windows.h>

#include <cstdint>

#include "core/geometry.h"
#include "raster/dirty_rows.h"
#include "raster/frame_compositor.h"
#include "raster/image.h"

namespace win32 {

// A frame of `size` whose pixels are one top-down 32-bit DIB section, all zero (key colour) as
// Windows gives it; the image deletes the section when it goes. A null image when the section
// cannot be made, and the compositor then keeps the frame in memory of its own.
[[nodiscard]] raster::Image DibSectionFrame(core::Size size);

// Puts the frame on the window. The frame stores key pixels as zero (core::kKeyPixel, which the
// portable paint pass and its run scanning rely on), but the layered window's colour key is
// fuchsia, and black must stay drawable. Each presented rectangle therefore goes through a small
// band buffer (a DIB section a few rows high, in a memory DC): the band is filled with fuchsia and
// only the drawn runs of the frame are copied over it, found four pixels at a time, then one
// BitBlt per rectangle puts it on the window DC. The frame itself is only ever read: writing the
// key into it would break the paint pass's invariant for as long as it stood, and would write
// (and so commit) every page of the frame the present covers, where a repaint writes only the
// pages that hold drawing.
class FramePresenter {
 public:
  // Rows of the band buffer; a presented area is cut into bands this high.
  static constexpr int kBandRows = 32;

  explicit FramePresenter(const raster::FrameCompositor& frame) : frame_(frame) {}
  ~FramePresenter();
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  // Puts what changed on `target`, the client area's DC.
  void Present(HDC target, const raster::DirtyRows& changed);
  // Puts `area` (frame pixels) on `target`.
  void PresentArea(HDC target, const core::Rect& area);

 private:
  bool EnsureBand(int width);
  // Fills the band's rows with `area`'s pixels, key pixels as fuchsia, at the band's left edge.
  void FillBand(const core::Rect& area);

  const raster::FrameCompositor& frame_;
  HDC band_dc_ = nullptr;
  HBITMAP band_ = nullptr;
  HGDIOBJ band_old_ = nullptr;
  std::uint32_t* band_bits_ = nullptr;
  int band_width_ = 0;
};

}  // namespace win32
