#include "window/pure/own_photo.h"

#include <gtest/gtest.h>

#include <string>

namespace facets::own_photo {
namespace {

TEST(OwnPhoto, NameIsPrefixDateWithoutLeadingZerosAndRandom) {
  EXPECT_EQ(baseName(2020, 3, 5, 10001), "userImg_foto_20203510001");
  EXPECT_EQ(baseName(2026, 12, 31, 10065254), "userImg_foto_2026123110065254");
}

TEST(OwnPhoto, ExtensionFromTheFilesOwnNameOrTheDecodedFormat) {
  struct Case {
    const char* path;
    const char* format;
    const char* extension;
  };
  for (const Case& c : {Case{"/home/ana/Pictures/cat.jpg", "jpeg", ".jpg"},
                        Case{"/home/ana/Pictures/cat.tar.PNG", "png", ".tar.PNG"},
                        Case{"/home/ana/my.pictures/cat.png", "png", ".png"},  // never a folder's dot
                        Case{"/home/ana/my.pictures/cat", "jpeg", ".jpg"},     // no dot in its own name
                        Case{"C:\\Fotos.2020\\gato.jpeg", "jpeg", ".jpeg"},
                        Case{"/tmp/cat.j pg", "png", ".png"},                  // a space
                        Case{"/tmp/cat.jpg%2F..", "jpeg", ".jpg"},             // anything but letters, digits, dots
                        Case{"/tmp/cat.", "png", ".png"}}) {
    EXPECT_EQ(extension(c.path, c.format), c.extension) << c.path;
  }
}

TEST(OwnPhoto, OrientationTable) {
  struct Row {
    const char* name;
    int rotation;
    const char* text;
  };
  const Row rows[8] = {{"UP", 0, " \n rodei 4"},           {"DOWN", 180, " \n rodei 3"},
                       {"LEFT", -90, " \n rodei 1"},       {"RIGHT", 90, " \n rodei 2"},
                       {"UP_MIRRORED", 0, " \n rodei 4"},  {"DOWN_MIRRORED", 0, " \n rodei 4"},
                       {"LEFT_MIRRORED", 0, " \n rodei 4"}, {"RIGHT_MIRRORED", 0, " \n rodei 4"}};
  for (int code = 0; code < 8; ++code) {
    const Orientation o = orientation(code);
    EXPECT_EQ(std::string(o.name), rows[code].name);
    EXPECT_EQ(o.rotation, rows[code].rotation) << code;
    EXPECT_EQ(std::string(o.text), rows[code].text) << code;
  }
  EXPECT_EQ(std::string(orientation(9).name), "UP");
}

}  // namespace
}  // namespace facets::own_photo
