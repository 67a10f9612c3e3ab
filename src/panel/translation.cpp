#include "panel/translation.h"

#include <algorithm>

#include "panel/accessible_names.h"
#include "toolkit/label.h"

namespace panel {
namespace {

constexpr std::array<std::string_view, 16> kCentrePrefixes = {
    "重心座標x",  "重心座標y",  "内心座標x",  "内心座標y",  "外心座標x",  "外心座標y",
    "垂心座標x",  "垂心座標y",  "傍心座標Ax", "傍心座標Ay", "傍心座標Bx", "傍心座標By",
    "傍心座標Cx", "傍心座標Cy", "傍心座標x",  "傍心座標y",
};

// The room a label has on its row: up to the next control to its right, or the panel's edge.
int LabelRoom(const ControlDesign& label) {
  constexpr int kGap = 2;
  int right = ContainerDesign().width - kGap;
  for (const ControlDesign& other : ContainerChildren()) {
    const bool same_row =
        other.top < label.top + label.height && label.top < other.top + other.height;
    if (&other != &label && same_row && other.left > label.left) {
      right = std::min(right, other.left - kGap);
    }
  }
  return right - label.left;
}

}  // namespace

void RetranslatePanel(const PanelControls& controls) {
  for (const PanelControl& control : controls.All()) {
    const ControlDesign& design = *control.design;
    switch (control.control->Kind()) {
      case toolkit::ComponentKind::Label: {
        auto& label = static_cast<toolkit::Label&>(*control.control);
        label.SetCaption(Translate("Panel", design.text));
        // A translated caption may use the room up to the next control on its row.
        const int width = i18n::CurrentLanguage() == core::Language::Japanese ? design.width : LabelRoom(design);
        label.SetBounds(controls.Scale().ScaledRect(design.left, design.top, width, design.height));
        break;
      }
      case toolkit::ComponentKind::CheckBox:
        static_cast<toolkit::CheckBox&>(*control.control)
            .SetCaption(Translate("Panel", design.text));
        break;
      case toolkit::ComponentKind::Edit:
        // A centre field shows its bare prefix until the lower half is first worked out.
        if (design.text != "0") {
          static_cast<toolkit::Edit&>(*control.control).SetText(Translate("Panel", design.text));
        }
        break;
      default:
        break;
    }
  }
  ApplyAccessibleTexts(controls);
}

CentrePrefixes::CentrePrefixes() : translated_(i18n::CurrentLanguage() != core::Language::Japanese) {
  for (std::size_t i = 0; i < kCentrePrefixes.size(); ++i) {
    prefixes_[i] = {kCentrePrefixes[i], Translate("Panel", kCentrePrefixes[i])};
  }
}

std::string CentrePrefixes::Shown(const std::string& text) const {
  if (!translated_) return text;
  for (const auto& [japanese, shown] : prefixes_) {
    if (std::string_view(text).substr(0, japanese.size()) == japanese) {
      return shown + text.substr(japanese.size());
    }
  }
  return text;
}

}  // namespace panel
