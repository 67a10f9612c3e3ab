#pragma once

#include <cstdint>

#include "tests/e2e/pixel_probe/image.h"

// The X display's root window, read and painted; both fail the program when the display cannot
// be reached.
namespace pixel_probe {

// The whole screen as it is now.
[[nodiscard]] Image GrabScreen();
// Gives the desktop (the root window) a solid 0xRRGGBB colour that outlives the program.
void FillRoot(std::uint32_t colour);

}  // namespace pixel_probe
