# Precompiled headers: the standard, Qt, JSON and test headers that most
# files of a target include, parsed once instead of once per file. A group
# of targets built with the same flags and definitions shares one (REUSE_FROM
# its first target); GCC refuses a header built with other flags (-Winvalid-pch,
# an error under -Werror), so a group never mixes the app's code (which has
# QT_NO_CAST_*) with the tests'. Only src/platform and the tests get the Qt
# Quick headers. The test programs of the screens spend their time in code
# generation, not in headers, and would gain less than their header costs.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without.
set(facets_pch_std <algorithm> <functional> <map> <memory> <optional> <set> <string> <utility> <vector>)
set(facets_pch_json <nlohmann/json.hpp>)
set(facets_pch_qt_core <QByteArray> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QPointer> <QString>
                       <QStringList> <QUrl> <QVariant>)
set(facets_pch_qt_qml <QQmlEngine> <QtQml/qqmlregistration.h> <QtQml/qqmlprivate.h>)
set(facets_pch_qt_quick <QImage> <QQuickItem> <QQuickWindow>)
set(facets_pch_qt_sql <QSqlDatabase> <QSqlQuery>)
set(facets_pch_qt_paint <QImage> <QPainter> <QPainterPath>)
set(facets_pch_gtest <gtest/gtest.h> <gmock/gmock.h>)

# facets_pch_group(SETS <set>... TARGETS <first> <other>...): the first
# existing target builds the header of the named sets, the others reuse it.
function(facets_pch_group)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SETS;TARGETS")
  set(headers "")
  foreach(set IN LISTS arg_SETS)
    list(APPEND headers ${facets_pch_${set}})
  endforeach()
  set(first "")
  foreach(target IN LISTS arg_TARGETS)
    if(NOT TARGET ${target})
      continue()
    endif()
    if(first STREQUAL "")
      set(first ${target})
      target_precompile_headers(${target} PRIVATE ${headers})
    else()
      target_precompile_headers(${target} REUSE_FROM ${first})
    endif()
  endforeach()
endfunction()

# The app's Qt-free logic and its tests. The resampler's vector kernels are
# built for other instruction sets than the header.
file(GLOB facets_pch_kernels ${PROJECT_SOURCE_DIR}/src/core/pure/resample_*.cpp)
set_source_files_properties(${facets_pch_kernels} DIRECTORY ${PROJECT_SOURCE_DIR}/src/core/pure
                            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
facets_pch_group(SETS std json TARGETS facets_pure)
facets_pch_group(SETS std json gtest TARGETS core_tests)
# The content tools.
facets_pch_group(SETS std json qt_core qt_paint TARGETS facets-make-content facets-make-lesson)

if(FACETS_FUZZ)
  return()
endif()

# The app: the platform and the subsystems on it.
facets_pch_group(SETS std qt_core qt_qml qt_quick TARGETS facets_platform)
facets_pch_group(SETS std qt_core qt_qml
  TARGETS facets_core facets_shell facets_accounts facets_vocabulary facets_window facets_ar
          facets_checkpoints)

# The tests of the platform. Qt Test defines the folder of each test program
# (QT_TESTCASE_BUILDDIR), so a header is shared within one folder only; the
# other test programs spend their time in code generation, not in headers.
facets_pch_group(SETS std qt_core qt_qml qt_quick gtest
  TARGETS platform_test_support platform_tests platform_3d_tests)
# The school service (its headers are most of the work of the libc++ build's
# clang) and its tests.
facets_pch_group(SETS std json qt_core qt_sql TARGETS facets_service)
facets_pch_group(SETS std json qt_core qt_sql gtest TARGETS server_tests)
