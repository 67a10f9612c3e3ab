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
  bool showLineAB = false;        // the line AB switch
  bool showCentroid = false;      // the centroid switch
  bool showIncentre = false;      // the incentre switch
  bool showCircumcentre = false;  // the circumcentre switch
  bool showOrthocentre = false;   // the orthocentre switch
  bool showExcentres = false;     // the excentres switch
  bool unfolded = false;          // the lower half of the panel is shown: centres are drawn
};

}  // namespace figure
