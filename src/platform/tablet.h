#pragma once
// Which screen widths use a screen's tablet arrangement: exactly 768, 1024,
// 1536 or 2048 pixels; the main menu also counts 1668 and 2224. Every other
// width is a phone's. Plain C++, shared by layouts, controllers and the
// pure layout rules.

namespace facets {

constexpr bool isTabletWidth(int w) { return w == 768 || w == 1024 || w == 1536 || w == 2048; }
constexpr bool isMenuTabletWidth(int w) { return isTabletWidth(w) || w == 1668 || w == 2224; }

}  // namespace facets
