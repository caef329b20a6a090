// The lesson's two video clips: pictures that move, captions, and spoken
// English, encoded by ffmpeg as VP8 video and Vorbis sound in WebM.
#pragma once

#include <QString>
#include <vector>

#include "emoji_font.h"
#include "lesson_art.h"

namespace facets::content {

struct ClipScene {
  const char* say;      // spoken, and shown as the caption
  const char* top;      // sky colours
  const char* bottom;
  std::vector<Sprite> sprites;  // each glides in from the side it is nearest
};
struct Clip {
  const char* name;  // the file's base name
  std::vector<ClipScene> scenes;
};
const std::vector<Clip>& lessonClips();

inline constexpr int kClipWidth = 640;
inline constexpr int kClipHeight = 360;
inline constexpr int kClipFps = 24;
inline constexpr double kClipMinSeconds = 16.5;

// Speaks, draws and encodes `clip` into `path`; gives its length in seconds.
double makeClip(const Clip& clip, const QString& path, const EmojiFont& emoji);

}  // namespace facets::content
