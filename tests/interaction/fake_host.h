#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "interaction/host.h"
#include "interaction/interaction_state.h"
#include "tests/doubles/platform_doubles.h"

namespace interaction::testing {

// A window with the markers at their start positions, a client area 40 pixels below the screen's
// top (a taskbar above it) and 60 to the right, recording every change and repaint as a line:
// "P1.Left=410", "panel.Top=0", "repaint" (the overlay), "repaint P0", "fill P2 00FF00".
class FakeHost final : public Host {
 public:
  explicit FakeHost(const InteractionState& state) : state_(state) {}

  [[nodiscard]] core::MarkerRect MarkerBounds(MarkerId marker) const override {
    return markers[Index(marker)];
  }
  void SetMarkerLeft(MarkerId marker, std::int32_t left) override {
    markers[Index(marker)].Left = left;
    log.push_back(Name(marker) + ".Left=" + std::to_string(left));
  }
  void SetMarkerTop(MarkerId marker, std::int32_t top) override {
    markers[Index(marker)].Top = top;
    log.push_back(Name(marker) + ".Top=" + std::to_string(top));
  }

  [[nodiscard]] ControlBounds PanelBounds() const override { return panel; }
  void SetPanelLeft(std::int32_t left) override {
    panel.Left = left;
    log.push_back("panel.Left=" + std::to_string(left));
  }
  void SetPanelTop(std::int32_t top) override {
    panel.Top = top;
    log.push_back("panel.Top=" + std::to_string(top));
  }

  void RepaintOverlay() override {
    moving_at_repaint.push_back(state_.Moving);
    log.push_back("repaint");
  }
  void RepaintMarker(MarkerId marker) override { log.push_back("repaint " + Name(marker)); }
  void FillMarker(MarkerId marker, toolkit::Color color) override {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(color));
    log.push_back("fill " + Name(marker) + " " + hex);
  }

  [[nodiscard]] platform::ScreenPoint ClientOrigin() const override { return origin; }
  [[nodiscard]] std::int32_t ScreenWidth() const override { return screen_width; }
  [[nodiscard]] std::int32_t ScreenHeight() const override { return screen_height; }
  [[nodiscard]] const platform::KeyboardState& Keyboard() const override { return keys; }
  [[nodiscard]] const platform::CursorPosition& Cursor() const override { return cursor; }
  [[nodiscard]] const SenderIds& Senders() const override { return senders; }

  [[nodiscard]] MarkerPosition PositionOf(MarkerId marker) const {
    return {markers[Index(marker)].Left, markers[Index(marker)].Top};
  }
  [[nodiscard]] int OverlayRepaints() const {
    return static_cast<int>(std::count(log.begin(), log.end(), "repaint"));
  }
  // The window point of a marker's event point (x, y) mapped to the screen.
  [[nodiscard]] platform::ScreenPoint ScreenPointOn(MarkerId marker, std::int32_t x,
                                                    std::int32_t y) const {
    const core::MarkerRect& m = markers[Index(marker)];
    return {origin.x + m.Left + x, origin.y + m.Top + y};
  }

  static std::string Name(MarkerId marker) { return "P" + std::to_string(Index(marker)); }

  core::MarkerRect markers[3] = {{400, 199, 14, 14}, {400, 8, 14, 14}, {248, 199, 14, 14}};
  ControlBounds panel{600, 50, 200, 235};
  platform::ScreenPoint origin{60, 40};
  std::int32_t screen_width = 1920;
  std::int32_t screen_height = 1080;
  doubles::FakeKeyboardState keys;
  doubles::FakeCursorPosition cursor;
  SenderIds senders;
  std::vector<std::string> log;
  std::vector<bool> moving_at_repaint;

 private:
  static int Index(MarkerId marker) { return static_cast<int>(marker); }
  const InteractionState& state_;
};

}  // namespace interaction::testing
