/*
 * Shows a unit beside the three distance rows and in the accessible descriptions of their fields.
 * The constructor makes one caption per row and keeps pointers to them, and each Show lays out
 * every row anew. The horizontal layout starts from the design constants while the vertical one is
 * read from the full field, so repeated calls do not narrow the field further.
 */
#include "units/distance_unit_view.h"

#include <algorithm>

#include "i18n/translate.h"

namespace units {
namespace {

struct DistanceRow {
  core::Readout whole;
  core::Readout full;
};

// The order fixes the row numbers: entry i belongs to captions_[i], so it must match the indices
// that Caption takes.
constexpr std::array<DistanceRow, 3> kRows = {{
    {core::Readout::WholeDistanceOA, core::Readout::DistanceOA},
    {core::Readout::WholeDistanceOB, core::Readout::DistanceOB},
    {core::Readout::WholeDistanceAB, core::Readout::DistanceAB},
}};

// The full fields' designed left edge and width; the caption takes its room from their right.
constexpr int kFullLeft = 88;
constexpr int kFullWidth = 84;
constexpr int kGap = 2;
// The widest caption, so that a long unit name leaves the field most of its width.
constexpr int kMaxCaptionWidth = 40;

// "単位: mm" in the current language.
std::string Description(const std::string& unit) {
  if (unit.empty()) return {};
  std::string text = i18n::Translate("DistanceUnitView", "単位: %1");
  // A translation without the placeholder is used as it is, without the unit.
  if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, unit);
  return text;
}

}  // namespace

DistanceUnitView::DistanceUnitView(const panel::PanelControls& controls,
                                   panel::ControlFactory& factory)
    : controls_(controls) {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    captions_[i] =
        &factory.MakeReadoutCaption("DistanceUnit" + std::to_string(i), controls_.Container());
  }
}

void DistanceUnitView::Show(const std::string& unit) {
  unit_ = unit;
  const panel::PanelScale& scale = controls_.Scale();
  const std::string description = Description(unit);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    toolkit::Edit& full = controls_.Edit(kRows[i].full);
    toolkit::Label& caption = *captions_[i];
    const core::Rect now = full.Bounds();
    const core::Rect designed = scale.ScaledRect(kFullLeft, now.y, kFullWidth, 0);
    core::Rect field{designed.x, now.y, designed.width, now.height};
    if (unit.empty()) {
      caption.SetVisible(false);
    } else {
      const int width = std::min(caption.CaptionWidth(unit), scale.Length(kMaxCaptionWidth));
      // With a designed width of 84, a gap of 2 and a caption of 20, the field gets 62 and the
      // caption still ends at the designed right edge.
      field.width = designed.width - width - scale.Length(kGap);
      caption.SetCaption(unit);
      caption.SetBounds({field.x + field.width + scale.Length(kGap), field.y, width, field.height});
      caption.SetVisible(true);
    }
    full.SetBounds(field);
    full.SetAccessibleDescription(description);
    controls_.Edit(kRows[i].whole).SetAccessibleDescription(description);
  }
}

}  // namespace units
