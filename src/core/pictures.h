#pragma once
// Picture files: decoding a PNG or JPEG into RGBA pixels, the square
// resampled copies the app shows and stores, and JPEG encoding. Safe to call
// from any thread.
#include <QByteArray>
#include <QImage>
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

// The file's picture centre-cropped and resampled to size x size, ready to
// be shown; nothing, with `why`, when it cannot be read.
std::optional<QImage> loadSquare(const QString& path, int size, QString* why = nullptr);

// The file's picture centre-cropped and resampled to size x size, encoded
// as JPEG at `quality`.
std::optional<QByteArray> squareJpeg(const QString& path, int size, int quality, QString* why = nullptr);

}  // namespace facets::pictures
