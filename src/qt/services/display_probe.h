#pragma once

namespace qt {

// Whether an X server answers at $DISPLAY: opens a connection and closes it again.
[[nodiscard]] bool XServerReachable();

}  // namespace qt
