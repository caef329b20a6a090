/*
 * Draws bars as one SVG string, in a first pass finding the longest time and in a second placing a
 * label, track, bar and value for each row. Positions come from the constants below, in pixels.
 */
#include "report_chart.h"

#include <algorithm>

#include "report_html.h"

namespace facets::service::html {
namespace {

using namespace Qt::StringLiterals;

constexpr int kWidth = 760;
constexpr int kLabelWidth = 200;  // label column, right-aligned against the bars
constexpr int kTrackWidth = 400;
constexpr int kRowHeight = 30;
constexpr int kBarHeight = 18;

}  // namespace

QString barChart(const QString& area, const QString& title, const std::vector<Bar>& bars,
                 QString (*format)(std::int64_t seconds)) {
  // A default of nullptr in the header saves its users from needing the formatter's declaration.
  if (!format) format = &minutesAndSeconds;
  const auto n = [](std::int64_t v) { return QString::number(v); };
  std::int64_t longest = 0;
  for (const Bar& bar : bars) longest = std::max(longest, bar.seconds);
  // The extra 6 leave 3 pixels above the first row, where y starts, and 3 below the last.
  const int height = static_cast<int>(bars.size()) * kRowHeight + 6;
  // Every arg() takes all its values at once: a value holding "%1" stays as it is.
  QString svg = 
                    u"<svg class=\"bars %1\" xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" "
                    "aria-label=\"%2\" width=\"%3\" height=\"%4\" viewBox=\"0 0 %3 %4\">"_s
                    .arg(escape(area), escape(title), n(kWidth), n(height));
  int y = 3;
  for (const Bar& bar : bars) {
    // With a longest time of 200, a bar of 50 seconds gets 50 * 400 / 200 = 100 pixels;
    // multiplying first keeps the fraction. Tiny times still get 2 pixels so they can be seen. A
    // positive time implies longest > 0, so nothing divides by zero.
    const std::int64_t length =
        bar.seconds <= 0 ? 0 : std::max<std::int64_t>(2, bar.seconds * kTrackWidth / longest);
    // In the first row the bar starts at 3 + 6 = 9 and the text baseline lies at 3 + 15 + 5 = 23,
    // near the bar's middle.
    const QString barY = n(y + (kRowHeight - kBarHeight) / 2);
    const QString textY = n(y + kRowHeight / 2 + 5);
    const QString label = escape(bar.label);
    const QString time = format(bar.seconds);
    svg += 
               u"<g class=\"row\"><text class=\"label\" x=\"%1\" y=\"%2\" text-anchor=\"end\">"
               "%3</text>"_s
               .arg(n(kLabelWidth - 10), textY, label);
    svg += u"<rect class=\"track\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"4\"/>"_s
               .arg(n(kLabelWidth), barY, n(kTrackWidth), n(kBarHeight));
    svg += 
               u"<rect class=\"bar\" data-seconds=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" "
               "height=\"%5\" rx=\"4\"><title>%6: %7</title></rect>"_s
               .arg(n(bar.seconds), n(kLabelWidth), barY, n(length), n(kBarHeight), label, time);
    svg += u"<text class=\"value\" x=\"%1\" y=\"%2\">%3</text></g>"_s
               .arg(n(kLabelWidth + kTrackWidth + 12), textY, time);
    y += kRowHeight;
  }
  return svg + u"</svg>"_s;
}

}  // namespace facets::service::html
