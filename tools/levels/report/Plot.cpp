/*
 * Builds the chart as one growing string. SVG paints in document order, so the grid and labels
 * come first, then the dots, and the mean line lies on top.
 */
#include "levels/report/Plot.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace vexa::levels {
namespace {

constexpr double kWidth = 960;
constexpr double kHeight = 420;
constexpr double kMargin = 56;
constexpr int kMeanSpan = 15;

} // namespace

std::string PlotDifficulty(const std::map<int, Measured>& levels) {
    std::string svg =
        fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
                    "<rect width=\"100%\" height=\"100%\" fill=\"#0E1234\"/>\n"
                    "<g font-family=\"sans-serif\" font-size=\"14\" fill=\"#AEB7EE\">\n",
                    kWidth, kHeight);
    // Below this point the map must have a first and a last entry; an empty one gets just the
    // background.
    if (levels.empty())
        return svg + "</g></svg>\n";
    const int first = levels.begin()->first;
    // Keeps the division in x from being by zero: level 7 alone gives a scale from 7 to 8.
    const int last = std::max(levels.rbegin()->first, first + 1);
    const double plotWidth = kWidth - 2 * kMargin;
    const double plotHeight = kHeight - 2 * kMargin;
    // The plot is 848 wide, so with levels 1 to 101, level 51 lands at 56 + 848 * 50 / 100 = 480.
    const auto x = [&](int level) { return kMargin + plotWidth * (level - first) / (last - first); };
    // SVG counts y downwards, so difficulty is subtracted from the bottom edge: 0 lies at 364, 0.5
    // at 210 and 1 at 56.
    const auto y = [&](double difficulty) { return kHeight - kMargin - plotHeight * difficulty; };
    for (int tenth = 0; tenth <= 10; tenth += 2) {
        svg += fmt::format("<line x1=\"{:.1f}\" x2=\"{:.1f}\" y1=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"#343C8C\"/>\n",
                           kMargin, kWidth - kMargin, y(tenth / 10.0), y(tenth / 10.0));
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"end\">{}%</text>\n", kMargin - 8,
                           y(tenth / 10.0) + 5, tenth * 10);
    }
    svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\">level {}</text>\n", kMargin, kHeight - kMargin + 24, first);
    svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"end\">level {}</text>\n", kWidth - kMargin,
                       kHeight - kMargin + 24, last);
    svg += fmt::format("<text x=\"{:.1f}\" y=\"28\" fill=\"#FFFFFF\" font-size=\"18\">Share of the bot's tries "
                       "lost, by level (rose: hard levels; gold: mean of {})</text>\n",
                       kMargin, kMeanSpan);
    for (const auto& [level, measured] : levels)
        svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"2.5\" fill=\"{}\"/>\n", x(level),
                           y(measured.difficulty), measured.isHard ? "#FF7FA8" : "#62C8FF");
    std::string mean;
    // The window below needs access by index, which a map does not offer.
    std::vector<std::pair<int, double>> points(levels.size());
    std::ranges::transform(levels, points.begin(), [](const auto& entry) {
        return std::pair{entry.first, entry.second.difficulty};
    });
    for (size_t i = 0; i < points.size(); ++i) {
        // The window reaches 7 entries to each side and is cut at the ends: entry 20 averages 13
        // to 27, entry 0 only 0 to 7. The test comes before the subtraction because an unsigned i
        // - 7 would wrap. Entries are counted, not level numbers, so gaps between levels do not
        // shrink the window.
        const size_t from = i >= kMeanSpan / 2 ? i - kMeanSpan / 2 : 0;
        const size_t to = std::min(points.size(), i + kMeanSpan / 2 + 1);
        double sum = 0;
        for (size_t j = from; j < to; ++j)
            sum += points[j].second;
        // Divides by the entries really summed, so the cut windows at both ends are still true
        // means.
        mean += fmt::format("{}{:.1f},{:.1f}", mean.empty() ? "" : " ", x(points[i].first),
                            y(sum / static_cast<double>(to - from)));
    }
    svg += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"#FFDF6B\" stroke-width=\"2\"/>\n", mean);
    return svg + "</g>\n</svg>\n";
}

} // namespace vexa::levels
