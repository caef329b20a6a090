#pragma once
// Picture files: decoding a PNG or JPEG into RGBA pixels, the square
// resampled copies the app shows and stores, and JPEG encoding. Safe to call
// from any thread.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "core/pure/picture.h"

namespace facets::pictures {

// The picture of a file as its pixels are stored (an EXIF orientation is not
// applied), or nothing, with `why`, when the file is missing or cannot be
// decoded.
std::optional<Picture> load(const QString& path, QString* why = nullptr);

Picture fromImage(const QImage& image);
QImage toImage(const Picture& picture);

// What a picture file's header says, read without decoding its pixels.
struct Header {
  QByteArray format;  // "jpeg", "png", ...
  QSize size;         // as its pixels are stored (before an EXIF orientation)
};
// The header of a picture this app can decode at the sizes it shows; nothing,
// with `why`, when the file is missing, is no picture, or is too large to
// decode.
std::optional<Header> header(const QString& path, QString* why = nullptr);

// The size a picture of `stored` pixels is decoded at, to be shown or stored
// at size x size: one at least twice as large on its shorter side is decoded
// with its shorter side at `size` (the JPEG decoder scales while it
// decodes), so that a phone's full-resolution photo never needs its full
// pixels in memory; a smaller one at its own size.
QSize decodeSize(QSize stored, int size);

// The file's picture centre-cropped and resampled to size x size, ready to
// be shown; nothing, with `why`, when it cannot be read. Decoded at
// decodeSize(), as stored (an EXIF orientation is left to the views).
std::optional<QImage> loadSquare(const QString& path, int size, QString* why = nullptr);

// The file's picture centre-cropped and resampled to size x size, encoded
// as JPEG at `quality`; decoded as loadSquare() decodes it.
std::optional<QByteArray> squareJpeg(const QString& path, int size, int quality, QString* why = nullptr);

}  // namespace facets::pictures
