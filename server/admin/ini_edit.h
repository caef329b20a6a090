#pragma once
// Sets values in an INI file in place: the comments, the order and the other
// lines stay as they are. The file is replaced whole (a new file renamed over
// it) with the owner, group and mode of the old one.
#include <QString>
#include <utility>
#include <vector>

namespace facets::service::admin {

// Each key as "section/name"; the value is written as it is (it must need no
// quoting). A key not in the file is added at the end of its section, a
// section not in the file at the end. Throws AdminError when the file cannot
// be read or replaced.
void setIniValues(const QString& path, const std::vector<std::pair<QString, QString>>& values);

}  // namespace facets::service::admin
