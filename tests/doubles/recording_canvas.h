/*
 * Turns drawing calls into an ordered list of text lines, so a test can compare a whole drawing
 * with expected strings. The overrides format their arguments, through Hex or Join where there are
 * values, and pass the line to Record, which appends it to calls_. Nothing is drawn or merged, so
 * repeated calls leave repeated lines.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "raster/canvas.h"

namespace raster {

// A canvas that records every call as one line of text, for tests that assert the exact drawing.
// Lines read "pen FF0000" (the colour as $BBGGRR hex), "brush 00FF00", "brushstyle clear",
// "move 1 2", "line 3 4", "arc 1 2 3 4 5 6 7 8", "ellipse 1 2 3 4", "fill 1 2 3 4".
class RecordingCanvas final : public Canvas {
 public:
  void SetPenColour(core::Colour colour) override { Record("pen " + Hex(colour)); }
  void SetBrushColour(core::Colour colour) override { Record("brush " + Hex(colour)); }
  void SetBrushStyle(BrushStyle style) override {
    Record(style == BrushStyle::Clear ? "brushstyle clear" : "brushstyle solid");
  }
  void MoveTo(std::int32_t x, std::int32_t y) override { Record(Join("move", {x, y})); }
  void LineTo(std::int32_t x, std::int32_t y) override { Record(Join("line", {x, y})); }
  void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
           std::int32_t y3, std::int32_t x4, std::int32_t y4) override {
    Record(Join("arc", {x1, y1, x2, y2, x3, y3, x4, y4}));
  }
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    Record(Join("ellipse", {x1, y1, x2, y2}));
  }
  void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom) override {
    Record(Join("fill", {left, top, right, bottom}));
  }

  // Refers to the live list, so later drawing or Clear changes what the caller sees; copy it to
  // keep a snapshot.
  [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  void Record(std::string call) { calls_.push_back(std::move(call)); }
  static std::string Hex(core::Colour colour) {
    char text[8];
    // The mask keeps the low 24 bits, so six digits and the terminator fit in text; 0xFF gives
    // "0000FF".
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
  }
  // Puts one space before each value, so Join("move", {1, -2}) gives "move 1 -2".
  static std::string Join(const char* verb, std::initializer_list<std::int64_t> values) {
    std::ostringstream out;
    out << verb;
    for (auto v : values) out << ' ' << v;
    return out.str();
  }

  std::vector<std::string> calls_;
};

}  // namespace raster
