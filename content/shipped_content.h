// Names of the shipped content. The content database names pictures and
// sounds without an extension ("fotos/" + "apple", "audio/" + "apple");
// pictures are PNG files and sounds WAV files.
#pragma once

#include <QString>

namespace facets::content {

inline constexpr char kDatabaseFile[] = "MyData.json";

// The file behind a shipped resource name, relative to the content base:
// "fotos/apple" -> "fotos/apple.png", "icones/fruit" -> "icones/fruit.png",
// "audio/apple" -> "audio/apple.wav"; any other name is a file name already.
QString shippedFile(const QString& resourceName);

}  // namespace facets::content
