#pragma once
// Which screens use a screen's tablet arrangement, in logical pixels (the
// window's size; on Android density-independent pixels): a width of exactly
// 768, 1024, 1536 or 2048 (the main menu also counts 1668 and 2224), or a
// tablet's shape: landscape, 16:10 or squarer and at least 800 high, as an
// Android tablet's 1280×800. Every other screen is a phone's. Plain C++,
// shared by layouts, controllers and the pure layout rules.

namespace facets {

constexpr bool isTabletWidth(int w) { return w == 768 || w == 1024 || w == 1536 || w == 2048; }
constexpr bool isMenuTabletWidth(int w) { return isTabletWidth(w) || w == 1668 || w == 2224; }
constexpr bool isTabletShape(int w, int h) { return h >= 800 && w >= h && w * 10 <= h * 16; }

constexpr bool isTabletScreen(int w, int h) { return isTabletWidth(w) || isTabletShape(w, h); }
constexpr bool isMenuTabletScreen(int w, int h) { return isMenuTabletWidth(w) || isTabletShape(w, h); }

}  // namespace facets
