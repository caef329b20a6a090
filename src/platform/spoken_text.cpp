/*
 * Maps a shown text to its clip's address and plays the clip if it exists. Text is first reduced
 * to its words, so adding or removing an emoji leaves the clip name the same.
 */
#include "platform/spoken_text.h"

#include <QCryptographicHash>
#include <QFile>

#include "platform/language.h"
#include "platform/services.h"

namespace facets::spoken {
namespace {

bool isPictureMark(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Symbol_Other:     // emoji and other pictures
    case QChar::Mark_NonSpacing:  // variation selectors, skin tones' partners
    case QChar::Mark_Enclosing:   // keycaps
    case QChar::Other_Format:     // zero-width joiners
      return true;
    default:
      // These modifiers fall in another Unicode category than the cases above, hence the range
      // test. A keycap 1 loses its two marks and stays as the digit "1".
      return c >= 0x1F3FB && c <= 0x1F3FF;  // skin tones
  }
}

// A local file name for a content address: "qrc:/x" is ":/x".
QString localPath(const QUrl& url) {
  if (url.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + url.path();
  // Gives an empty path for an address that is not a local file, so canSay() answers false for it.
  return url.toLocalFile();
}

}  // namespace

QString wordsOf(const QString& text) {
  QString kept;
  for (char32_t c : text.toUcs4())
    if (!isPictureMark(c)) kept += QString::fromUcs4(&c, 1);
  return kept.simplified();
}

QString clipName(const QString& text) {
  const QByteArray digest = QCryptographicHash::hash(wordsOf(text).toUtf8(), QCryptographicHash::Sha1);
  return QString::fromLatin1(digest.toHex().left(16)) + QStringLiteral(".wav");
}

QUrl clipFor(const QString& text, const QString& code) {
  return QUrl(services().contentBase + QStringLiteral("/speech/") + code + QLatin1Char('/') + clipName(text));
}

bool canSay(const QString& text) {
  // Text made only of pictures has no words and is refused before any file is looked up.
  return !wordsOf(text).isEmpty() && QFile::exists(localPath(clipFor(text, language::current())));
}

bool say(const QString& text) {
  if (!canSay(text) || !services().speaker) return false;
  services().speaker->play(clipFor(text, language::current()));
  return true;
}

}  // namespace facets::spoken
