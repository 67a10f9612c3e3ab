#pragma once

#include <QFont>

namespace qt {

// The panel's font: 11 pixels high, from the first installed font that has the Japanese glyphs of
// the captions (IPAGothic, then Noto Sans CJK JP), else the default sans-serif font.
[[nodiscard]] QFont PanelFont();

}  // namespace qt
