#pragma once

#include "core/centres.h"
#include "figure/figure_measures.h"
#include "figure/paint_inputs.h"
#include "raster/canvas.h"

namespace figure {

// Crosses and circles that mark the triangle centres, in window client pixels, with the pen the
// caller has set. A cross is its vertical stroke then its horizontal stroke, 5 pixels each way.
// A figure with a pixel beyond the 32-bit range is left out whole and nothing is thrown.

// Centred on the centroid rounded to whole pixels; the arms are added to the whole pixel.
void DrawCentroidCross(raster::Canvas& canvas, const core::Centroid& centroid);

// Every point converted from its exact real coordinate (centre +- 5) on its own.
void DrawCentreCross(raster::Canvas& canvas, double x, double y);

// Ellipse box (x - radius, y - radius)-(x + radius, y + radius), each edge converted on its own.
void DrawCentreCircle(raster::Canvas& canvas, double x, double y, double radius);

// The figures of every centre whose switch is on, in the order the panel lists them, each group
// after setting the pen to AxisColour: a circle and then its centre's cross. Only the centroid's
// cross is drawn when the triangle test failed; a missing circle or centre is left out.
void DrawCentres(const PaintInputs& inputs, const CentreMeasures& centres, raster::Canvas& canvas);

}  // namespace figure
