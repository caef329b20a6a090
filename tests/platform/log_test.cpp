#include "platform/log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace facets {
namespace {

TEST(LogExcerpt, ABodyIsCutAfterTwoKibibytesWithANoteOfItsLength) {
  EXPECT_EQ(log::excerpt(QByteArray("short answer")), QStringLiteral("short answer"));
  const QByteArray exact(log::kExcerptBytes, 'a');
  EXPECT_EQ(log::excerpt(exact), QString::fromLatin1(exact));

  const QByteArray large(8 * 1024 * 1024, 'x');
  const QString shown = log::excerpt(large);
  EXPECT_TRUE(shown.startsWith(QString(log::kExcerptBytes, QLatin1Char('x'))));
  EXPECT_TRUE(shown.endsWith(QStringLiteral("… [8388608 bytes in all]"))) << shown.right(40).toStdString();
  EXPECT_LT(shown.size(), log::kExcerptBytes + 40);

  // A character across the cut is left out whole, never split.
  const QByteArray accents = QByteArray(log::kExcerptBytes - 1, 'a') + "ção";
  const QString cut = log::excerpt(accents);
  EXPECT_TRUE(cut.startsWith(QString(log::kExcerptBytes - 1, QLatin1Char('a')) + QStringLiteral("…")));
  EXPECT_FALSE(cut.contains(QChar::ReplacementCharacter));
}

TEST(LogFile, RotatesKeepingThreeFiles) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("facets.log"));
  log::install(path, {1000, 3});
  for (int n = 0; n < 200; ++n) log::write(QStringLiteral("line %1 of the log, long enough to fill it").arg(n, 3, 10, QLatin1Char('0')));
  log::install(QString());  // closes the file

  const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(files, (QStringList{QStringLiteral("facets.log"), QStringLiteral("facets.log.1"), QStringLiteral("facets.log.2")}));
  for (const QString& name : files) EXPECT_LE(QFileInfo(dir.filePath(name)).size(), 1100) << name.toStdString();
  QFile current(path);
  ASSERT_TRUE(current.open(QIODevice::ReadOnly));
  EXPECT_TRUE(current.readAll().contains("line 199"));
  QFile older(path + QStringLiteral(".2"));
  ASSERT_TRUE(older.open(QIODevice::ReadOnly));
  EXPECT_FALSE(older.readAll().contains("line 000"));  // the oldest lines are gone
}

}  // namespace
}  // namespace facets
