/*
 * Edits the file as a list of text lines. setIniValues reads it, lets setOne apply each pair to
 * the same list, and writes the result to a temporary file that is renamed over the target.
 * Because pairs are applied in order, a section added for one pair is found by the next. The
 * target is untouched until the rename, and a failed step is thrown as AdminError through fail.
 */
#include "ini_edit.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "admin.h"

namespace facets::service::admin {
namespace {

[[noreturn]] void fail(const QString& path, const QString& what) {
  throw AdminError(QStringLiteral("%1: %2").arg(path, what));
}

QString sectionOf(const QString& line) {
  static const QRegularExpression header(QStringLiteral("^\\s*\\[([^\\]]*)\\]\\s*$"));
  const auto m = header.match(line);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// The whole text before the first '=' must equal the name, case included: "port = 80" sets "port",
// but "port_max=1" does not.
bool setsKey(const QString& line, const QString& name) {
  const QString t = line.trimmed();
  if (t.startsWith(u';') || t.startsWith(u'#')) return false;
  const qsizetype eq = t.indexOf(u'=');
  return eq > 0 && t.left(eq).trimmed() == name;
}

void setOne(QStringList& lines, const QString& key, const QString& value) {
  const QString section = key.section(u'/', 0, 0);
  const QString name = key.section(u'/', 1);
  const QString line = name + u'=' + value;
  qsizetype sectionEnd = -1;  // after the last non-blank line of the section
  bool inSection = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString header = sectionOf(lines[i]);
    if (!header.isEmpty()) {
      inSection = header == section;
      // The header counts as the section's first line, so a key new to an empty section lands
      // right below it.
      if (inSection) sectionEnd = i + 1;
      continue;
    }
    if (!inSection) continue;
    if (setsKey(lines[i], name)) {
      lines[i] = line;
      return;
    }
    // Blank lines do not move the end: in "[a]", "x=1", "", "[b]" it is 2, so a new key goes
    // before the blank line.
    if (!lines[i].trimmed().isEmpty()) sectionEnd = i + 1;
  }
  if (sectionEnd >= 0) {
    lines.insert(sectionEnd, line);
    return;
  }
  if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
  lines << u'[' + section + u']' << line;
}

}  // namespace

void setIniValues(const QString& path, const std::vector<std::pair<QString, QString>>& values) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fail(path, file.errorString());
  QString text = QString::fromUtf8(file.readAll());
  file.close();
  const bool endsWithNewline = text.endsWith(u'\n');
  // Without this the split would yield an extra empty last line, and the newline added after the
  // join would grow the file by a blank line on each edit.
  if (endsWithNewline) text.chop(1);
  QStringList lines = text.split(u'\n');
  for (const auto& [key, value] : values) setOne(lines, key, value);
  const QByteArray bytes = (lines.join(u'\n') + u'\n').toUtf8();

  const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  struct stat old {};
  if (::stat(target.constData(), &old) != 0) fail(path, QString::fromLocal8Bit(std::strerror(errno)));
  // The temporary file sits in the target's own folder, since rename cannot cross file systems.
  // mkstemp fills in the X characters in place, so it needs this writable copy.
  QByteArray temporary = target + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) fail(path, QStringLiteral("cannot write beside it: ") + QString::fromLocal8Bit(std::strerror(errno)));
  bool ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  // The service's user reads the file through its group: keep both.
  if (ok && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
    ok = ::fchown(fd, old.st_uid, old.st_gid) == 0;
  for (qsizetype at = 0; ok && at < bytes.size();) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    const ssize_t n = ::write(fd, bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
    ok = n > 0;
    at += ok ? n : 0;
  }
  // The content must reach the disk before the rename, or a crash could leave the name on an
  // incomplete file.
  ok = ok && ::fsync(fd) == 0;
  // Saved before close, which can overwrite errno.
  const int error = errno;
  ::close(fd);
  if (!ok || ::rename(temporary.constData(), target.constData()) != 0) {
    const int why = ok ? errno : error;
    ::unlink(temporary.constData());
    fail(path, QStringLiteral("cannot replace it: ") + QString::fromLocal8Bit(std::strerror(why)));
  }
}

}  // namespace facets::service::admin
