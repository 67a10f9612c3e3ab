#include "qt/overlay/frame_presenter.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "qt/overlay/device_pixels.h"
#include "qt/overlay/image_views.h"
#include "qt/services/shared_images.h"

namespace qt {
namespace {

// Rows per band of the region handed to the screen: fewer, larger rectangles copy faster than
// one per row.
constexpr int kPresentBandRows = 16;

}  // namespace

FramePresenter::FramePresenter(QWidget& window, const raster::FrameCompositor& frame,
                               toolkit::RepaintCycle& cycle)
    : window_(window), frame_(frame), cycle_(cycle) {}

void FramePresenter::Present(const raster::DirtyRows& changed) {
  if (!window_.isVisible() || changed.Empty()) return;
  const std::vector<core::Rect> bands = changed.Coarsened(kPresentBandRows);
  if (PutShared(bands)) return;
  const DevicePixels pixels(window_.devicePixelRatioF());
  std::vector<QRect> rects;
  rects.reserve(bands.size());
  for (const core::Rect& r : bands) {
    const core::Rect cover = pixels.LogicalCover(r);
    rects.emplace_back(cover.x, cover.y, cover.width, cover.height);
  }
  QRegion region;
  if (pixels.Ratio() == 1.0) {
    // The bands are y-x banded and apart at ratio 1, as setRects asks.
    region.setRects(rects.data(), static_cast<int>(rects.size()));
  } else {
    for (const QRect& r : rects) region += r;
  }
  cycle_.BeginPresent();
  window_.repaint(region);
  cycle_.EndPresent();
}

bool FramePresenter::PutShared(const std::vector<core::Rect>& bands) {
  // Qt would clear what it repaints of a window with alpha, copy the frame over it and put it
  // from its own buffer; from shared memory the server reads the frame itself.
  const qt::NativeWindow native = shared_.OpenWindow();
  const raster::Image& image = frame_.Frame();
  if (native == 0 || image.IsNull()) return false;
  std::vector<QRect> band_rects;
  band_rects.reserve(bands.size());
  for (const core::Rect& r : bands) band_rects.emplace_back(r.x, r.y, r.width, r.height);
  QRegion region;
  region.setRects(band_rects.data(), static_cast<int>(band_rects.size()));
  if (child_areas_) {
    for (const core::Rect& child : child_areas_()) {
      region -= QRect(child.x, child.y, child.width, child.height);
    }
  }
  std::vector<core::Rect> rects;
  rects.reserve(static_cast<std::size_t>(region.rectCount()));
  for (const QRect& r : region) rects.push_back({r.x(), r.y(), r.width(), r.height()});
  return shared_.images->Put(native, reinterpret_cast<const std::byte*>(image.Bits()),
                             image.Width(), image.Height(), rects, core::Point{});
}

void FramePresenter::Paint(const QRegion& region, QPaintDevice* store) {
  if (frame_.Frame().IsNull() || CopyToStore(region, store)) return;
  DrawWithPainter(region);
}

core::Rect FramePresenter::PaintedRect(const QRect& logical) const {
  return DevicePixels(window_.devicePixelRatioF())
      .PaintedRect({logical.x(), logical.y(), logical.width(), logical.height()});
}

bool FramePresenter::CopyToStore(const QRegion& region, QPaintDevice* store) {
  if (store == nullptr || store->devType() != QInternal::Image) return false;
  auto& image = static_cast<QImage&>(*store);
  if (image.format() != QImage::Format_ARGB32_Premultiplied &&
      image.format() != QImage::Format_RGB32) {
    return false;
  }
  // A window with an alpha channel takes whole rows: Qt has just cleared what it repaints there,
  // so every page is written anyway. In one without, the bounding shape hides key pixels, and
  // writing only the drawn ones keeps the rest of the buffer unwritten. (Qt keeps the buffer of a
  // window without alpha in a format with alpha too, so the format cannot tell them apart.)
  const bool alpha = window_.testAttribute(Qt::WA_TranslucentBackground);
  // The store's pixels, written in place.
  raster::Image target = RasterView(image);
  for (const QRect& rect : region) {
    if (alpha) {
      frame_.CopyPixels(target, PaintedRect(rect));
    } else {
      frame_.WriteDrawnPixels(target, PaintedRect(rect));
    }
  }
  return true;
}

void FramePresenter::DrawWithPainter(const QRegion& region) {
  const raster::Image& image = frame_.Frame();
  QPainter painter(&window_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const bool unscaled = window_.devicePixelRatioF() == 1.0;
  for (const QRect& rect : region) {
    const core::Rect source = core::Intersected(PaintedRect(rect), image.Bounds());
    if (core::IsEmpty(source)) continue;
    // A view of the frame's pixels, not a copy: drawImage with a source rectangle would copy
    // that part of the image first.
    const QImage part(reinterpret_cast<const uchar*>(image.Row(source.y) + source.x), source.width,
                      source.height, static_cast<qsizetype>(image.BytesPerLine()),
                      QImage::Format_ARGB32_Premultiplied);
    if (unscaled) {
      painter.drawImage(rect.topLeft(), part);
    } else {
      painter.drawImage(QRectF(rect), part);
    }
  }
}

}  // namespace qt
