/*
 * Renders the lesson's short clips from scene descriptions: spoken words, two sky colours and a
 * few emoji pictures. makeClip first builds the whole sound track, since the length of the speech
 * decides when each scene starts. It then draws frame after frame with drawFrame and pipes the raw
 * pixels to an ffmpeg process, which joins them with the track into one file. Failures are thrown
 * as std::runtime_error.
 */
#include "clips.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/pure/wav.h"
#include "speech.h"

namespace facets::content {
namespace {

// Qt silently substitutes another family when the wanted one is absent, so the resolved family is
// compared with the request and a mismatch throws. Font merging is off, so glyphs are not borrowed
// from other fonts.
QFont captionFont(int px) {
  QFont font(QStringLiteral("Comfortaa"));
  font.setWeight(QFont::Bold);
  font.setPixelSize(px);
  font.setStyleStrategy(QFont::NoFontMerging);
  if (QFontInfo(font).family() != font.family())
    throw std::runtime_error("the font \"Comfortaa\" is not installed (fonts-comfortaa)");
  return font;
}

// Cubic ease-out: fast at first, slowing into place. Halfway gives 1 - 0.5³ = 0.875; times outside
// 0 to 1 are clamped, so a sprite waits at its starting place and later rests at its end.
double ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

// A scene placed on the clip's time axis, in seconds. The pointer refers into the Clip given to
// makeClip, which must outlive the timeline.
struct Timed {
  const ClipScene* scene;
  double start, length;
};

// Paints one complete picture over whatever the frame held, back to front. glyphs must hold one
// image per sprite of the scene, in the same order. The painter ends on return, so the caller can
// then read the pixels.
void drawFrame(QImage& frame, const Timed& t, double now, const std::vector<QImage>& glyphs, const EmojiFont& emoji) {
  (void)emoji;
  const double local = now - t.start;
  const int w = frame.width(), h = frame.height();
  QPainter painter(&frame);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(QString::fromLatin1(t.scene->top)));
  sky.setColorAt(1, QColor(QString::fromLatin1(t.scene->bottom)));
  painter.fillRect(frame.rect(), sky);
  // Clouds drifting slowly across.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 170));
  for (int c = 0; c < 3; ++c) {
    // Driven by the clip's time and not the scene's, so clouds don't jump at a scene change. x
    // runs from -100 to w + 100 before wrapping; a cloud is 90 wide, so the wrap happens out of
    // sight.
    const double x = std::fmod(c * 260 + now * (14 + 6 * c), w + 200) - 100;
    const double y = 30 + c * 38;
    painter.drawEllipse(QRectF(x, y, 90, 34));
    painter.drawEllipse(QRectF(x + 24, y - 16, 50, 46));
  }
  painter.setBrush(QColor(0x7A, 0xCF, 0x6B));
  painter.drawEllipse(QRectF(-w * 0.3, h * 0.70, w * 1.6, h));
  const auto& sprites = t.scene->sprites;
  for (std::size_t k = 0; k < sprites.size(); ++k) {
    const Sprite& s = sprites[k];
    // Glide in from the nearer side, one after another, then bob.
    const double in = ease((local - 0.25 * double(k)) / 0.9);
    // Starting places lie 30% of the width outside the picture; a sprite at exactly 0.5 comes from
    // the right.
    const double from = s.x < 0.5 ? -0.3 : 1.3;
    const double x = (from + (s.x - from) * in) * w;
    const double y = s.y * h + std::sin(now * 3 + double(k)) * h * 0.015;
    // The factor swings between 0.8 and 1.0, so a sprite of size 0.30 pulses between 0.384 and
    // 0.48 of the frame's height.
    const double side = s.size * h * 1.6 * (0.9 + 0.1 * std::sin(now * 2.2 + double(k) * 0.7));
    const QImage& g = glyphs[k];
    const QSize size = g.size().scaled(QSize(int(side), int(side)), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(x - size.width() / 2.0, y - size.height() / 2.0, size.width(), size.height()), g);
  }
  // The caption: what is being said, on a white band.
  const QRectF band(w * 0.05, h * 0.80, w * 0.90, h * 0.16);
  painter.setBrush(QColor(255, 255, 255, 230));
  painter.drawRoundedRect(band, 18, 18);
  painter.setFont(captionFont(19));
  painter.setPen(QColor(0x2B, 0x2D, 0x42));
  painter.drawText(band.adjusted(14, 4, -14, -4), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(t.scene->say));
  // Fade in at the start of a scene.
  if (local < 0.25) painter.fillRect(frame.rect(), QColor(255, 255, 255, int(255 * (1 - local / 0.25))));
}

}  // namespace

// Built on the first call and kept until the program ends, so references to it stay valid. A
// scene's text is both spoken and shown as its caption, so it must fit the band. Sprite positions
// are fractions of the frame and mark the picture's centre.
const std::vector<Clip>& lessonClips() {
  static const std::vector<Clip> clips = {
      {"intro_2",
       {{"Hello! Welcome to Window to the World!", "#BDE7FF", "#FFF1C9",
         {{"🌍", 0.50, 0.40, 0.30}, {"👋", 0.20, 0.45, 0.14}, {"👋", 0.80, 0.45, 0.14}}},
        {"Children live in many places. Some live in big cities, some in small villages.", "#FFE8B8", "#FFD3A6",
         {{"🏙️", 0.22, 0.44, 0.22}, {"🏡", 0.52, 0.48, 0.18}, {"🛖", 0.80, 0.50, 0.16}}},
        {"Some children live in a camp, far from home. They go to school and play, like you!", "#E6F7D9", "#C8F0B0",
         {{"⛺", 0.20, 0.48, 0.20}, {"👧", 0.45, 0.52, 0.18}, {"👦", 0.62, 0.52, 0.18}, {"⚽", 0.82, 0.60, 0.10}}},
        {"Let's open the window and learn about their lives. Win four stamps!", "#D5F1FF", "#BDE7FF",
         {{"🪟", 0.30, 0.44, 0.24}, {"⭐", 0.62, 0.40, 0.12}, {"🏅", 0.80, 0.48, 0.16}}}}},
      {"school_things",
       {{"This is a school. Children come here every morning.", "#CFEFFF", "#9EDBFF",
         {{"🏫", 0.50, 0.42, 0.30}, {"🧒", 0.18, 0.56, 0.14}, {"👧", 0.82, 0.56, 0.14}}},
        {"In the school bag there are books, a notebook and a pencil.", "#FFF1C9", "#FFE8B8",
         {{"🎒", 0.22, 0.46, 0.22}, {"📚", 0.46, 0.46, 0.16}, {"📓", 0.64, 0.46, 0.14}, {"✏️", 0.82, 0.46, 0.14}}},
        {"We draw with crayons and paint with a paintbrush.", "#FFE3F1", "#FFD3E6",
         {{"🖍️", 0.24, 0.46, 0.16}, {"🖌️", 0.50, 0.46, 0.18}, {"🎨", 0.78, 0.46, 0.18}}},
        {"We measure with a ruler and count with an abacus.", "#E6F7D9", "#C8F0B0",
         {{"📏", 0.26, 0.46, 0.18}, {"📐", 0.50, 0.46, 0.16}, {"🧮", 0.76, 0.46, 0.18}}},
        {"Now find the school things! Tap them all.", "#D5F1FF", "#BDE7FF",
         {{"👆", 0.30, 0.46, 0.18}, {"✂️", 0.52, 0.46, 0.16}, {"🖊️", 0.74, 0.46, 0.16}}}}},
  };
  return clips;
}

// Writes the clip to path, replacing an existing file, and returns its length in seconds. The clip
// needs at least one scene. The temporary folder lives until the return, so the sound track is
// there for as long as ffmpeg reads it.
double makeClip(const Clip& clip, const QString& path, const EmojiFont& emoji) {
  QTemporaryDir dir;
  if (!dir.isValid()) throw std::runtime_error("no temporary folder for the clip");
  // The sound track: each scene's words, then a short pause.
  SoundClip track;
  track.sampleRate = speech::kSampleRate;
  std::vector<Timed> timeline;
  for (const ClipScene& scene : clip.scenes) {
    const SoundClip words = speech::say(scene.say);
    // The track's length so far is the scene's start, so this must come before the samples are
    // added. Words of 3 s give a scene of 0.35 + 3 + 0.7 = 4.05 s. They are inserted without
    // resampling, so they must already have the track's rate.
    const double start = double(track.samples.size()) / track.sampleRate;
    track.samples.insert(track.samples.end(), std::size_t(track.sampleRate * 0.35), 0.f);
    track.samples.insert(track.samples.end(), words.samples.begin(), words.samples.end());
    track.samples.insert(track.samples.end(), std::size_t(track.sampleRate * 0.7), 0.f);
    timeline.push_back({&scene, start, double(track.samples.size()) / track.sampleRate - start});
  }
  // A clip that is too short is filled up with silence, during which the last scene stays on
  // screen.
  const double total = std::max(kClipMinSeconds, double(track.samples.size()) / track.sampleRate);
  track.samples.resize(std::size_t(total * track.sampleRate), 0.f);
  timeline.back().length = total - timeline.back().start;
  const std::vector<std::uint8_t> wav = wavFileBytes(track);
  const QString audio = dir.filePath(QStringLiteral("track.wav"));
  // The file gets its final name only on commit(), which must therefore succeed before ffmpeg is
  // started.
  QSaveFile file(audio);
  if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(wav.data()), qint64(wav.size())) != qint64(wav.size()) || !file.commit())
    throw std::runtime_error("cannot write the sound track");

  QProcess ffmpeg;
  ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Input 0 is raw video from the pipe, so size, rate and pixel format must match the frames
  // written below: Format_ARGB32 lies in memory as B, G, R, A on little-endian machines. Input 1
  // is the sound track. A key frame comes at least every two seconds.
  ffmpeg.start(QStringLiteral("ffmpeg"),
               {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("bgra"),
                QStringLiteral("-s"), QStringLiteral("%1x%2").arg(kClipWidth).arg(kClipHeight), QStringLiteral("-r"),
                QString::number(kClipFps), QStringLiteral("-i"), QStringLiteral("-"), QStringLiteral("-i"), audio,
                QStringLiteral("-c:v"), QStringLiteral("libvpx"), QStringLiteral("-b:v"), QStringLiteral("700k"),
                QStringLiteral("-g"), QString::number(kClipFps * 2), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                QStringLiteral("-c:a"), QStringLiteral("libvorbis"), QStringLiteral("-q:a"), QStringLiteral("3"),
                QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-shortest"), path});
  if (!ffmpeg.waitForStarted()) throw std::runtime_error("ffmpeg is not installed");
  std::vector<QImage> glyphs;
  // Matches no scene index, so the first frame loads its glyphs.
  std::size_t shown = SIZE_MAX;
  // Rounded up so that the pictures cover the whole track; -shortest trims the surplus.
  const int frames = int(std::ceil(total * kClipFps));
  QImage frame(kClipWidth, kClipHeight, QImage::Format_ARGB32);
  for (int f = 0; f < frames; ++f) {
    const double now = double(f) / kClipFps;
    std::size_t k = 0;
    while (k + 1 < timeline.size() && now >= timeline[k + 1].start) ++k;
    // Glyphs are fetched once per scene, not once per frame.
    if (k != shown) {
      glyphs.clear();
      for (const Sprite& s : timeline[k].scene->sprites) glyphs.push_back(emoji.glyph(QString::fromUtf8(s.emoji)));
      shown = k;
    }
    drawFrame(frame, timeline[k], now, glyphs, emoji);
    // write() only queues the data, so the loop after it holds the queue to about 8 MiB when
    // ffmpeg encodes more slowly than frames are drawn.
    ffmpeg.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
    while (ffmpeg.bytesToWrite() > 8 * 1024 * 1024) ffmpeg.waitForBytesWritten(10000);
  }
  // Closing the pipe tells ffmpeg that the video has ended; without it ffmpeg could go on waiting
  // for frames. It then gets up to five minutes to finish.
  ffmpeg.closeWriteChannel();
  if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitCode() != 0) throw std::runtime_error("ffmpeg failed on " + path.toStdString());
  return total;
}

}  // namespace facets::content
