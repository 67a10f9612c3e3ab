#pragma once

#include "core/geometry.h"
#include "raster/image.h"

namespace qt {

class SharedImages;

// A frame of `size`, all key colour, in memory shared with the window system, which frees it when
// the image goes; a null image when the window system cannot share memory with the program.
// `images` must outlive the image.
[[nodiscard]] raster::Image SharedFrame(SharedImages& images, core::Size size);

}  // namespace qt
