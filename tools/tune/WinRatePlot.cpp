/*
 * Draws the win rates of the levels with event 0 as an SVG picture, returned as text. The rates
 * are gathered in the order of the proofs and handed to a plot, which turns each into a point and
 * joins the points into a curve. A second curve smooths the first by averaging neighbours. Both
 * use the same scales as the rules and labels.
 */
#include "tune/WinRatePlot.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "bake/core/Text.h"

namespace {

constexpr double kLeft = 50;
constexpr double kBottom = 240;
constexpr double kPlotWidth = 830;
constexpr double kPixelsPerPercent = 2;
constexpr int kPercentsPerRule = 25;
constexpr int kLevelsPerLabel = 50;
/// The running mean takes in this many levels to either side.
constexpr int kMeanReach = 10;

class Plot {
public:
    explicit Plot(std::vector<int> rates) : rates_(std::move(rates)) {}

    std::string svg() const {
        std::vector<double> means(count());
        for (int index = 0; index < count(); ++index) means[index] = meanAround(index);
        // Later elements are painted over earlier ones, so the curves come after the rules and the
        // mean comes last.
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="275" font-family="sans-serif" )"
               R"(font-size="13" text-anchor="middle"><rect width="900" height="275" fill="white"/>)" +
               label(kLeft + kPlotWidth / 2, 22, "The bot's win rate by level, and its running mean") + axes() +
               curve({rates_.begin(), rates_.end()}, "#2b9cf2", 1) + curve(means, "#f0354f", 2.5) + "\n</svg>\n";
    }

private:
    int count() const { return static_cast<int>(rates_.size()); }
    // Levels count from 1, so the last one lies on the right edge. Of 200 levels, the 50th is at
    // 50 + 830 * 50 / 200 = 257.5. Callers loop up to `count()`, so an empty plot never divides by
    // zero here.
    double xOf(int level) const { return kLeft + kPlotWidth * level / count(); }
    // SVG's y grows downwards, hence the subtraction: 100 percent lies at 240 - 200 = 40.
    static double yOf(double percent) { return kBottom - kPixelsPerPercent * percent; }

    double meanAround(int index) const {
        // The window shrinks at both ends instead of running out of the list: index 0 averages at
        // most 11 levels, itself and the 10 after it.
        const int first = std::max(index - kMeanReach, 0);
        const int end = std::min(index + kMeanReach + 1, count());
        return std::accumulate(rates_.begin() + first, rates_.begin() + end, 0.0) / (end - first);
    }

    // The space at the end keeps points apart when they are strung together for a polyline.
    static std::string point(double x, double y) { return bake::formatNumber(x) + "," + bake::formatNumber(y) + " "; }

    static std::string label(double x, double y, const std::string& text) {
        return "\n<text transform=\"translate(" + point(x, y) + ")\">" + text + "</text>";
    }

    static std::string line(const std::string& points, const std::string& colour, double width) {
        return "\n<polyline fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + bake::formatNumber(width) +
               "\" points=\"" + points + "\"/>";
    }

    std::string curve(const std::vector<double>& percents, const std::string& colour, double width) const {
        std::string points;
        // The index starts at 0 but `xOf` counts from 1.
        for (int index = 0; index < count(); ++index) points += point(xOf(index + 1), yOf(percents[index]));
        return line(points, colour, width);
    }

    std::string axes() const {
        std::string marks;
        for (int percent = 0; percent <= 100; percent += kPercentsPerRule) {
            // Text stands on its baseline, so 4 pixels more bring the figures about level with
            // their rule.
            marks += line(point(kLeft, yOf(percent)) + point(kLeft + kPlotWidth, yOf(percent)), "#dddddd", 1) +
                     label(kLeft / 2, yOf(percent) + 4, std::to_string(percent) + "%");
        }
        for (int level = kLevelsPerLabel; level <= count(); level += kLevelsPerLabel) {
            marks += label(xOf(level), kBottom + 20, std::to_string(level));
        }
        return marks;
    }

    std::vector<int> rates_;
};

}  // namespace

std::string winRatePlot(const Proofs& proofs) {
    std::vector<int> rates;
    for (const auto& [id, proof] : proofs) {
        // The axis numbers levels by their place in this list, not by `id.number`.
        if (id.event == 0) rates.push_back(proof.winRate);
    }
    return Plot(rates).svg();
}
