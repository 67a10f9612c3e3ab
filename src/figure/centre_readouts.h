#pragma once

#include <array>
#include <string_view>

#include "figure/panel_fields.h"

namespace overlay {

// The two panel fields of one centre and the fixed prefix each shows before its coordinate.
struct CentreFields {
  Readout xField;
  std::string_view xPrefix;
  Readout yField;
  std::string_view yPrefix;
};

inline constexpr CentreFields kCentroidFields{Readout::CentroidX, "重心座標x", Readout::CentroidY,
                                              "重心座標y"};
inline constexpr CentreFields kIncentreFields{Readout::IncentreX, "内心座標x", Readout::IncentreY,
                                              "内心座標y"};
inline constexpr CentreFields kCircumcentreFields{Readout::CircumcentreX, "外心座標x",
                                                  Readout::CircumcentreY, "外心座標y"};
inline constexpr CentreFields kOrthocentreFields{Readout::OrthocentreX, "垂心座標x",
                                                 Readout::OrthocentreY, "垂心座標y"};
// Lettered A, B, C: the excentres opposite O, A and B.
inline constexpr std::array<CentreFields, 3> kExcentreFields{{
    {Readout::ExcentreAX, "傍心座標Ax", Readout::ExcentreAY, "傍心座標Ay"},
    {Readout::ExcentreBX, "傍心座標Bx", Readout::ExcentreBY, "傍心座標By"},
    {Readout::ExcentreCX, "傍心座標Cx", Readout::ExcentreCY, "傍心座標Cy"},
}};

// X field then Y field: the prefix followed by the coordinate's RealToText.
void WriteCentreReadouts(PanelFields& fields, const CentreFields& centre, double x, double y);

// X field then Y field: the prefix alone, for a centre that could not be formed, so that no value
// of an earlier triangle stays on show.
void WriteAbsentCentreReadouts(PanelFields& fields, const CentreFields& centre);

}  // namespace overlay
