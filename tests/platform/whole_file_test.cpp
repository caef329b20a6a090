/*
 * Checks that a whole-file write or copy either delivers every byte or changes nothing that can be
 * seen in the folder. Each test works in its own temporary folder, prepares files with plain QFile
 * calls, runs the operation under test, and then compares contents and the list of names. Failures
 * are provoked for real, by a file size limit or a folder without write permission, which hold
 * only inside a block.
 */
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "support/file_faults.h"

namespace facets {
namespace {

using testing::FileSizeLimit;
using testing::UnwritableFolder;

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A failed assertion here ends put() alone, not the test that called it.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// More than the file buffer and than one copy block.
QByteArray randomBytes(qsizetype n) {
  QByteArray bytes(n, Qt::Uninitialized);
  // The fixed seed gives the same bytes in every run, so a failure can be repeated.
  QRandomGenerator generator(7);
  for (char& c : bytes) c = char(generator.generate());
  return bytes;
}

class WholeFile : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  // Hidden files are listed too, so a leftover temporary file shows up even if its name starts
  // with a dot.
  QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  QTemporaryDir dir;
};

TEST_F(WholeFile, WritesAndCopiesEveryByte) {
  // An odd size, 3145745 bytes, is no multiple of any even block size, so the last block is a
  // partial one.
  const QByteArray bytes = randomBytes(3 * 1024 * 1024 + 17);
  put(path(QStringLiteral("old")), QByteArray("an older and longer text than the new one"));

  QString why;
  ASSERT_TRUE(whole_file::write(path(QStringLiteral("old")), bytes, &why)) << why.toStdString();
  EXPECT_EQ(contentOf(path(QStringLiteral("old"))), bytes);
  // Writing nothing is still a write: it must succeed and create the file.
  ASSERT_TRUE(whole_file::write(path(QStringLiteral("empty")), QByteArrayView(), &why)) << why.toStdString();
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("empty"))));

  ASSERT_TRUE(whole_file::copy(path(QStringLiteral("old")), path(QStringLiteral("copy")), &why)) << why.toStdString();
  EXPECT_EQ(contentOf(path(QStringLiteral("copy"))), bytes);
  EXPECT_EQ(files(), (QStringList{QStringLiteral("copy"), QStringLiteral("empty"), QStringLiteral("old")}));
}

// Whatever stops a write, the file that was there stays as it was, the
// reason is the system's, and no temporary file is left behind.
TEST_F(WholeFile, AFailedWriteLeavesTheOldFile) {
  const QByteArray old("the profile as it was");
  struct Case {
    const char* name;
    qsizetype bytes;  // written
    rlim_t limit;     // largest file the system allows
    std::string reason;
  };
  // 1500 bytes pass a limit of 64 on the first flush; 3 MiB against 1 MiB fail with a third
  // written, when a partial file already exists.
  const Case cases[] = {
      // Within the file buffer: a buffered write accepts it, and only the
      // flush inside the commit fails.
      {"a small file on a full disk", 1500, 64, "File too large"},
      {"a disk full before the first byte", 1500, 0, "File too large"},
      {"a disk full in the middle", 3 * 1024 * 1024, 1024 * 1024, "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString target = path(QStringLiteral("userinfo_ana.dat"));
    put(target, old);
    const QByteArray bytes = randomBytes(c.bytes);
    QString why;
    bool written = false;
    {
      // The block lifts the limit before the checks, and before put() has to write the full-sized
      // source below.
      FileSizeLimit full(c.limit);
      written = whole_file::write(target, bytes, &why);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(why.toStdString(), c.reason);
    EXPECT_EQ(contentOf(target), old);
    EXPECT_EQ(files(), QStringList{QStringLiteral("userinfo_ana.dat")});

    // A copy on a full disk leaves no target at all.
    const QString source = path(QStringLiteral("source"));
    put(source, bytes);
    {
      FileSizeLimit full(c.limit);
      written = whole_file::copy(source, path(QStringLiteral("copy")), &why);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(why.toStdString(), c.reason);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("copy"))));
    // The next case expects the target to be the folder's only file.
    ASSERT_TRUE(QFile::remove(source));
  }
}

TEST_F(WholeFile, RefusesAFolderItCannotWriteAndACopyOverAFile) {
  QString why;
  {
    // The block ends this before put() writes to the temporary folder again.
    const UnwritableFolder readOnly(dir.path());
    EXPECT_FALSE(whole_file::write(readOnly.path() + QStringLiteral("/userinfo_ana.dat"), QByteArray("x"), &why));
    EXPECT_FALSE(why.isEmpty());
  }
  const QString source = path(QStringLiteral("source")), target = path(QStringLiteral("target"));
  put(source, QByteArray("new"));
  put(target, QByteArray("old"));
  // Unlike write(), which replaces an old file, copy() refuses a target that exists.
  EXPECT_FALSE(whole_file::copy(source, target, &why));
  EXPECT_EQ(contentOf(target), QByteArray("old"));
  EXPECT_FALSE(whole_file::copy(path(QStringLiteral("missing")), path(QStringLiteral("other")), &why));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("other"))));
}

}  // namespace
}  // namespace facets
