#pragma once
// What the operating system gives the app at its start: the media backend,
// the data folder, the shipped fonts and the main window's way of showing.
// The same code runs on the desktop and on Android; only this file knows
// which one it is.
#include <QString>

class QSize;
class QWindow;

namespace facets::os {

// A phone or tablet build: full screen, no loopback service, permissions
// asked at run time.
#ifdef Q_OS_ANDROID
inline constexpr bool kDevice = true;
#else
inline constexpr bool kDevice = false;
#endif

// Before the application object: the GStreamer media backend where Qt has
// it (Qt 6.4's FFmpeg one was seen to crash without an audio device), unless
// QT_MEDIA_BACKEND already names one; elsewhere Qt's default (Android's own).
void chooseMediaBackend();
// The media backend chooseMediaBackend() picks from the plugin folder
// `pluginDir` (Qt's "multimedia" plugins), or empty for Qt's default.
QString mediaBackendIn(const QString& pluginDir);

// The platform's private folder for the app's data (after the application
// object exists, which names it).
QString defaultDataDir();

// The fonts the layouts name (Comfortaa), from the app's resources; false
// when one of them could not be loaded.
bool loadShippedFonts();

// The main window: on a device full screen at whatever size the screen has;
// on the desktop `size`, kept as its least size unless `resizable`.
void showMainWindow(QWindow& window, const QSize& size, bool resizable);

}  // namespace facets::os
