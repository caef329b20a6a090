// facets-make-lesson: draws the Window to the World lesson's pictures and
// makes its two clips (spoken by festival, encoded by ffmpeg).
//   facets-make-lesson LESSON_DIR [pictures|clips]
// writes LESSON_DIR/carousel_NN.png, mask.png, stamp_N_off.png,
// stamp_N_on.png, alert.png, the scenes (amira.png, ...) and the clips
// (intro_2.webm, school_things.webm).
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <stdexcept>

#include "clips.h"
#include "emoji_font.h"
#include "lesson_art.h"

namespace facets::content {
namespace {

// A failed write throws with the path and Qt's reason, which main prints before returning 1.
void writePng(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  // PNG loses nothing, so the highest setting costs only encoding time.
  writer.setCompression(100);
  if (!writer.write(image)) throw std::runtime_error(path.toStdString() + ": " + writer.errorString().toStdString());
}

// File names come from the loop index or from the scene's own name, so reordering the carousel
// entries renames their pictures.
void pictures(const QDir& dir, const EmojiFont& emoji) {
  // The index is padded to two digits and starts at zero: the first file is carousel_00.png, the
  // eleventh carousel_10.png.
  const auto& carousel = carouselPictures();
  for (std::size_t k = 0; k < carousel.size(); ++k)
    writePng(carouselPicture(carousel[k], emoji), dir.filePath(QStringLiteral("carousel_%1.png").arg(k, 2, 10, QLatin1Char('0'))));
  writePng(carouselMask(emoji), dir.filePath(QStringLiteral("mask.png")));
  // stamp() takes 0 to 3 while the files count from 1, so k = 0 gives stamp_1_off.png and
  // stamp_1_on.png.
  for (int k = 0; k < 4; ++k) {
    writePng(stamp(k, false, emoji), dir.filePath(QStringLiteral("stamp_%1_off.png").arg(k + 1)));
    writePng(stamp(k, true, emoji), dir.filePath(QStringLiteral("stamp_%1_on.png").arg(k + 1)));
  }
  writePng(alertOverlay(emoji), dir.filePath(QStringLiteral("alert.png")));
  for (const Scene& scene : lessonScenes())
    writePng(scenePicture(scene, 720, 480, emoji), dir.filePath(QString::fromLatin1(scene.name) + QStringLiteral(".png")));
}

void clips(const QDir& dir, const EmojiFont& emoji) {
  for (const Clip& clip : lessonClips()) {
    const QString path = dir.filePath(QString::fromLatin1(clip.name) + QStringLiteral(".webm"));
    // The clip has to be made before the next line asks for the file's size. That size is divided
    // as whole numbers, so 1999 bytes print as 1 kB.
    const double seconds = makeClip(clip, path, emoji);
    std::printf("%s: %.1f s, %lld kB\n", clip.name, seconds, QFileInfo(path).size() / 1000);
  }
}

}  // namespace
}  // namespace facets::content

int main(int argc, char** argv) {
  // Qt needs the application object before text can be painted, so it comes ahead of the emoji
  // font and all drawing. The arguments are taken from it because Qt removes its own options, such
  // as -platform, first.
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2 || args.size() > 3) {
    std::fprintf(stderr, "usage: facets-make-lesson LESSON_DIR [pictures|clips]\n");
    return 2;
  }
  // An empty word stands for no choice, and both steps below then run.
  const QString what = args.size() == 3 ? args[2] : QString();
  try {
    const QDir dir(args[1]);
    // Making "." creates the lesson folder itself with any missing parents, and succeeds when it
    // already exists.
    if (!dir.mkpath(QStringLiteral("."))) throw std::runtime_error("cannot make " + args[1].toStdString());
    const facets::content::EmojiFont emoji;
    if (what.isEmpty() || what == QLatin1String("pictures")) facets::content::pictures(dir, emoji);
    if (what.isEmpty() || what == QLatin1String("clips")) facets::content::clips(dir, emoji);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "facets-make-lesson: %s\n", e.what());
    return 1;
  }
  return 0;
}
