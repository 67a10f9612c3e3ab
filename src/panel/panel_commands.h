#pragma once

#include <string_view>

#include "panel/panel_scale.h"
#include "toolkit/bevel_panel.h"

// The fold button and the hover look of the panel's small buttons.
namespace panel {

// Heights in 96-dpi pixels, drawn at the panel's scale.
inline constexpr int kFoldedHeight = 235;
inline constexpr int kUnfoldedHeight = 560;
// The fold button's caption shows the fold state; it is never read back.
inline constexpr std::string_view kFoldedCaption = "▼";
inline constexpr std::string_view kUnfoldedCaption = "▲";

// Unfolds a folded panel (caption "▲", height 560) and folds an unfolded one (caption "▼", height
// 235), both heights at the panel's scale. The panel keeps its left, top and width. The caller
// repaints the overlay and refreshes the readouts.
void ToggleFold(toolkit::BevelPanel& panel1, toolkit::BevelPanel& panel4,
                const PanelScale& scale = {});

// The fold state that ToggleFold keeps with the fold button: false until it first unfolds the
// panel, whatever the caption says.
[[nodiscard]] bool IsUnfolded(const toolkit::BevelPanel& panel4);

// A small button shows a raised inner edge while the pointer is over it.
void SetHoverBevel(toolkit::BevelPanel& button, bool hovered);

}  // namespace panel
