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

// Runs `handler` with true when the app becomes the one in use and false when
// it stops being it (another app or a system dialog in front, the
// background). Ends with `context`.
void onActiveChanged(QObject* context, std::function<void(bool active)> handler);

}  // namespace facets
