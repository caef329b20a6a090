// Test main for tests that need a GUI application (offscreen).
#include "support/gui_tests.h"

int main(int argc, char** argv) { return facets::testing::runGuiTests(argc, argv); }
