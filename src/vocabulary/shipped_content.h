#pragma once
// The content shipped with the app (services().contentBase): the database
// "MyData.json", card icons under "icones/", item pictures under "fotos/",
// item sounds under "audio/". The database names pictures and sounds
// without an extension.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace facets::shipped {

// A shipped picture ("fotos", "apple"), or an empty address when there is
// none of that name.
QUrl picture(const QString& folder, const QString& name);
// A shipped sound ("audio/" + name), or an empty address.
QUrl sound(const QString& name);
// The bytes of a shipped file, or nothing, with `why`.
std::optional<QByteArray> read(const QString& relative, QString* why = nullptr);

}  // namespace facets::shipped
