/*
 * Loading prefers the student number and saving the e-mail; both pass over a number that is "NULL"
 * or shorter than two characters.
 */
#include "core/pure/profile_identity.h"

#include "core/pure/player_data.h"

namespace facets::identity {
namespace {

// A student number counts from two characters on.
bool namesByNumber(const Text& matricula) { return namesStudent(matricula) && text::length(matricula) > 1; }

}  // namespace

bool namesStudent(const Text& id) { return text::length(id) > 0 && *id != "NULL"; }

std::string forLoad(const DataModel& m) { return namesByNumber(m.matricula) ? *m.matricula : text::orEmpty(m.email); }

std::string forSave(const DataModel& m) {
  if (namesStudent(m.email)) return *m.email;
  return namesByNumber(m.matricula) ? *m.matricula : std::string();
}

bool untouched(const DataModel& m) {
  // Built once from a default state; a difference in users alone does not count as a change.
  static const PlayerData start = PlayerData::from(DataModel());
  return !m.logado && PlayerData::from(m) == start;
}

void forgetStudent(DataModel& m) {
  if (untouched(m)) return;
  // Moved out before the reset and put back afterwards, so the list survives it.
  auto users = std::move(m.users);
  m.reset();
  m.users = std::move(users);
}

}  // namespace facets::identity
