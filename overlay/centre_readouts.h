#pragma once

#include <array>
#include <string_view>

#include "overlay/panel_fields.h"

namespace overlay {

// The two panel fields of one centre and the fixed prefix each shows before its coordinate.
struct CentreFields {
  std::string_view xField;
  std::string_view xPrefix;
  std::string_view yField;
  std::string_view yPrefix;
};

inline constexpr CentreFields kCentroidFields{"Edit13", "重心座標x", "Edit14", "重心座標y"};
inline constexpr CentreFields kIncentreFields{"Edit11", "内心座標x", "Edit12", "内心座標y"};
inline constexpr CentreFields kCircumcentreFields{"Edit15", "外心座標x", "Edit16", "外心座標y"};
inline constexpr CentreFields kOrthocentreFields{"Edit18", "垂心座標x", "Edit17", "垂心座標y"};
// Lettered A, B, C: the excentres opposite O, A and B.
inline constexpr std::array<CentreFields, 3> kExcentreFields{{
    {"Edit19", "傍心座標Ax", "Edit20", "傍心座標Ay"},
    {"Edit21", "傍心座標Bx", "Edit22", "傍心座標By"},
    {"Edit23", "傍心座標Cx", "Edit24", "傍心座標Cy"},
}};

// X field then Y field: the prefix followed by the coordinate's RealToText.
void WriteCentreReadouts(PanelFields& fields, const CentreFields& centre, double x, double y);

// X field then Y field: the prefix alone, for a centre that could not be formed, so that no value
// of an earlier triangle stays on show.
void WriteAbsentCentreReadouts(PanelFields& fields, const CentreFields& centre);

}  // namespace overlay
