#include "plot/curve_sampler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "plot/plot_function.h"

namespace {

constexpr int MaxBendDepth = 6;  // halvings of a pixel's width to follow a bend
constexpr double BendPixels = 0.5;
constexpr double JumpPixels = 2;
// Evaluations one refinement may add per pixel of width, so that a curve oscillating
// without end (sin(1/x) near 0) costs a bounded time.
constexpr long EvaluationsPerPixel = 48;
constexpr double SpikeStep = 0.25;  // of a run's height: a step that makes it a spike
constexpr double FenceFactor = 3;

// Doubles in order as unsigned integers: halving the distance of two keys reaches adjacent
// doubles in at most 64 steps, and the halfway key between -a and a is 0 itself.
std::uint64_t orderKey(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    return bits >> 63 ? ~bits : bits | (std::uint64_t(1) << 63);
}

double fromKey(std::uint64_t key) {
    return std::bit_cast<double>(key >> 63 ? key & ~(std::uint64_t(1) << 63) : ~key);
}

bool adjacent(double a, double b) {
    return orderKey(b) - orderKey(a) <= 1;
}

double keyMidpoint(double a, double b) {
    const std::uint64_t ka = orderKey(a);
    return fromKey(ka + (orderKey(b) - ka) / 2);
}

class Refiner {
  public:
    Refiner(PlotFunction& function, const PlotFrame& frame, YRange range)
        : function_(function),
          low_(range.low),
          scale_(frame.heightPixels / (range.high - range.low)),
          height_(frame.heightPixels),
          evaluationsLeft_(EvaluationsPerPixel * std::max(frame.widthPixels, 1)) {}

    std::vector<PlotSample> run(const std::vector<PlotSample>& grid) {
        if (grid.empty()) return {};
        out_.push_back(grid.front());
        for (std::size_t i = 1; i < grid.size(); ++i) {
            between(grid[i - 1], grid[i], 0);
            emit(grid[i]);
        }
        return std::move(out_);
    }

  private:
    // A pixel row, held within a screen's height beyond either edge: what lies further off
    // is not followed.
    double row(double y) const {
        return std::clamp((y - low_) * scale_, -double(height_), 2.0 * height_);
    }

    bool spent() const { return evaluationsLeft_ <= 0; }

    PlotSample sample(double x) {
        --evaluationsLeft_;
        const PlotFunction::Value v = function_.evaluate(x);
        return {x, v.y, v.outcome};
    }

    void emit(PlotSample s) {
        // -0 and 0 are one point of the curve.
        if (!out_.empty() && out_.back().x == s.x && out_.back().outcome == s.outcome) return;
        s.breakBefore = std::exchange(breakNext_, false);
        out_.push_back(s);
    }

    // Emits what lies strictly between a and b.
    void between(const PlotSample& a, const PlotSample& b, int depth) {
        if (a.outcome == PlotFunction::Finite && b.outcome == PlotFunction::Finite)
            return bend(a, b, depth);
        if (a.outcome != b.outcome) boundary(a, b);
    }

    void split(const PlotSample& a, const PlotSample& m, const PlotSample& b, int depth) {
        between(a, m, depth);
        emit(m);
        between(m, b, depth);
    }

    // Where one outcome gives way to another.
    void boundary(const PlotSample& a, const PlotSample& b) {
        if (adjacent(a.x, b.x) || spent()) return;
        split(a, sample(keyMidpoint(a.x, b.x)), b, MaxBendDepth);
    }

    void bend(const PlotSample& a, const PlotSample& b, int depth) {
        const double ya = row(a.y);
        const double yb = row(b.y);
        if (depth >= MaxBendDepth || spent()) {
            if (std::fabs(yb - ya) > JumpPixels) jump(a, b);
            return;
        }
        const PlotSample m = sample(a.x + (b.x - a.x) / 2);
        if (m.outcome != PlotFunction::Finite) return split(a, m, b, depth + 1);
        if (std::fabs(row(m.y) - (ya + yb) / 2) <= BendPixels) return;
        bend(a, m, depth + 1);
        emit(m);
        bend(m, b, depth + 1);
    }

    // A change of more than JumpPixels: halves with less are climbs, adjacent doubles with
    // more a jump.
    void jump(const PlotSample& a, const PlotSample& b) {
        if (adjacent(a.x, b.x)) {
            breakNext_ = true;
            return;
        }
        if (spent()) return;
        const PlotSample m = sample(keyMidpoint(a.x, b.x));
        if (m.outcome != PlotFunction::Finite) return split(a, m, b, MaxBendDepth);
        if (std::fabs(row(m.y) - row(a.y)) > JumpPixels) jump(a, m);
        emit(m);
        if (std::fabs(row(b.y) - row(m.y)) > JumpPixels) jump(m, b);
    }

    PlotFunction& function_;
    double low_;
    double scale_;
    int height_;
    long evaluationsLeft_;
    bool breakNext_ = false;
    std::vector<PlotSample> out_;
};

Curve assemble(const PlotFunction& function, const std::vector<PlotSample>& samples) {
    Curve curve;
    bool open = false;
    int previous = PlotFunction::Finite;
    for (const PlotSample& s : samples) {
        if (s.outcome == PlotFunction::Finite) {
            if (!open || s.breakBefore) curve.polylines.emplace_back();
            curve.polylines.back().push_back({s.x, s.y});
            open = true;
        } else {
            open = false;
            if (s.outcome > 0) {
                if (s.outcome == previous)
                    curve.failures.back().last = s.x;
                else
                    curve.failures.push_back(
                        {s.x, s.x, std::string(function.failureText(s.outcome))});
            }
        }
        previous = s.outcome;
    }
    return curve;
}

// A run of samples beyond the fences is a spike when one step between neighbours covers a
// quarter of its height past the fence or more: a pole's nearest sample lies as far above
// its neighbour as it pleases, while a smooth hump, however tall, rises a little a pixel.
bool isSpike(const std::vector<PlotSample>& grid, std::size_t begin, std::size_t end,
             double lowFence, double highFence) {
    double height = 0;
    for (std::size_t j = begin; j < end; ++j)
        height = std::max(height, std::max(grid[j].y - highFence, lowFence - grid[j].y));
    double largestStep = 0;
    const std::size_t from = begin > 0 ? begin - 1 : begin;
    const std::size_t to = std::min(end + 1, grid.size());
    for (std::size_t j = from + 1; j < to; ++j) {
        if (grid[j - 1].outcome != PlotFunction::Finite || grid[j].outcome != PlotFunction::Finite)
            continue;
        largestStep = std::max(largestStep, std::fabs(grid[j].y - grid[j - 1].y));
    }
    return largestStep >= height * SpikeStep;
}

double quantile(const std::vector<double>& sorted, double q) {
    return sorted[static_cast<std::size_t>(q * double(sorted.size() - 1))];
}

}  // namespace

std::vector<PlotSample> sampleGrid(PlotFunction& function, const PlotFrame& frame) {
    const int n = std::max(frame.widthPixels, 1);
    std::vector<PlotSample> grid;
    grid.reserve(n + 1);
    const double width = frame.xMax - frame.xMin;
    for (int i = 0; i <= n; ++i) {
        // i / n of the width, not a sum of steps: the ends and the middle are exact.
        const double x = i == n ? frame.xMax : frame.xMin + width * i / n;
        const PlotFunction::Value v = function.evaluate(x);
        grid.push_back({x, v.y, v.outcome});
    }
    return grid;
}

YRange automaticYRange(std::span<const std::vector<PlotSample>> grids) {
    std::vector<double> values;
    for (const auto& grid : grids)
        for (const PlotSample& s : grid)
            if (s.outcome == PlotFunction::Finite) values.push_back(s.y);
    if (values.empty()) return {-1, 1};
    std::sort(values.begin(), values.end());
    const double q1 = quantile(values, 0.25);
    const double q3 = quantile(values, 0.75);
    const double lowFence = q1 - FenceFactor * (q3 - q1);
    const double highFence = q3 + FenceFactor * (q3 - q1);

    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    auto take = [&](double y) {
        low = std::min(low, y);
        high = std::max(high, y);
    };
    for (const auto& grid : grids) {
        auto outside = [&](std::size_t j) {
            return grid[j].outcome == PlotFunction::Finite &&
                   (grid[j].y < lowFence || grid[j].y > highFence);
        };
        std::size_t i = 0;
        while (i < grid.size()) {
            if (!outside(i)) {
                if (grid[i].outcome == PlotFunction::Finite) take(grid[i].y);
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < grid.size() && outside(end)) ++end;
            if (!isSpike(grid, i, end, lowFence, highFence))
                for (std::size_t j = i; j < end; ++j) take(grid[j].y);
            i = end;
        }
    }
    if (low > high) return {lowFence, highFence};
    if (high - low <= std::fabs(high) * 1e-12) {
        const double pad = high == 0 ? 1 : std::fabs(high) / 10;
        return {low - pad, high + pad};
    }
    const double margin = high / 20 - low / 20;  // no overflow near the largest doubles
    return {low - margin, high + margin};
}

Curve refineCurve(PlotFunction& function, const std::vector<PlotSample>& grid,
                  const PlotFrame& frame, YRange range) {
    Refiner refiner(function, frame, range);
    return assemble(function, refiner.run(grid));
}

Curve sampleCurve(PlotFunction& function, const PlotFrame& frame, YRange* chosenRange) {
    std::vector<PlotSample> grid = sampleGrid(function, frame);
    const YRange range = automaticYRange(std::span(&grid, 1));
    if (chosenRange) *chosenRange = range;
    return refineCurve(function, grid, frame, range);
}
