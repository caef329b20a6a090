// Test main for tests that draw: Qt Quick 3D draws only in a real window.
// The program first runs itself again through scripts/with-display, which
// gives it an X display (a virtual one when none is set), Qt's X11 platform
// and Mesa's software driver kept loaded for the leak checker; so it draws
// the same from ctest, ./test or a shell. Listing the tests draws nothing.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/gui_tests.h"

namespace {

constexpr const char* kReady = "FACETS_DISPLAY_READY";

bool listsTests(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--gtest_list_tests") return true;
  return false;
}

// X's keyboard library reads its names by length, which ASan's strict string
// checks take for overflows, and the preloaded driver comes before ASan's
// runtime. Options already set come last, so they win.
void relaxSanitizer() {
  std::string options = "strict_string_checks=0:verify_asan_link_order=0";
  if (const char* set = std::getenv("ASAN_OPTIONS"); set && *set) options += std::string(":") + set;
  setenv("ASAN_OPTIONS", options.c_str(), 1);
}

[[noreturn]] void runOnDisplay(int argc, char** argv) {
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) {
    std::perror("readlink /proc/self/exe");
    std::exit(2);
  }
  self[n] = '\0';
  setenv(kReady, "1", 1);
  relaxSanitizer();
  std::vector<char*> args{const_cast<char*>(FACETS_WITH_DISPLAY), self};
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execv(FACETS_WITH_DISPLAY, args.data());
  std::perror(FACETS_WITH_DISPLAY);
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  if (!listsTests(argc, argv) && !std::getenv(kReady)) runOnDisplay(argc, argv);
  return facets::testing::runGuiTests(argc, argv);
}
