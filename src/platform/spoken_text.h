#pragma once
// Instructions said aloud: each one the content tool rendered
// (tools/content/make-speech) is a shipped clip named after its words, in the
// folder of the language shown: <content>/speech/<code>/<name>.wav. The
// layouts' speaker button (Facets.Ui SpeakButton) says its text through the
// speaker service, which is silent without an output device.
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace facets::spoken {

// The words of a shown text: pictures (emoji), their modifiers and joiners
// left out, spaces run together, trimmed.
QString wordsOf(const QString& text);
// The clip's file name: the first 16 hex digits of the SHA-1 of the words
// (UTF-8), then ".wav".
QString clipName(const QString& text);
// The clip of `text` in the language `code` ("en", "pt_BR").
QUrl clipFor(const QString& text, const QString& code);
// Whether the shown language has a clip of `text`.
bool canSay(const QString& text);
// Plays the clip of `text` in the shown language; false when there is none.
bool say(const QString& text);

}  // namespace facets::spoken

namespace facets {

// The same for layouts: Speech.canSay(text), Speech.say(text).
class Speech : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE bool canSay(const QString& text) const { return spoken::canSay(text); }
  Q_INVOKABLE bool say(const QString& text) const { return spoken::say(text); }
};

}  // namespace facets
