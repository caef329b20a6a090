#pragma once
// Settings of the drawing stack that are read from the environment once, so
// they are set before the application object starts the window system.

namespace facets {

// With Mesa's software rasteriser (llvmpipe), each new shader variant is
// compiled by LLVM when it is first drawn; its IR optimisation passes take
// about half of that time, and the machine code still goes through LLVM's
// optimising back end. The first frame of a 3D page compiles a dozen such
// variants, so this skips those passes unless GALLIVM_PERF is set already.
// Other drivers ignore it.
void setDrawingDefaults();

}  // namespace facets
