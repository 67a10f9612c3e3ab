#pragma once

#include "core/colour.h"
#include "core/measures.h"

namespace figure {

// Everything one paint pass reads from the window, sampled by the caller just before the pass.
struct PaintInputs {
  core::Rect markerO{};           // marker of point O
  core::Rect markerA{};           // marker of point A
  core::Rect markerB{};           // marker of point B
  core::Colour LineColour = 0;    // legs and line AB that are neither horizontal nor vertical
  core::Colour AxisColour = 0;    // axis-parallel legs and line AB, the arc, every centre figure
  bool showLineAB = false;        // CheckBox2
  bool showCentroid = false;      // CheckBox4
  bool showIncentre = false;      // CheckBox3
  bool showCircumcentre = false;  // CheckBox5
  bool showOrthocentre = false;   // CheckBox6
  bool showExcentres = false;     // CheckBox7
  bool unfolded = false;          // the lower half of the panel is shown: centres are drawn
};

}  // namespace figure
