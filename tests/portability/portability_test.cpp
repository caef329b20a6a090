// Only src/platform talks to the operating system: the environment, its
// folders, processes, POSIX and X11 headers, /proc. Everything else builds
// and runs unchanged on a phone.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

// `what` is the label that opens a finding, and one match of `pattern` anywhere in a line is
// enough to break the rule.
struct Rule {
  const char* what;
  QRegularExpression pattern;
};

const std::vector<Rule>& rules() {
  // Built once and kept, as the patterns are applied to every line of every file scanned. Function
  // names count only with an opening bracket after them, so "forks nothing" passes and "fork()"
  // does not; type names such as QProcess count wherever they stand as a whole word.
  static const std::vector<Rule> r = {
      {"environment", QRegularExpression(QStringLiteral(R"(\b(q?putenv|q?getenv|secure_getenv|setenv|unsetenv|qunsetenv|qEnvironmentVariable\w*)\s*\()"))},
      {"standard folders", QRegularExpression(QStringLiteral(R"(\bQStandardPaths\b)"))},
      {"processes", QRegularExpression(QStringLiteral(R"(\bQProcess\b|\b(v?fork|execv\w*|execl\w*|popen)\s*\()"))},
      {"POSIX headers", QRegularExpression(QStringLiteral(R"(#\s*include\s*<(unistd\.h|sys/[^>]*)>)"))},
      {"/proc", QRegularExpression(QStringLiteral(R"(["/]proc/)"))},
      {"X11", QRegularExpression(QStringLiteral(R"(\bX11\b|<X11/|\bxcb\b|\bQX11\w*|\bDISPLAY\b)"))},
  };
  return r;
}

// "what: line" for every line of `text` that breaks a rule.
QStringList findings(const QString& text) {
  QStringList out;
  const QStringList lines = text.split(QLatin1Char('\n'));
  // Comments and strings are searched like code. A line that breaks two rules is reported twice,
  // and numbers start at 1, as in an editor.
  for (qsizetype n = 0; n < lines.size(); ++n)
    for (const Rule& rule : rules())
      if (rule.pattern.match(lines[n]).hasMatch())
        out << QStringLiteral("%1 (line %2): %3").arg(QLatin1String(rule.what)).arg(n + 1).arg(lines[n].trimmed());
  return out;
}

TEST(Portability, TheRulesCatchEachKindOfSystemCall) {
  struct Case {
    const char* line;
    bool found;
  };
  // Tries the patterns on known lines, since a pattern that matched nothing would let the scan
  // below pass. The last four are near misses: <system_error> starts with "sys" but lacks the
  // slash that the header rule asks for.
  for (const Case& c : {
           Case{R"(if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("A", "b");)", true},
           Case{"const char* home = getenv(\"HOME\");", true},
           Case{"QByteArray v = qgetenv(\"X\");", true},
           Case{"dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);", true},
           Case{"QProcess p;", true},
           Case{"pid_t child = fork();", true},
           Case{"#include <unistd.h>", true},
           Case{"#include <sys/stat.h>", true},
           Case{"QFile f(\"/proc/self/status\");", true},
           Case{"#include <X11/Xlib.h>", true},
           Case{"auto* x = app.nativeInterface<QNativeInterface::QX11Application>();", true},
           Case{"QString platformName = QStringLiteral(\"xcb\");", true},
           Case{"const QString dir = services().dataDir;", false},
           Case{"environmentText = settings.value(key);", false},
           Case{"#include <system_error>", false},
           Case{"process(frames);  // forks nothing", false},
       })
    EXPECT_EQ(!findings(QString::fromUtf8(c.line)).isEmpty(), c.found) << c.line;
}

TEST(Portability, NoSystemCallsOutsideThePlatform) {
  // The macro must be a string literal, because it is joined to "/src" at compile time.
  const QString src = QStringLiteral(FACETS_SOURCE_DIR "/src");
  QStringList broken;
  int files = 0;
  QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // The extra 1 drops the slash, so ".../src/platform/a.h" becomes "platform/a.h".
    const QString relative = path.mid(src.size() + 1);
    if (relative.startsWith(QLatin1String("platform/"))) continue;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    ++files;
    for (const QString& finding : findings(QString::fromUtf8(f.readAll())))
      broken << QStringLiteral("src/%1: %2").arg(relative, finding);
  }
  // A wrong path would give no files and so no findings, which must not pass as success.
  EXPECT_GT(files, 50);  // the tree was found
  EXPECT_TRUE(broken.isEmpty()) << "move these into src/platform:\n" << broken.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
