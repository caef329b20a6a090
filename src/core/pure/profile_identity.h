#pragma once
// Who the app state's student is, and the identifier their profile file is
// named by.
#include <string>

#include "core/pure/data_model.h"

namespace facets::identity {

// The text can name a student's profile: it is not empty and not "NULL",
// the exchange's stand-in for an empty field.
bool namesStudent(const Text& id);

// The identifier Load reads and the settings screen shows: the student number
// when it has more than one character and is not "NULL", else the e-mail.
std::string forLoad(const DataModel& m);

// The identifier Save writes: the e-mail when it is neither empty nor "NULL",
// else the student number as forLoad takes it; "" when there is no student.
// "NULL" never names a file.
std::string forSave(const DataModel& m);

// The app state is as the process started it: no student was signed in, no
// profile was loaded and nothing of one was changed.
bool untouched(const DataModel& m);

// Forgets the student as a logout does (DataModel::reset), keeping the list
// of stored profiles; an untouched app state keeps its start values.
void forgetStudent(DataModel& m);

}  // namespace facets::identity
