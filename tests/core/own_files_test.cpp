/*
 * Checks the naming and display rules for pictures and recordings: how a base name is built, which
 * suffix a picked path yields, which names count as plain, and how an orientation code becomes a
 * rotation. The tests pass literal values to free functions, so no file has to exist.
 */
#include "core/pure/own_files.h"

#include <gtest/gtest.h>

namespace facets {
namespace {

TEST(OwnFiles, NamesRunPrefixDateWithoutLeadingZerosAndRandomTogether) {
  // Month and day are not padded: 2020, 1, 5 gives "202015", and the random part 123456 follows
  // without a separator.
  EXPECT_EQ(ownFileBase(kOwnPicturePrefix, 2020, 1, 5, 123456), "userImg_202015123456");
  EXPECT_EQ(ownFileBase(kOwnRecordingPrefix, 2026, 12, 31, 10001), "userAudio_2026123110001");
  // Two recordings of one day differ only in the random part.
  EXPECT_EQ(ownFileBase(kOwnRecordingPrefix, 2026, 3, 7, 1005254), "userAudio_2026371005254");
}

TEST(OwnFiles, PickedSuffixRunsFromTheFirstDot) {
  EXPECT_EQ(pickedSuffix("/home/ana/Pictures/cat.jpg"), ".jpg");
  EXPECT_EQ(pickedSuffix("/home/ana/Pictures/cat.tar.png"), ".tar.png");
  EXPECT_EQ(pickedSuffix("/home/ana/Pictures/cat"), "");
  // Only the file's own name counts, not a dot in a folder name.
  EXPECT_EQ(pickedSuffix("/home/ana/my.pictures/cat.jpg"), ".jpg");
  EXPECT_EQ(pickedSuffix("/home/ana/my.pictures/cat"), "");
  EXPECT_EQ(pickedSuffix("C:\\Users\\ana.s\\cat.png"), ".png");
  EXPECT_EQ(pickedSuffix("cat.jpeg"), ".jpeg");
}

TEST(OwnFiles, PlainFileNamesStayInsideTheirFolder) {
  for (const char* ok : {"userImg_202015123456.jpg", "userAudio_1.wav", ".wav", "a..b"})
    EXPECT_TRUE(isPlainFileName(ok)) << ok;
  for (const char* bad : {"", ".", "..", "../userinfo_x.dat", "sub/file.jpg", "a\\b", "/etc/passwd"})
    EXPECT_FALSE(isPlainFileName(bad)) << bad;
  // The explicit length 3 keeps the NUL inside the view; built from the bare literal, it would end
  // after "a".
  EXPECT_FALSE(isPlainFileName(std::string_view("a\0b", 3)));
}

TEST(OwnFiles, OrientationCodesGiveTheRotationThatShowsThePictureUpright) {
  const int expected[] = {0, 180, -90, 90, 0, 0, 0, 0};
  for (int code = 0; code < 8; ++code) EXPECT_EQ(rotationForOrientation(code), expected[code]) << code;
  EXPECT_EQ(rotationForOrientation(-1), 0);
  EXPECT_EQ(rotationForOrientation(8), 0);
}

}  // namespace
}  // namespace facets
