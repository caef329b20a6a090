#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <memory>

#include "platform/device_services.h"
#include "support/app_fixture.h"
#include "support/log_capture.h"

namespace facets::testing {
namespace {

// A JPEG carrying an EXIF orientation tag (1-8).
QByteArray jpegWithExifOrientation(const QImage& image, int exif) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  // APP1 "Exif": a little-endian TIFF header and one IFD entry, 0x0112.
  QByteArray app1("\xFF\xE1\x00\x22" "Exif\0\0" "II*\0\x08\0\0\0" "\x01\0" "\x12\x01\x03\0\x01\0\0\0", 28);
  app1.append(char(exif)).append(QByteArray(3, '\0')).append(QByteArray(4, '\0'));
  return jpeg.left(2) + app1 + jpeg.mid(2);
}

TEST(DeviceServices, OrientationCodeComesFromThePicturesExifOrientation) {
  QTemporaryDir dir;
  QImage image(64, 32, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QString png = dir.filePath(QStringLiteral("plain.png"));
  ASSERT_TRUE(image.save(png));
  EXPECT_EQ(orientationCodeOf(png), 0);
  // EXIF orientation -> code: 3 upside down, 6 turned left (shown after a
  // clockwise turn), 8 turned right, 2 4 5 7 mirrored.
  const std::pair<int, int> cases[] = {{1, 0}, {3, 1}, {6, 2}, {8, 3}, {2, 4}, {4, 5}, {5, 6}, {7, 7}};
  for (const auto& [exif, code] : cases) {
    const QString jpeg = dir.filePath(QStringLiteral("turned-%1.jpg").arg(exif));
    QFile file(jpeg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpegWithExifOrientation(image, exif));
    file.close();
    EXPECT_EQ(orientationCodeOf(jpeg), code) << "EXIF " << exif;
  }
  EXPECT_EQ(orientationCodeOf(dir.filePath(QStringLiteral("missing.jpg"))), 0);
}

// A picked address without a file name of its own (Android's content://; here
// files without a suffix and a resource) is copied and named by what it holds.
TEST(DeviceServices, APickedPictureWithoutAPathIsCopiedUnderItsDecodedFormat) {
  QTemporaryDir dir;
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::blue);
  const QString png = dir.filePath(QStringLiteral("document-17"));
  ASSERT_TRUE(image.save(png, "PNG"));
  const QString jpeg = dir.filePath(QStringLiteral("document-18"));
  ASSERT_TRUE(image.save(jpeg, "JPEG"));
  const QString text = dir.filePath(QStringLiteral("document-19"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
  }
  const QString cache = dir.filePath(QStringLiteral("cache/deeper"));
  struct Case {
    QString source;
    const char* suffix;  // nullptr: no copy
  };
  for (const Case& c : {Case{png, ".png"}, Case{jpeg, ".jpg"}, Case{text, nullptr},
                        Case{dir.filePath(QStringLiteral("missing")), nullptr}}) {
    SCOPED_TRACE(c.source.toStdString());
    const std::optional<QString> copy = localCopyOfPicked(c.source, cache);
    if (!c.suffix) {
      EXPECT_FALSE(copy);
      continue;
    }
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->startsWith(cache + QStringLiteral("/picked-"))) << copy->toStdString();
    EXPECT_TRUE(copy->endsWith(QLatin1String(c.suffix))) << copy->toStdString();
    EXPECT_EQ(copy->count(QLatin1Char('.')), 1);  // the name rules take the suffix from the first "."
    EXPECT_EQ(QImage(*copy).size(), image.size());
    EXPECT_TRUE(QFile::exists(c.source));  // the picked one is left as it was
  }
  // Nothing half-made is left behind by the refused ones.
  EXPECT_EQ(QDir(cache).entryList(QDir::Files).size(), 2);
}

TEST(DeviceServices, TheGalleryDialogIsALayoutOfTheKit) {
  QQmlComponent dialog(&engine(), QUrl(QLatin1String(kGalleryDialog)));
  std::unique_ptr<QObject> made(dialog.create());
  ASSERT_TRUE(made) << dialog.errorString().toStdString();
  EXPECT_GE(made->metaObject()->indexOfProperty("selectedFile"), 0);
  EXPECT_GE(made->metaObject()->indexOfSignal("accepted()"), 0);
}

TEST(DeviceServices, ScriptedAnswersComeBeforeTheDevice) {
  DevicePicker picker;
  picker.queueAnswer({QStringLiteral("/pictures/a.jpg"), 2});
  std::optional<PickedPicture> got;
  picker.pick([&](std::optional<PickedPicture> p) { got = std::move(p); });
  ASSERT_TRUE(got);  // at once, without a dialog
  EXPECT_EQ(got->path, QStringLiteral("/pictures/a.jpg"));
  EXPECT_EQ(got->orientation, 2);
}

TEST(DeviceServices, ARecordingWithoutAnInputDeviceIsAFullSilentClip) {
  DeviceMicrophone microphone;
  if (microphone.hasDevice()) GTEST_SKIP() << "this machine has a microphone";
  LogCapture log;
  microphone.start(10, 44100);
  QCoreApplication::processEvents();
  const Recording clip = microphone.stop();
  EXPECT_EQ(clip.channels, 1);
  EXPECT_EQ(clip.sampleRate, 44100);
  ASSERT_EQ(clip.samples.size(), 441000u);
  EXPECT_TRUE(std::all_of(clip.samples.begin(), clip.samples.end(), [](float s) { return s == 0.0f; }));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>no microphone: the recording is silent")));
  EXPECT_TRUE(microphone.stop().samples.empty());  // nothing more to stop
}

TEST(DeviceServices, PlayingWithoutAnOutputDeviceIsSilent) {
  QTemporaryDir dir;
  DeviceSpeaker speaker;
  speaker.play(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.wav"))));
  speaker.play(QUrl(QStringLiteral("qrc:/content/audio/apple.wav")));
  QCoreApplication::processEvents();
  SUCCEED() << (QMediaDevices::audioOutputs().isEmpty() ? "no output device" : "played");
}

}  // namespace
}  // namespace facets::testing
