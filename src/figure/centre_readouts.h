#pragma once

#include <array>
#include <string_view>

#include "figure/figure_measures.h"
#include "figure/panel_fields.h"

namespace figure {

// The two panel fields of one centre and the fixed prefix each shows before its coordinate.
struct CentreFields {
  core::Readout xField;
  std::string_view xPrefix;
  core::Readout yField;
  std::string_view yPrefix;
};

inline constexpr CentreFields kCentroidFields{core::Readout::CentroidX, "重心座標x",
                                              core::Readout::CentroidY, "重心座標y"};
inline constexpr CentreFields kIncentreFields{core::Readout::IncentreX, "内心座標x",
                                              core::Readout::IncentreY, "内心座標y"};
inline constexpr CentreFields kCircumcentreFields{core::Readout::CircumcentreX, "外心座標x",
                                                  core::Readout::CircumcentreY, "外心座標y"};
inline constexpr CentreFields kOrthocentreFields{core::Readout::OrthocentreX, "垂心座標x",
                                                 core::Readout::OrthocentreY, "垂心座標y"};
// Lettered A, B, C: the excentres opposite O, A and B.
inline constexpr std::array<CentreFields, 3> kExcentreFields{{
    {core::Readout::ExcentreAX, "傍心座標Ax", core::Readout::ExcentreAY, "傍心座標Ay"},
    {core::Readout::ExcentreBX, "傍心座標Bx", core::Readout::ExcentreBY, "傍心座標By"},
    {core::Readout::ExcentreCX, "傍心座標Cx", core::Readout::ExcentreCY, "傍心座標Cy"},
}};

// X field then Y field: the prefix followed by the coordinate's RealToText.
void WriteCentreFields(PanelFields& fields, const CentreFields& centre, double x, double y);

// X field then Y field: the prefix alone, for a centre that could not be formed, so that no value
// of an earlier triangle stays on show.
void WriteAbsentCentreFields(PanelFields& fields, const CentreFields& centre);

// Every centre's fields in the order the panel lists them. Only the centroid is written when the
// triangle test failed; the other centre fields then keep their texts.
void WriteCentreReadouts(const CentreMeasures& centres, PanelFields& fields);

}  // namespace figure
