#pragma once
// Pictures made in code (decoded, resampled) for layouts to show: put() gives
// an address "image://facets/<key>" that an Image's source takes at once.
// Every put gives a new key; the owner drops its keys when done with them.
#include <QImage>
#include <QUrl>

class QQuickImageProvider;

namespace facets::picture_store {

QUrl put(const QImage& image);
void drop(const QUrl& address);
// The number of pictures held.
int size();

// A provider for an engine that serves the store (the engine owns it).
QQuickImageProvider* newProvider();
inline constexpr const char* kProviderId = "facets";

}  // namespace facets::picture_store
