#pragma once

namespace units {

// The unit the distance readouts are shown in: screen pixels, millimetres or inches from the
// monitor's physical size, or a unit of the user's own at a calibrated scale.
enum class DistanceUnit { Pixels, Millimetres, Inches, Calibrated };

}  // namespace units
