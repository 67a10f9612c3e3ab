#pragma once

#include <QImage>
#include <cstdint>

#include "raster/image.h"

namespace qt {

// A read-only QImage over the pixels of `image`, without a copy, valid while `image` keeps them: a
// frame handed to QPainter or compared in a test. Modifying the QImage would copy it first.
[[nodiscard]] inline QImage ConstQImage(const raster::Image& image) {
  if (image.IsNull()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(image.Bits()), image.Width(), image.Height(),
                static_cast<qsizetype>(image.BytesPerLine()), QImage::Format_ARGB32_Premultiplied);
}

// A view of the pixels of `image`, a 32-bit QImage (Format_ARGB32_Premultiplied or
// Format_RGB32), which writes into them in place: valid while `image` keeps them.
[[nodiscard]] inline raster::Image RasterView(QImage& image) {
  if (image.isNull()) return raster::Image();
  return raster::Image::View(reinterpret_cast<std::uint32_t*>(image.bits()),
                             {image.width(), image.height()},
                             static_cast<std::ptrdiff_t>(image.bytesPerLine()));
}

}  // namespace qt
