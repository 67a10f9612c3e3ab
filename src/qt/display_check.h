#pragma once

namespace qt {

// Makes sure the program can reach an X server before Qt starts: on a Wayland desktop it runs
// through XWayland (and says so once on standard error); without any X server it says so in one
// sentence and returns false. Also keeps Qt's high-DPI scaling off, so that every coordinate the
// overlay draws, shapes and measures is a device pixel.
[[nodiscard]] bool PrepareDisplay();

}  // namespace qt
