#pragma once
// The app's start: options, data folder, settings, services, window, stage.
#include <QSize>
#include <QString>
#include <QStringList>

class QGuiApplication;

namespace facets {

struct AppOptions {
  QString dataDir;        // empty: the platform's app data folder
  QString settingsFile;   // an INI file over the shipped defaults
  QSize screen{1280, 720};
  QString script;         // automation script to run, if any
  QString shotsDir;       // a PNG after every script step goes here
  QString layoutReport;   // the layout findings of the script's states go here
  bool virtualTime = false;
};

// Parses the command line; on a bad option prints why and returns false.
bool parseOptions(const QStringList& arguments, AppOptions& options, QString* error);

// Runs the app until its window closes or its script ends; the exit code.
int runApp(QGuiApplication& app, const AppOptions& options);

}  // namespace facets
