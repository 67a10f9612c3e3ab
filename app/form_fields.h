#pragma once

#include <string>
#include <string_view>

#include "overlay/panel_fields.h"
#include "panel/panel_controls.h"
#include "toolkit/paint_box.h"

namespace app {

// The panel's edits and the markers' hints as the paint pass reads and writes them. Writing a
// coordinate field fires its change handler at once, as typing would.
class FormFields final : public overlay::PanelFields {
 public:
  FormFields(panel::PanelControls& controls, toolkit::PaintBox& p0, toolkit::PaintBox& p1,
             toolkit::PaintBox& p2)
      : controls_(controls), p0_(p0), p1_(p1), p2_(p2) {}

  [[nodiscard]] std::string Text(std::string_view field) const override;
  void SetText(std::string_view field, const std::string& text) override;
  void SetHint(std::string_view marker, const std::string& text) override;

 private:
  panel::PanelControls& controls_;
  toolkit::PaintBox& p0_;
  toolkit::PaintBox& p1_;
  toolkit::PaintBox& p2_;
};

}  // namespace app
