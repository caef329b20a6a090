#pragma once
// What this device keeps beside the profiles, in the data folder's
// "device_prefs.json": whether the app plays its short sounds, and which
// practice links each student has opened here. Read whole at each call and
// written whole (platform/whole_file.h); a missing or unreadable file gives
// the defaults.
#include <QString>
#include <set>
#include <string>

namespace facets::device_prefs {

inline constexpr const char* kFileName = "device_prefs.json";

// The short sounds of answers, stamps and pages (on unless turned off).
bool soundsOn();
[[nodiscard]] bool setSoundsOn(bool on, QString* why = nullptr);

// The practice links (1-4) that the student of profile `id` opened on this
// device; "" is the student exploring without a profile.
std::set<int> checkpointsOpened(const std::string& id);
[[nodiscard]] bool markCheckpointOpened(const std::string& id, int link, QString* why = nullptr);

}  // namespace facets::device_prefs
