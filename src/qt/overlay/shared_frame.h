#pragma once

#include <QImage>
#include <QSize>

namespace qt {
class SharedImages;
}  // namespace qt

namespace qt {

// A frame of `size`, all key colour, in memory shared with the window system, which frees it when
// the image goes; a null image when the window system cannot share memory with the program.
// `images` must outlive the image.
[[nodiscard]] QImage SharedFrame(qt::SharedImages& images, QSize size);

}  // namespace qt
