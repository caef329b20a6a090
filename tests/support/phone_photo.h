#pragma once
// A phone camera's full-resolution JPEG, made on the spot (tests and
// benchmarks): four coloured quadrants, red at the top left, green at the
// top right, blue at the bottom left, yellow at the bottom right, as its
// pixels are stored; optionally with fine texture, as a real photo has, and
// an EXIF orientation tag.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace facets::testing {

inline const QRgb kPhotoQuadrants[4] = {qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(30, 40, 210), qRgb(230, 220, 30)};

// Whether `pixel` is the colour of `quadrant` (0-3), as near as JPEG and
// resampling keep it.
inline bool ofQuadrant(QRgb pixel, int quadrant) {
  const QRgb c = kPhotoQuadrants[quadrant];
  return std::abs(qRed(pixel) - qRed(c)) < 24 && std::abs(qGreen(pixel) - qGreen(c)) < 24 &&
         std::abs(qBlue(pixel) - qBlue(c)) < 24;
}

inline QByteArray phonePhotoJpeg(int width, int height, bool textured = false, int exifOrientation = 0) {
  QImage image(width, height, QImage::Format_RGB888);
  std::uint32_t state = 12345;
  for (int y = 0; y < height; ++y) {
    auto* line = image.scanLine(y);
    for (int x = 0; x < width; ++x) {
      const QRgb c = kPhotoQuadrants[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
      int jitter = 0;
      if (textured) {
        state = state * 1664525u + 1013904223u;
        jitter = int(state >> 27) - 16;
      }
      line[3 * x] = uchar(qBound(0, qRed(c) + jitter, 255));
      line[3 * x + 1] = uchar(qBound(0, qGreen(c) + jitter, 255));
      line[3 * x + 2] = uchar(qBound(0, qBlue(c) + jitter, 255));
    }
  }
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 90);
  if (exifOrientation <= 0) return jpeg;
  // APP1 "Exif" after the start marker: a little-endian TIFF header and one
  // IFD entry, 0x0112 (orientation).
  QByteArray app1("\xFF\xE1\x00\x22" "Exif\0\0" "II*\0\x08\0\0\0" "\x01\0" "\x12\x01\x03\0\x01\0\0\0", 28);
  app1.append(char(exifOrientation)).append(QByteArray(3, '\0')).append(QByteArray(4, '\0'));
  return jpeg.left(2) + app1 + jpeg.mid(2);
}

inline bool writePhonePhoto(const QString& path, int width, int height, bool textured = false, int exifOrientation = 0) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(phonePhotoJpeg(width, height, textured, exifOrientation)) > 0;
}

}  // namespace facets::testing
