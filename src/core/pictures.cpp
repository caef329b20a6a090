#include "core/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "core/pure/resample.h"

namespace facets::pictures {
namespace {

// Callers already run several of these side by side.
const ResampleOptions kOneThread{1, ResampleKernel::best};

// Whether `path` is a file; otherwise `why` says so.
bool isFile(const QString& path, QString* why) {
  if (QFileInfo(path).isFile()) return true;
  if (why) *why = QStringLiteral("no file");
  return false;
}

// The reader gives the pixels as stored (the views turn them by the picker's
// orientation code) and tells the format by the content, not the name.
void readAsStored(QImageReader& reader) {
  reader.setAutoTransform(false);
  reader.setDecideFormatFromContent(true);
}

// The smallest square a picture is shown at (the board's and the lesson's).
constexpr int kSmallestShown = 600;

// Whether a picture of `stored` pixels decodes at decodeSize(stored, size)
// within the reader's allocation limit. A decoder that scales while it
// decodes (JPEG, by eighths) first makes a picture less than twice the asked
// size plus an eighth of the stored one on each side; any other decodes the
// whole picture.
bool fitsDecoder(const QImageReader& reader, QSize stored, int size) {
  const int limitMiB = QImageReader::allocationLimit();
  if (limitMiB <= 0) return true;
  const QSize decoded = decodeSize(stored, size);
  const bool scales = decoded != stored && reader.supportsOption(QImageIOHandler::ScaledSize);
  const auto side = [&](int asked, int whole) { return scales ? 2 * qint64(asked) + (whole + 7) / 8 : qint64(whole); };
  return side(decoded.width(), stored.width()) * side(decoded.height(), stored.height()) * 4 <=
         qint64(limitMiB) * 1024 * 1024;
}

std::optional<QImage> decode(const QString& path, QString* why) {
  if (!isFile(path, why)) return std::nullopt;
  QImageReader reader(path);
  readAsStored(reader);
  QImage image;
  if (!reader.read(&image) || image.isNull()) {
    if (why) *why = reader.errorString();
    return std::nullopt;
  }
  return image;
}

Picture copyOf(const QImage& image) {
  Picture p;
  p.width = image.width();
  p.height = image.height();
  const std::size_t row = std::size_t(p.width) * 4;
  p.rgba.resize(row * std::size_t(p.height));
  for (int y = 0; y < p.height; ++y) std::memcpy(p.rgba.data() + row * std::size_t(y), image.constScanLine(y), row);
  return p;
}

QImage imageOf(const Picture& p, QImage::Format format) {
  QImage image(p.width, p.height, format);
  if (image.isNull()) return image;
  const std::size_t row = std::size_t(p.width) * 4;
  for (int y = 0; y < p.height; ++y) std::memcpy(image.scanLine(y), p.rgba.data() + row * std::size_t(y), row);
  return image;
}

// The file's picture cut and resampled to size x size. Resampling treats
// the four channels alike, so they stay in the order of Qt's 32-bit ARGB
// pixels that the decoder gives, with no conversion either way; a JPEG is
// decoded straight into the buffer that is resampled.
std::optional<QImage> square(const QString& path, int size, QString* why) {
  QFile file(path);
  if (!isFile(path, why)) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) {
    if (why) *why = QStringLiteral("no file");
    return std::nullopt;
  }
  // Read from the file as it decodes: a camera's photo can be tens of MiB.
  QImageReader reader(&file);
  readAsStored(reader);
  const QSize stored = reader.size();
  if (!fitsDecoder(reader, stored, size)) {
    if (why) *why = QStringLiteral("a picture of %1 x %2 pixels is too large").arg(stored.width()).arg(stored.height());
    return std::nullopt;
  }
  const QSize dimensions = decodeSize(stored, size);
  if (dimensions != stored) reader.setScaledSize(dimensions);
  Picture source;
  QImage image;
  if (reader.imageFormat() == QImage::Format_RGB32 && !dimensions.isEmpty()) {
    source.width = dimensions.width();
    source.height = dimensions.height();
    source.rgba.resize(std::size_t(source.width) * std::size_t(source.height) * 4);
    image = QImage(source.rgba.data(), source.width, source.height, source.width * 4, QImage::Format_RGB32);
  }
  if (!reader.read(&image) || image.isNull()) {
    if (why) *why = reader.errorString();
    return std::nullopt;
  }
  const bool opaque = !image.hasAlphaChannel();
  if (image.constBits() != source.rgba.data()) {  // decoded elsewhere: copied in
    const QImage::Format format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32;
    source = copyOf(image.format() == format ? image : image.convertToFormat(format));
  }
  image = QImage();
  QImage cut = imageOf(resampleAndCrop(source, size, size, kOneThread), QImage::Format_ARGB32);
  if (opaque) {
    // Blending 255s may leave 254: a picture without transparency stays
    // fully opaque.
    for (int y = 0; y < cut.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(cut.scanLine(y));
      for (int x = 0; x < cut.width(); ++x) line[x] |= 0xFF000000u;
    }
    cut.reinterpretAsFormat(QImage::Format_RGB32);
  }
  return cut;
}

}  // namespace

QSize decodeSize(QSize stored, int size) {
  const int shorter = std::min(stored.width(), stored.height());
  if (size <= 0 || shorter < 2 * size) return stored;
  const auto scaled = [&](int side) { return int(std::max<qint64>(size, (qint64(side) * size + shorter / 2) / shorter)); };
  return {scaled(stored.width()), scaled(stored.height())};
}

std::optional<Header> header(const QString& path, QString* why) {
  if (!isFile(path, why)) return std::nullopt;
  QImageReader reader(path);
  readAsStored(reader);
  const QSize size = reader.size();
  if (!reader.canRead() || size.isEmpty()) {
    if (why) *why = reader.errorString();
    return std::nullopt;
  }
  if (!fitsDecoder(reader, size, kSmallestShown)) {
    if (why) *why = QStringLiteral("a picture of %1 x %2 pixels is too large").arg(size.width()).arg(size.height());
    return std::nullopt;
  }
  return Header{reader.format(), size};
}

std::optional<Picture> load(const QString& path, QString* why) {
  std::optional<QImage> decoded = decode(path, why);
  if (!decoded) return std::nullopt;
  return fromImage(*decoded);
}

Picture fromImage(const QImage& image) { return copyOf(image.convertToFormat(QImage::Format_RGBA8888)); }

QImage toImage(const Picture& picture) { return imageOf(picture, QImage::Format_RGBA8888); }

std::optional<QImage> loadSquare(const QString& path, int size, QString* why) {
  const std::optional<QImage> picture = square(path, size, why);
  if (!picture) return std::nullopt;
  // The format the scene graph draws without converting again.
  return picture->convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::optional<QByteArray> squareJpeg(const QString& path, int size, int quality, QString* why) {
  std::optional<QImage> picture = square(path, size, why);
  if (!picture) return std::nullopt;
  if (picture->hasAlphaChannel()) {
    // JPEG keeps no transparency: see-through parts become white, not black.
    QImage flat(picture->size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, *picture);
    *picture = flat;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  if (!writer.write(*picture)) {
    if (why) *why = writer.errorString();
    return std::nullopt;
  }
  return bytes;
}

}  // namespace facets::pictures
