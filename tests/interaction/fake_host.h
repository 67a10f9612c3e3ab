#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "interaction/host.h"
#include "interaction/interaction_state.h"
#include "tests/doubles/platform_doubles.h"
#include "tests/support/markers.h"

namespace interaction::testing {

// A window with the markers at their start positions, a client area 40 pixels below the screen's
// top (a taskbar above it) and 60 to the right, recording every change and repaint as a line:
// "A.x=410", "panel.y=0", "repaint" (the overlay), "repaint O", "fill B 00FF00". Readout
// refreshes are recorded on their own.
class FakeHost final : public Host {
 public:
  FakeHost() = default;

  [[nodiscard]] core::Rect MarkerBounds(core::MarkerId marker) const override {
    return markers[Index(marker)];
  }
  void SetMarkerLeft(core::MarkerId marker, std::int32_t left) override {
    markers[Index(marker)].x = left;
    log.push_back(Name(marker) + ".x=" + std::to_string(left));
  }
  void SetMarkerTop(core::MarkerId marker, std::int32_t top) override {
    markers[Index(marker)].y = top;
    log.push_back(Name(marker) + ".y=" + std::to_string(top));
  }

  [[nodiscard]] core::Rect PanelBounds() const override { return panel; }
  void SetPanelLeft(std::int32_t left) override {
    panel.x = left;
    log.push_back("panel.x=" + std::to_string(left));
  }
  void SetPanelTop(std::int32_t top) override {
    panel.y = top;
    log.push_back("panel.y=" + std::to_string(top));
  }

  void RepaintOverlay(std::optional<core::MarkerId> moved) override {
    log.push_back("repaint");
    last_moved = moved;
  }
  // Kept apart from the log: for each refresh, whether it covered the measure readouts, and how
  // many overlay repaints the log held when it came.
  void RefreshReadouts(ReadoutRefresh refresh) override {
    measures_at_refresh.push_back(refresh == ReadoutRefresh::CentresAndMeasures);
    repaints_before_refresh.push_back(OverlayRepaints());
  }
  void RepaintMarker(core::MarkerId marker) override { log.push_back("repaint " + Name(marker)); }
  void FillMarker(core::MarkerId marker, core::Colour colour) override {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(colour));
    log.push_back("fill " + Name(marker) + " " + hex);
  }

  [[nodiscard]] core::Point ClientOrigin() const override { return origin; }
  [[nodiscard]] std::int32_t ScreenWidth() const override { return screen_width; }
  [[nodiscard]] std::int32_t ScreenHeight() const override { return screen_height; }
  [[nodiscard]] const platform::KeyboardState& Keyboard() const override { return keys; }
  [[nodiscard]] const platform::CursorPosition& Cursor() const override { return cursor; }
  [[nodiscard]] const SenderIds& Senders() const override { return senders; }

  [[nodiscard]] core::Point PositionOf(core::MarkerId marker) const {
    return {markers[Index(marker)].x, markers[Index(marker)].y};
  }
  [[nodiscard]] int OverlayRepaints() const {
    return static_cast<int>(std::count(log.begin(), log.end(), "repaint"));
  }
  // The window point of a marker's event point (x, y) mapped to the screen.
  [[nodiscard]] core::Point ScreenPointOn(core::MarkerId marker, std::int32_t x,
                                          std::int32_t y) const {
    const core::Rect& m = markers[Index(marker)];
    return {origin.x + m.x + x, origin.y + m.y + y};
  }

  static std::string Name(core::MarkerId marker) { return "P" + std::to_string(Index(marker)); }

  core::Rect markers[3] = {test_support::kStartMarkers[0], test_support::kStartMarkers[1],
                           test_support::kStartMarkers[2]};
  core::Rect panel{600, 50, 200, 235};
  core::Point origin{60, 40};
  std::int32_t screen_width = 1920;
  std::int32_t screen_height = 1080;
  doubles::FakeKeyboardState keys;
  doubles::FakeCursorPosition cursor;
  SenderIds senders;
  std::vector<std::string> log;
  // The marker the last repaint was told had moved.
  std::optional<core::MarkerId> last_moved;
  std::vector<bool> measures_at_refresh;
  std::vector<int> repaints_before_refresh;

 private:
  static int Index(core::MarkerId marker) { return static_cast<int>(marker); }
};

}  // namespace interaction::testing
