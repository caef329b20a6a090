#pragma once
// The body of the GUI test mains: a QGuiApplication on the platform plugin
// set in QT_QPA_PLATFORM (offscreen when none is set), then every test.
namespace facets::testing {

int runGuiTests(int argc, char** argv);

}  // namespace facets::testing
