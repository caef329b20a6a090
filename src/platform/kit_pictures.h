#pragma once
// The kit's shapes painted as pictures at the size they are shown, for a
// screen whose first frame must draw with the fewest pipelines (the boot
// screen: under software rendering each distinct material, blending or
// unbatched transform is compiled by LLVM before the first frame shows).
// Pictures of one scene graph atlas draw as one batch with one pipeline.
//
// Addresses "image://kit/<shape>/<colours>", colours as hex RGB or ARGB
// without '#', the size from the Image's sourceSize:
//   sky/<top>/<bottom>          a vertical gradient
//   cloud/<colour>              ScreenBase's cloud in its box
//   gem/<six petals>/<centre>   Logo's gem, in a box 1.2 times the gem's
//   dot/<colour>                a disc
//   word/<colour>/<text>        a line of the kit's bold font whose pixel
//                               size is the height asked, as wide and tall as
//                               a Text of it
#include <QImage>
#include <QSize>
#include <QString>

class QQuickImageProvider;

namespace facets::kit_pictures {

inline constexpr const char* kProviderId = "kit";

// The picture of `id` at `size` pixels; a null image for an unknown id.
QImage paint(const QString& id, QSize size);

// A provider for an engine (the engine owns it).
QQuickImageProvider* newProvider();

}  // namespace facets::kit_pictures
