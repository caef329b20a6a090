#pragma once
// The app's life on the device: going to the background.
#include <functional>

class QObject;
class QWindow;

namespace facets {

// Runs `handler` each time the app goes to the background: the application
// is hidden or suspended (a phone's home key, another app in front) or
// `window` is minimised or hidden. Ends with `context`.
void onBackground(QWindow& window, QObject* context, std::function<void()> handler);

}  // namespace facets
