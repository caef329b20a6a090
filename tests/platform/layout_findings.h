#pragma once
// The check of a small layout scene: the findings the layout checks make of
// it are none, or exactly one of the expected kind whose text holds `what`.
#include <gtest/gtest.h>

#include <vector>

#include "platform/layout_inspector.h"

namespace facets::layout {

inline void expectOnlyFinding(const std::vector<Finding>& found, const char* kind, const char* what) {
  std::string all;
  for (const Finding& f : found) all += (f.kind + QStringLiteral(": ") + f.what + QLatin1Char('\n')).toStdString();
  if (std::string(kind).empty()) {
    EXPECT_TRUE(found.empty()) << all;
    return;
  }
  ASSERT_EQ(found.size(), 1u) << all;
  EXPECT_EQ(found[0].kind, QLatin1String(kind)) << all;
  EXPECT_TRUE(found[0].what.contains(QString::fromUtf8(what))) << all;
}

}  // namespace facets::layout
