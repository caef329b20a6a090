#include "platform/picture_store.h"

#include <QHash>
#include <QMutex>
#include <QQuickImageProvider>

namespace facets::picture_store {
namespace {

struct Store {
  QMutex mutex;  // the scene graph may ask from its own thread
  QHash<QString, QImage> images;
  quint64 next = 1;
};

Store& store() {
  static Store s;
  return s;
}

class Provider : public QQuickImageProvider {
 public:
  Provider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
    QImage image;
    {
      QMutexLocker lock(&store().mutex);
      image = store().images.value(id);
    }
    if (size) *size = image.size();
    if (!image.isNull() && requested.isValid() && !requested.isEmpty() && requested != image.size())
      return image.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
  }
};

}  // namespace

QUrl put(const QImage& image) {
  QMutexLocker lock(&store().mutex);
  const QString key = QString::number(store().next++);
  store().images.insert(key, image);
  return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(kProviderId), key));
}

void drop(const QUrl& address) {
  if (address.scheme() != QLatin1String("image") || address.host() != QLatin1String(kProviderId)) return;
  QMutexLocker lock(&store().mutex);
  store().images.remove(address.path().mid(1));
}

int size() {
  QMutexLocker lock(&store().mutex);
  return int(store().images.size());
}

QQuickImageProvider* newProvider() { return new Provider; }

}  // namespace facets::picture_store
