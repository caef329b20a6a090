// The settings file is read as written: values whole, comments after a
// space, quotes for the rest; a line it cannot read stops the start.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ini_file.h"
#include "service_config.h"
#include "service_fixture.h"

namespace facets::service::testing {
namespace {

TEST(IniFileTest, ValuesAreReadWholeWithCommentsAfterASpaceAndQuotes) {
  // The text opens with a UTF-8 byte order mark, which must not become part of the first line, and
  // one line ends in CR LF, whose CR must not end up in a value.
  const QByteArray text =
      "\xEF\xBB\xBF; a comment line\n"
      "# another\n"
      "top=1\n"
      "[postgresql]\n"
      "options=sslmode=require;connect_timeout=5\n"
      "host = db.escola.example   ; where the database runs\n"
      "[tokens]  ; the app's\n"
      "account=AB;CD#EF\n"
      "quoted=\"  a ; b # c  \" ; kept inside the quotes\n"
      "escaped=\"say \\\"hi\\\" \\\\ there\"\n"
      "list=10.0.0.1, 10.0.0.2,,10.0.0.3\n"
      "empty=\n"
      "only=; nothing but a comment\r\n"
      "[General]\n"
      "root=yes\n";
  QString error;
  const auto ini = IniFile::parse(text, QStringLiteral("test.ini"), &error);
  ASSERT_TRUE(ini) << error.toStdString();
  // Keys are written as section/key, but those before any section or under [General] stand alone,
  // as "top" and "root" do. A semicolon or # inside a word belongs to the value, so "AB;CD#EF"
  // stays whole, while one after a space, or directly after the equals sign, starts a comment.
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"top", "1"},
      {"postgresql/options", "sslmode=require;connect_timeout=5"},
      {"postgresql/host", "db.escola.example"},
      {"tokens/account", "AB;CD#EF"},
      {"tokens/quoted", "  a ; b # c  "},
      {"tokens/escaped", "say \"hi\" \\ there"},
      {"tokens/list", "10.0.0.1, 10.0.0.2,,10.0.0.3"},
      {"tokens/empty", ""},
      {"tokens/only", ""},
      {"root", "yes"},
  };
  for (const auto& [key, value] : expected) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(ini->contains(QString::fromLatin1(key)));
    EXPECT_EQ(ini->value(QString::fromLatin1(key)).toString().toStdString(), value);
  }
  // A missing key differs from an empty one: "tokens/empty" above is contained and has the value
  // "", whereas this one is not contained and gives an invalid value.
  EXPECT_FALSE(ini->contains(QStringLiteral("tokens/missing")));
  EXPECT_FALSE(ini->value(QStringLiteral("tokens/missing")).isValid());
  // The same text that value() returned untouched is split at the commas here, with the spaces
  // trimmed and the empty entry between the two commas dropped.
  EXPECT_EQ(ini->list(QStringLiteral("tokens/list")),
            QStringList({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")}));
}

TEST(IniFileTest, ALineItCannotReadNamesItsLine) {
  struct Case {
    QByteArray text;
    const char* error;
  };
  for (const Case& c : {Case{"[a]\nkey=\"open quote\n", "line 2: key: the quote is not closed"},
                        Case{"[a]\nkey=\"x\" y\n", "line 2: key: text after the closing quote"},
                        Case{"a=1\njust words\n", "line 2: not a key=value line"},
                        Case{"=value\n", "line 1: not a key=value line"},
                        Case{"[a\nk=v\n", "line 1: not a [section] line"},
                        Case{"[a]\nk=1\n[b]\nk=2\n[a]\nk=3\n", "line 6: a/k is set twice"},
                        Case{"k=\xFF\xFE\n", "not UTF-8"}}) {
    SCOPED_TRACE(c.text.toStdString());
    QString error;
    EXPECT_FALSE(IniFile::parse(c.text, QStringLiteral("s.ini"), &error));
    // Only a part of the message is compared, which leaves room for other text around it, such as
    // the file name handed to parse().
    EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
  }
}

TEST(IniFileTest, TheServiceTakesSemicolonsAndRefusesToStartOnAnUnreadableValue) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("service.ini"));
  // The settings shared by the good and the bad files. Since the good file loads, a refusal below
  // can be put down to the lines added to it.
  const QByteArray base = QByteArray("[tokens]\naccount=") + kAccountToken + "\nemail_check=" + kEmailToken +
                          "\n[partner]\nmail_domain=" + kDomain + "\n[store]\nkind=postgresql\n";
  QString error;
  writeFile(ini, base + "[postgresql]\ndatabase=facets\noptions=sslmode=verify-full;connect_timeout=5\n"
                        "[server]\ntrusted_proxies=127.0.0.1,::1\n[identity]\nemail_domains=a.example b.example\n");
  const auto config = loadConfig(ini, &error);
  ASSERT_TRUE(config) << error.toStdString();
  EXPECT_EQ(config->postgres.options, QStringLiteral("sslmode=verify-full;connect_timeout=5"));
  // The proxies are separated by a comma and the email domains by a space, and both must come out
  // as two entries.
  EXPECT_EQ(config->trustedProxies, QStringList({QStringLiteral("127.0.0.1"), QStringLiteral("::1")}));
  EXPECT_EQ(config->acceptedEmailDomains, QStringList({QStringLiteral("a.example"), QStringLiteral("b.example")}));

  // An unclosed quote fails in the parser itself. The other three lines are well formed, and it is
  // their values that must be refused: a host name as a proxy, a word that is neither yes nor no,
  // and a limit of zero.
  for (const QByteArray& bad : {QByteArray("[postgresql]\noptions=\"sslmode=require;\n"),
                                QByteArray("[server]\ntrusted_proxies=proxy.example\n"),
                                QByteArray("[identity]\nknown_only=maybe\n"),
                                QByteArray("[limits]\nlookups_per_minute=0\n")}) {
    SCOPED_TRACE(bad.toStdString());
    writeFile(ini, base + "[postgresql]\ndatabase=facets\n" + bad);
    EXPECT_FALSE(loadConfig(ini, &error));
    EXPECT_FALSE(error.isEmpty());
  }
}

}  // namespace
}  // namespace facets::service::testing
