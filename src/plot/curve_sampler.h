#pragma once

#include <span>
#include <string>
#include <vector>

class PlotFunction;

struct PlotPoint {
    double x;
    double y;
};
using Polyline = std::vector<PlotPoint>;

// A maximal stretch of x where the evaluation fails with one text: the first and the last x
// found failing (equal for a single point such as 1/x at 0).
struct FailingInterval {
    double first;
    double last;
    std::string text;
};

struct YRange {
    double low;
    double high;
};

// One evaluation, in the order of x; breakBefore: the curve jumps between this sample and
// the one before it.
struct PlotSample {
    double x;
    double y;
    int outcome;  // PlotFunction::Value::outcome
    bool breakBefore = false;
};

struct PlotFrame {
    double xMin;
    double xMax;
    int widthPixels;   // device pixels: at least one sample each
    int heightPixels;  // sets how closely bends are followed
};

struct Curve {
    std::vector<Polyline> polylines;  // never joined across a pole, a step or a failure
    std::vector<FailingInterval> failures;
};

// The samples at every device pixel of the frame's width, from xMin to xMax.
std::vector<PlotSample> sampleGrid(PlotFunction& function, const PlotFrame& frame);

// The y-range that shows every grid's values but the spikes beside a pole: a run of values
// beyond Tukey's far-out fences (3 interquartile ranges past the quartiles) is left out when
// it climbs in steps as tall as itself, as it does beside a pole; a smooth run stays.
YRange automaticYRange(std::span<const std::vector<PlotSample>> grids);

// Refines a grid where the curve bends by more than half a pixel in range, and where it
// changes by more than two pixels between neighbouring samples finds whether it jumps (down
// to adjacent doubles) or only climbs steeply. Each boundary of a failure is found the same
// way, so sqrt(x) fails up to the double below 0 and starts at 0.
Curve refineCurve(PlotFunction& function, const std::vector<PlotSample>& grid,
                  const PlotFrame& frame, YRange range);

// Grid, automatic range and refinement for one function alone.
Curve sampleCurve(PlotFunction& function, const PlotFrame& frame, YRange* chosenRange = nullptr);
