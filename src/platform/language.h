#pragma once
// The language the app's texts are shown in: the device's, or the one chosen
// in the settings screen, kept in the data folder's "language.json" (written
// whole). The translations are compiled in (qrc:/i18n/facets_<code>.qm);
// what the child learns stays English whatever the choice.
#include <QString>

class QQmlEngine;

namespace facets::language {

enum class Choice { Automatic = 0, Portuguese = 1, English = 2 };

inline constexpr const char* kFileName = "language.json";

// The code of the language shown for `choice`: "pt_BR" or "en". Automatic
// follows `system` (the device's language): any Portuguese shows "pt_BR",
// everything else "en".
QString codeFor(Choice choice, const QString& system);

// The choice kept in `dataDir` (Automatic when there is none or it cannot
// be read), and keeping one.
Choice stored(const QString& dataDir);
[[nodiscard]] bool store(const QString& dataDir, Choice choice, QString* why = nullptr);

// Shows the app's texts in the language of `choice` (the device's language
// is QLocale::system()): the translator is replaced and the engine given to
// attach() re-evaluates its bindings. Returns the code shown.
QString apply(Choice choice);
// The same with an explicit device language (tests).
QString apply(Choice choice, const QString& system);

// `source`, a text marked with QT_TRANSLATE_NOOP(context, ...), in the
// language shown.
QString translate(const char* context, const QString& source);

// The code shown now ("en" before any apply()).
QString current();

// The engine whose layouts follow apply() (the app has one).
void attach(QQmlEngine* engine);

}  // namespace facets::language
