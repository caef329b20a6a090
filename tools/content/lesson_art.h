// The lesson's pictures: the carousel's 23 pictures and their mask, the
// stamps, the alert overlay and the scenes of the quizzes and the story.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "emoji_font.h"

namespace facets::content {

struct CarouselPicture {
  const char* emoji;
  const char* word;
  bool right;  // a thing children use at school
};
// In template order: the right ones are 2, 5, 6, 7, 8, 10, 12, 13, 18, 19, 20.
const std::vector<CarouselPicture>& carouselPictures();

struct Sprite {  // an emoji placed on a scene, in fractions of its size
  const char* emoji;
  double x, y, size;
};
struct Scene {
  const char* name;
  const char* top;     // sky colours, "#RRGGBB"
  const char* bottom;
  const char* ground;  // "" for none
  std::vector<Sprite> sprites;
};
// The pictures of the two quizzes and the four story panels.
const std::vector<Scene>& lessonScenes();

inline constexpr int kCarouselSize = 320;
inline constexpr int kStampSize = 256;

QImage carouselPicture(const CarouselPicture& p, const EmojiFont& emoji);
// The mask over a picture picked right: a tick and a star on a soft veil.
QImage carouselMask(const EmojiFont& emoji);
// Stamp k (0-3): not won yet (grey, a question mark) or won (its colour and
// picture). No words: the app writes the part's name on its lower band.
QImage stamp(int k, bool won, const EmojiFont& emoji);
// The alert overlay: a red glow round the edge and a thinking face.
QImage alertOverlay(const EmojiFont& emoji);
// A scene: a sky, a hill and its emoji, `width` x `height`.
QImage scenePicture(const Scene& scene, int width, int height, const EmojiFont& emoji, double time = 0);

}  // namespace facets::content
