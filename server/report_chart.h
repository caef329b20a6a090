#pragma once
// A horizontal bar chart as inline SVG: one row per bar, its label on the
// left, the time as minutes:seconds and seconds after the bar.
#include <QString>
#include <cstdint>
#include <vector>

namespace facets::service::html {

struct Bar {
  QString label;  // text, escaped here
  std::int64_t seconds = 0;
};

// `area` is the CSS class giving the bars their colour ("ww", "ar", "mv");
// `title` names the chart for screen readers. Bar lengths are relative to the
// longest time; a time of zero or less draws no bar, only its numbers.
// `format` writes each bar's value (by default as minutes:seconds and seconds).
QString barChart(const QString& area, const QString& title, const std::vector<Bar>& bars,
                 QString (*format)(std::int64_t seconds) = nullptr);

}  // namespace facets::service::html
