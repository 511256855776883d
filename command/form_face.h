// The form's face: its client area, which is also the surface the chart is drawn on, its caption
// and its font. Batch mode draws on a surface of the same face, and the report is headed by the
// caption, without either of them building the form.
#pragma once

#include <string>

inline constexpr int kFormClientWidth = 574;
inline constexpr int kFormClientHeight = 584;
inline const std::string kFormCaption = "温度成層型蓄熱槽の槽内温度分布と効率";
inline const std::string kFormFontFace = "ＭＳ Ｐゴシック";
inline constexpr int kFormFontPixelHeight = 12;
