/*
 * Reads a reflection measured at the connector beside the launcher model and, when given, a
 * solver's run, and turns the difference into a verdict. readMeasured drives it: curveFigures
 * reduces each curve to its best match, its match at f0 and its VSWR 2 band, fitMeasured searches
 * for the slot cut and launcher lengths that bring the model nearest the measured points, and the
 * verdict follows from that fit. Only a launcher verdict goes on to launcherAdvice, which takes
 * the measured S11 back to the slots' load with loadAtProbe and runs trial launchers forward again
 * with connectorFromLoad. The searches by bisection and the walks along a curve need points that
 * rise in frequency.
 */
#include "models/measured.h"

#include "models/roots.h"
#include "models/waves.h"

#include <algorithm>
#include <cmath>

namespace quindra {

namespace {

using Complex = std::complex<double>;

constexpr double floorDb = -maxReturnLoss;

// A reflection of 0 has no logarithm, so it gets the floor, as does a NaN, for which the
// comparison is false. The floor also keeps very deep dips finite for the parabola in
// curveFigures.
double inDb(double reflection) { return reflection > 0 ? std::max(20 * std::log10(reflection), floorDb) : floorDb; }

// The frequency passed is a dummy, since just the VSWR is taken from the result.
double vswrOf(double reflection) { return matchPoint(0, reflection).vswr; }

// Where the straight line from (f1, v1) to (f2, v2) reaches `level`.
double crossing(double f1, double v1, double f2, double v2, double level) {
    // Equal values would divide by zero, so the first frequency is returned for them. Example:
    // VSWR 2.5 at 10.0 and 1.5 at 10.1 cross 2 at 10.0 + (-0.5)(0.1)/(-1) = 10.05.
    return v1 == v2 ? f1 : f1 + (level - v1) * (f2 - f1) / (v2 - v1);
}

} // namespace

std::optional<Complex> interpolatedReflection(const std::vector<ReflectionPoint> &points, double f) {
    // The range test is written negated so that a NaN frequency also gives none. Past it, f is at
    // most the last frequency, so the search below finds a point and `above` can be dereferenced.
    if (points.empty() || !(f >= points.front().frequency && f <= points.back().frequency))
        return std::nullopt;
    const auto above = std::lower_bound(points.begin(), points.end(), f,
                                        [](const ReflectionPoint &p, double at) { return p.frequency < at; });
    // A point exactly at f is returned untouched, and the first point has no lower neighbour to
    // draw a line from. Past this test low.frequency < f < above->frequency, so the division for t
    // cannot be by zero.
    if (above->frequency == f || above == points.begin())
        return above->s11;
    const ReflectionPoint &low = *(above - 1);
    const double t = (f - low.frequency) / (above->frequency - low.frequency);
    return low.s11 + t * (above->s11 - low.s11);
}

// Works on magnitudes alone. The best match is found first, because the VSWR band falls back to it
// when f0 itself is outside the band or outside the span.
CurveFigures curveFigures(const std::vector<double> &frequencies, const std::vector<double> &reflections, double f0) {
    CurveFigures c;
    // Lists of unequal length are read as far as the shorter one; n, not size(), bounds each
    // search below.
    const std::size_t n = std::min(frequencies.size(), reflections.size());
    if (n == 0)
        return c;
    c.span = {frequencies.front(), frequencies[n - 1]};
    // The best: the least point within the window around f0 (anywhere
    // when none lies there), then the parabola's vertex in dB.
    const auto near = [&](std::size_t i) { return std::abs(frequencies[i] - f0) <= fitWindow * f0; };
    // Decides whether the window limits the search for the best. With f0 = 10 it runs from 9.5 to
    // 10.5, both ends included.
    bool anyNear = false;
    for (std::size_t i = 0; i < n && !anyNear; ++i)
        anyNear = near(i);
    // k == n stands for "nothing picked yet". At least one point is eligible, either in the window
    // or because the window is ignored, so k is a valid index after the loop. Of equal reflections
    // the first is kept.
    std::size_t k = n;
    for (std::size_t i = 0; i < n; ++i)
        if ((!anyNear || near(i)) && (k == n || reflections[i] < reflections[k]))
            k = i;
    double bestF = frequencies[k], bestDb = inDb(reflections[k]);
    // The first and last points lack a neighbour on one side, so a best match there stays at the
    // sampled point. The neighbours used may lie outside the window around f0.
    if (k > 0 && k + 1 < n) {
        const double x0 = frequencies[k - 1], x1 = frequencies[k], x2 = frequencies[k + 1];
        const double y0 = inDb(reflections[k - 1]), y1 = bestDb, y2 = inDb(reflections[k + 1]);
        // Zero when the three points lie on one straight line, which has no vertex.
        const double d = (x1 - x0) * (y1 - y2) - (x1 - x2) * (y1 - y0);
        if (d != 0 && y1 > floorDb) {
            // Example: -18, -20 and -19 dB at 9.9, 10.0 and 10.1 give d = -0.3 and a numerator of
            // 0.01, so x = 10.0 + 0.5 * 0.01 / 0.3 = 10.017, drawn towards the lower neighbour.
            // The value there is about -20.04 dB.
            const double x = x1 - 0.5 * ((x1 - x0) * (x1 - x0) * (y1 - y2) - (x1 - x2) * (x1 - x2) * (y1 - y0)) / d;
            // The least point of the window can have a still lower neighbour outside it, which can
            // throw the vertex beyond the three points; the sampled point is then kept.
            if (x > x0 && x < x2) {
                // The parabola through the three points, at x (Lagrange's form).
                const double y = y0 * (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2)) +
                                 y1 * (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2)) +
                                 y2 * (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
                bestF = x;
                // Keeps the refined value from coming out above the sampled one.
                bestDb = std::min(y, y1);
            }
        }
    }
    // Back from dB to a magnitude: -20 dB gives 0.1.
    c.best = matchPoint(bestF, std::pow(10.0, bestDb / 20));
    // At the design frequency, on the straight line between its neighbours.
    std::optional<double> atDesign;
    std::size_t above = n; // the first point at or above f0
    // Being within the span guarantees that lower_bound finds an index below n, so
    // frequencies[above] can be read. Outside the span atDesign stays empty.
    if (f0 >= c.span.low && f0 <= c.span.high) {
        above = static_cast<std::size_t>(std::lower_bound(frequencies.begin(), frequencies.begin() + n, f0) -
                                         frequencies.begin());
        if (frequencies[above] == f0 || above == 0) {
            atDesign = reflections[above];
        } else {
            // Magnitudes are interpolated here: 0.2 at 9.9 and 0.4 at 10.1 give 0.3 at 10.0. The
            // overload for ReflectionPoint replaces this value with one that respects the phase.
            const double t = (f0 - frequencies[above - 1]) / (frequencies[above] - frequencies[above - 1]);
            atDesign = reflections[above - 1] + t * (reflections[above] - reflections[above - 1]);
        }
        c.atDesign = matchPoint(f0, *atDesign);
    }
    // The VSWR 2 band, out from f0 where it is within, else from the best.
    double start = 0, startVswr = 0;
    std::size_t up = 0; // the first point above the start
    if (c.atDesign && c.atDesign->vswr <= 2) {
        start = f0;
        startVswr = c.atDesign->vswr;
        // A point exactly at f0 is already the start of the walk, so the upward walk begins with
        // the one after it.
        up = frequencies[above] == f0 ? above + 1 : above;
    } else if (c.best.vswr <= 2) {
        start = c.best.frequency;
        startVswr = c.best.vswr;
        // When the best match is the last point this is n: the upward walk then has no steps and
        // the band reaches the high end.
        up = static_cast<std::size_t>(std::upper_bound(frequencies.begin(), frequencies.begin() + n, start) -
                                      frequencies.begin());
    } else {
        // Neither f0 nor the best match is within VSWR 2, so vswr2 stays empty and vswr2ReachesEnd
        // false.
        return c;
    }
    // The band starts as the whole span; each walk below pulls in its edge at the first point
    // above 2, and an edge that is not pulled in is the curve's end.
    MatchBand band{c.span.low, c.span.high};
    bool reachesEnd = true;
    double f = start, v = startVswr;
    // The index is unsigned, so it is tested before it is decremented: the first pass sees up - 1,
    // the last sees 0, and up = 0 gives no pass.
    for (std::size_t i = up; i-- > 0;) {
        // Passes over the start itself when it coincides with a point; its VSWR is already in v.
        if (frequencies[i] >= start)
            continue;
        const double vi = vswrOf(reflections[i]);
        if (vi > 2) {
            // f and v hold the last place within 2, at first the start itself, so the crossing
            // lies between two places on either side of the level.
            band.low = crossing(frequencies[i], vi, f, v, 2);
            reachesEnd = false;
            break;
        }
        f = frequencies[i];
        v = vi;
    }
    f = start;
    v = startVswr;
    bool highEnd = true;
    for (std::size_t i = up; i < n; ++i) {
        const double vi = vswrOf(reflections[i]);
        if (vi > 2) {
            band.high = crossing(f, v, frequencies[i], vi, 2);
            highEnd = false;
            break;
        }
        f = frequencies[i];
        v = vi;
    }
    c.vswr2 = band;
    // One open end is enough to set the flag; it does not tell which end it was.
    c.vswr2ReachesEnd = reachesEnd || highEnd;
    return c;
}

CurveFigures curveFigures(const std::vector<ReflectionPoint> &points, double f0) {
    std::vector<double> frequencies, reflections;
    frequencies.reserve(points.size());
    reflections.reserve(points.size());
    for (const ReflectionPoint &p : points) {
        frequencies.push_back(p.frequency);
        reflections.push_back(std::abs(p.s11));
    }
    CurveFigures c = curveFigures(frequencies, reflections, f0);
    // At f0 the complex line, as the analyser's points have a phase.
    if (const std::optional<Complex> s = interpolatedReflection(points, f0))
        c.atDesign = matchPoint(f0, std::abs(*s));
    return c;
}

// Undoes the probe's formula step by step: S11 to impedance, less the probe's reactance, to the
// total admittance at the probe, less the part of the closed guide below it. What remains is the
// admittance looking up to the slots, returned as a reflection. No screw enters, so the result
// holds for screws set flush.
Complex loadAtProbe(const LauncherGeometry &g, Complex measured, double f) {
    const double beta = guideWavenumberAt(f, g.width);
    const double below = g.guideLength - g.probeFromShort;
    // The normalised admittance of the shorted length below the probe, -j cot(beta * below). At a
    // quarter guide wavelength the cotangent is 0 and this length adds nothing.
    const Complex down(0, -1 / std::tan(beta * below));
    const double r10 = probeModeResistance(g.width, g.height, g.probeLength, f);
    const double x = probeReactance(g.width, g.height, g.probeLength, g.probeDiameter, f);
    const Complex zin = connectorImpedance * (1.0 + measured) / (1.0 - measured);
    const Complex up = 2 * r10 / (zin - Complex(0, x)) - down;
    return (1.0 - up) / (1.0 + up);
}

// The way forward from a load at the probe's plane to S11 at the connector, with whatever screws
// and probe length g has. With the same g and no screw in, it undoes loadAtProbe, which lets
// launcherAdvice compare trials with the measured value.
Complex connectorFromLoad(const LauncherGeometry &g, Complex load, double f) {
    const double beta = guideWavenumberAt(f, g.width);
    std::vector<LauncherScrew> screws;
    for (const LauncherScrew &s : g.screws)
        if (s.fromShort < g.probeFromShort && s.depth > 0)
            screws.push_back(s);
    // The walk below goes from the short towards the probe, so the screws must be in that order,
    // whatever order g lists them in.
    std::sort(screws.begin(), screws.end(), [](const auto &x, const auto &y) { return x.fromShort < y.fromShort; });
    Complex gamma = load;
    if (!screws.empty()) {
        // Up from the probe to the farthest screw, then down through them all.
        double at = screws.front().fromShort;
        // The load is known at the probe but the screws act farther up, so its phase is first
        // turned back to the farthest screw. With the probe at 30 and screws at 10 and 20, the
        // turns cover +20, 0, -10 and -10: they cancel, and what is left is the effect of the
        // shunts.
        gamma *= std::polar(1.0, 2 * beta * (g.probeFromShort - at));
        for (const LauncherScrew &s : screws) {
            gamma *= std::polar(1.0, -2 * beta * (s.fromShort - at));
            at = s.fromShort;
            gamma = withShunt(gamma, screwAdmittance(g.width, g.height, s, f));
        }
        gamma *= std::polar(1.0, -2 * beta * (g.probeFromShort - at));
    }
    const Complex z = probeImpedanceOnLoad(g, gamma, f);
    return (z - connectorImpedance) / (z + connectorImpedance);
}

PredictedCurve modelConnectorCurve(const SlotArray &array, const LauncherGeometry &launcher, const MatchBand &span) {
    constexpr int samples = 400;
    PredictedCurve c;
    const double cutOff = modeCutOff(1, 0, array.width, array.height);
    for (int i = 0; i <= samples; ++i) {
        const double f = span.low + (span.high - span.low) * i / samples;
        // The guide carries no wave at or below the cut-off, so those samples are dropped. A span
        // wholly below it gives an empty curve, which curveFigures accepts.
        if (!(f > cutOff))
            continue;
        c.frequencies.push_back(f);
        c.reflections.push_back(connectorMatchAt(array, launcher, f).reflection);
    }
    return c;
}

namespace {

// The change of one kind, sampled then narrowed by Brent's minimum, that
// brings |S11| at f0 lowest; none when nothing beats `now` by 1 dB.
template <class Reflection>
std::optional<double> bestChange(Reflection reflection, double from, double to, double now) {
    // The coarse sampling finds the right dip where there are several; the narrowing then looks
    // one step either side of it. For a range of 0 to 6 mm a step is 0.05 mm. On a tie the value
    // nearer `from` is kept.
    constexpr int samples = 120;
    double best = from, least = reflection(from);
    const double step = (to - from) / samples;
    for (int i = 1; i <= samples; ++i) {
        const double at = from + step * i;
        if (const double r = reflection(at); r < least) {
            least = r;
            best = at;
        }
    }
    // peakBetween looks for a maximum, so the reflection is negated. The window is clamped to the
    // allowed range when the best sample is at its end.
    const double narrowed = peakBetween([&](double at) { return -reflection(at); }, std::max(from, best - step),
                                        std::min(to, best + step), best, 1e-3);
    // To the hundredth of a mm a builder can set.
    const double rounded = std::round(narrowed * 100) / 100;
    // Judged at the rounded value, as that is the one reported. From 0.4 (-7.96 dB) the change
    // must reach below about 0.357 (-8.96 dB). The negated comparison also turns a NaN into no
    // advice.
    if (!(inDb(reflection(rounded)) < inDb(now) - 1))
        return std::nullopt;
    return rounded;
}

// The launcher as the fit finds it built: its probe and its bottom end
// moved, the screws flush.
LauncherGeometry asBuilt(const LauncherGeometry &g, const MeasuredFit &fit) {
    LauncherGeometry built = g;
    built.probeLength += fit.probeChange;
    // probeFromShort is left alone, so lengthening the guide moves just the closed end below the
    // probe, by shortChange.
    built.guideLength += fit.shortChange;
    for (LauncherScrew &screw : built.screws)
        screw.depth = 0;
    return built;
}

// The load is worked out once from the measurement and held fixed; each trial changes the launcher
// and runs connectorFromLoad on that load. The launcher passed in should be the one from asBuilt,
// since the load is found for its lengths.
std::vector<LauncherAdvice> launcherAdvice(const LauncherGeometry &g, Complex measured, double f0) {
    std::vector<LauncherAdvice> advice;
    const Complex load = loadAtProbe(g, measured, f0);
    // The small margin lets rounding pass for a load that reflects everything; written negated,
    // the test also stops a NaN load.
    if (!(std::abs(load) <= 1 + 1e-9))
        return advice;
    const double now = std::abs(measured);
    // Each screw alone, numbered from the probe up.
    std::vector<std::size_t> order;
    // Screws at or beyond the probe are left out, as connectorFromLoad ignores them too. `order`
    // holds indices into g.screws, so that the sorting leaves the launcher itself untouched.
    for (std::size_t i = 0; i < g.screws.size(); ++i)
        if (g.screws[i].fromShort < g.probeFromShort)
            order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&](std::size_t x, std::size_t y) { return g.screws[x].fromShort > g.screws[y].fromShort; });
    for (std::size_t n = 0; n < order.size(); ++n) {
        // A fresh copy for each screw, with all of them flush, so one screw's trial depth does not
        // carry over into the next trial.
        LauncherGeometry tried = g;
        for (LauncherScrew &s : tried.screws)
            s.depth = 0;
        const auto reflection = [&](double depth) {
            tried.screws[order[n]].depth = depth;
            return std::abs(connectorFromLoad(tried, load, f0));
        };
        // reflection() writes its depth into `tried` on each call, so it is called again with the
        // chosen depth to get the match reported.
        if (const std::optional<double> depth = bestChange(reflection, 0.0, 0.6 * g.height, now))
            advice.push_back({.kind = LauncherAdvice::Kind::screw,
                              .screw = static_cast<int>(n + 1),
                              .change = *depth,
                              .reached = matchPoint(f0, reflection(*depth))});
    }
    // The probe longer or shorter, below the guide's height.
    {
        LauncherGeometry tried = g;
        const auto reflection = [&](double change) {
            tried.probeLength = g.probeLength + change;
            return std::abs(connectorFromLoad(tried, load, f0));
        };
        // Keeps the probe's tip clear of the opposite wall. With height 10 and probe 8 the limits
        // are 2.4 and 9.5 - 8 = 1.5, so at most 1.5 mm is added.
        const double longest = std::min(0.3 * g.probeLength, 0.95 * g.height - g.probeLength);
        if (const std::optional<double> change = bestChange(reflection, -0.3 * g.probeLength, longest, now);
            change && *change != 0)
            advice.push_back({.kind = LauncherAdvice::Kind::probe,
                              .change = *change,
                              .reached = matchPoint(f0, reflection(*change))});
    }
    // Best first, screws and probe mixed, as MeasuredReading promises for its advice.
    std::sort(advice.begin(), advice.end(),
              [](const auto &x, const auto &y) { return x.reached.reflection < y.reached.reflection; });
    return advice;
}

} // namespace

// A grid search over three changes at once, then a refinement around its best point. The grid uses
// tables and a formula written out in misfit; the refinement and the final misfit call
// connectorReflection instead.
MeasuredFit fitMeasured(const std::vector<ReflectionPoint> &points, const SlotArray &array,
                        const LauncherGeometry &launcher) {
    constexpr std::size_t most = 100;
    const double f0 = array.frequency;
    const double cutOff = modeCutOff(1, 0, array.width, array.height);
    std::vector<const ReflectionPoint *> within;
    // `within` and `used` hold pointers into `points`, which must stay unchanged while the fit
    // runs.
    for (const ReflectionPoint &p : points)
        if (std::abs(p.frequency - f0) <= fitWindow * f0 && p.frequency > cutOff)
            within.push_back(&p);
    MeasuredFit fit;
    if (within.empty())
        return fit;
    const std::size_t take = std::min(within.size(), most);
    std::vector<const ReflectionPoint *> used;
    // Spreads the picks evenly and includes both ends: for 200 points i runs 0 to 99 and the index
    // i * 199 / 99 from 0 to 199. Up to 100 points, each is taken once. A single point is handled
    // apart, as take - 1 would be 0.
    for (std::size_t i = 0; i < take; ++i)
        used.push_back(within[take > 1 ? i * (within.size() - 1) / (take - 1) : 0]);
    const std::size_t n = used.size();
    // The grid: the slots' cut, the probe's length, the short's distance.
    constexpr int cuts = 41, probes = 13, shorts = 13;
    // Each grid is centred on no change: k = 0, 20 and 40 give -0.05, 0 and +0.05. The counts must
    // stay odd for the middle index to be the centre.
    const auto cutAt = [](int k) { return (k - cuts / 2) * 0.0025; };
    const auto probeAt = [&](int j) { return launcher.probeLength * (j - probes / 2) * 0.05; };
    const double lambdaG0 = guideWavelengthAt(f0, array.width);
    const auto shortAt = [&](int m) { return lambdaG0 * (m - shorts / 2) / 24.0; };
    double topSlot = 0;
    for (const ArraySlot &slot : array.slots)
        topSlot = std::max(topSlot, slot.fromShort);
    const double below = launcher.guideLength - launcher.probeFromShort;
    // The slots' load at the probe's plane for each cut and frequency.
    std::vector<Complex> load(static_cast<std::size_t>(cuts) * n);
    std::vector<double> beta(n);
    SlotArray cut = array;
    for (std::size_t i = 0; i < n; ++i)
        beta[i] = guideWavenumberAt(used[i]->frequency, array.width);
    // The tables pay because the grid has 41 * 13 * 13 = 6929 combinations, while the array is
    // worked out for just 41 cuts and the probe for 13 lengths at each frequency. Row k starts at
    // k * n.
    for (int k = 0; k < cuts; ++k) {
        // Sets the error on the working copy, replacing whatever error the slots came with. A
        // share of -0.02 on a 16 mm slot is -0.32 mm.
        for (ArraySlot &slot : cut.slots)
            slot.lengthError = cutAt(k) * array.slotLength;
        for (std::size_t i = 0; i < n; ++i)
            load[static_cast<std::size_t>(k) * n + i] =
                arrayReflection(cut, cut.slots, used[i]->frequency) *
                std::polar(1.0, -2 * beta[i] * (launcher.probeFromShort - topSlot));
    }
    // The probe's resistance and reactance for each length and frequency.
    std::vector<double> r10(static_cast<std::size_t>(probes) * n), x(r10.size());
    for (int j = 0; j < probes; ++j)
        for (std::size_t i = 0; i < n; ++i) {
            const double length = launcher.probeLength + probeAt(j), f = used[i]->frequency;
            r10[static_cast<std::size_t>(j) * n + i] = probeModeResistance(launcher.width, launcher.height, length, f);
            x[static_cast<std::size_t>(j) * n + i] =
                probeReactance(launcher.width, launcher.height, length, launcher.probeDiameter, f);
        }
    // The mean squared distance between model and measurement in the complex plane, so phase
    // counts as well as magnitude. The probe's formula is the one that loadAtProbe inverts, with
    // the short moved by shortAt(m).
    const auto misfit = [&](int k, int j, int m) {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Complex g = load[static_cast<std::size_t>(k) * n + i];
            const Complex up = (1.0 - g) / (1.0 + g);
            const Complex down(0, -1 / std::tan(beta[i] * (below + shortAt(m))));
            const std::size_t at = static_cast<std::size_t>(j) * n + i;
            const Complex z = 2 * r10[at] / (up + down) + Complex(0, x[at]);
            sum += std::norm((z - connectorImpedance) / (z + connectorImpedance) - used[i]->s11);
        }
        return sum / static_cast<double>(n);
    };
    // Starts from the design itself, and another grid point must be strictly better to replace it,
    // so a tie leaves the design in place.
    int bk = cuts / 2, bj = probes / 2, bm = shorts / 2;
    double least = misfit(bk, bj, bm);
    for (int k = 0; k < cuts; ++k)
        for (int j = 0; j < probes; ++j)
            for (int m = 0; m < shorts; ++m)
                if (const double e = misfit(k, j, m); e < least) {
                    least = e;
                    bk = k;
                    bj = j;
                    bm = m;
                }
    // Between the grid's points: each of the three by Brent's minimum
    // within a step either way of the best, twice round, on the misfit
    // worked out afresh (the probe's sums for its own length).
    double share = cutAt(bk), probe = probeAt(bj), shorter = shortAt(bm);
    // Shares `cut` with the table code above but sets each slot's error on every call, so the
    // order of calls does not matter. The screws are flush here, as the measurement is taken to
    // be.
    const auto misfitAt = [&](double cutShare, double probeChange, double shortChange) {
        for (ArraySlot &slot : cut.slots)
            slot.lengthError = cutShare * array.slotLength;
        LauncherGeometry g = launcher;
        g.probeLength += probeChange;
        g.guideLength += shortChange;
        for (LauncherScrew &screw : g.screws)
            screw.depth = 0;
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += std::norm(connectorReflection(cut, g, used[i]->frequency) - used[i]->s11);
        return sum / static_cast<double>(n);
    };
    const double probeStep = launcher.probeLength * 0.05, shortStep = lambdaG0 / 24;
    // One value is searched at a time with the other two at their latest values; the second round
    // lets the first ones answer to changes in the later ones. Each window is centred on the
    // current value, so it moves with it.
    for (int round = 0; round < 2; ++round) {
        share = peakBetween([&](double v) { return -misfitAt(v, probe, shorter); }, share - 0.0025, share + 0.0025,
                            share, 1e-5);
        probe = peakBetween([&](double v) { return -misfitAt(share, v, shorter); }, probe - probeStep,
                            probe + probeStep, probe, 1e-3);
        shorter = peakBetween([&](double v) { return -misfitAt(share, probe, v); }, shorter - shortStep,
                              shorter + shortStep, shorter, 1e-3);
    }
    fit.slotCut = share;
    fit.probeChange = probe;
    fit.shortChange = shorter;
    // Worked out at the final three values, as the grid's `least` belongs to a point since left
    // behind. It is a mean square; readMeasured takes its root.
    fit.misfit = misfitAt(share, probe, shorter);
    return fit;
}

PredictedCurve solverCurve(const SimulationResults &run) {
    PredictedCurve c;
    c.frequencies = run.s11Frequency;
    // The run gives dB, the curve needs magnitudes: -20 dB becomes 0.1. The complex values are
    // copied as they are and may be empty, which readMeasured checks.
    for (const double db : run.s11)
        c.reflections.push_back(std::pow(10.0, db / 20));
    c.s11 = run.s11Complex;
    return c;
}

MeasuredReading readMeasured(const std::vector<ReflectionPoint> &points, const SlotArray &array,
                             const LauncherGeometry &launcher, const std::optional<PredictedCurve> &solver) {
    MeasuredReading r;
    const double f0 = array.frequency;
    r.measured = curveFigures(points, f0);
    r.designFrequency = f0;
    r.slotLength = array.slotLength;
    // The model is sampled over the measured span, so the measured figures must come first; the
    // solver's points are cut to the same span, so that a dip outside it is not compared.
    const PredictedCurve model = modelConnectorCurve(array, launcher, r.measured.span);
    r.model = curveFigures(model.frequencies, model.reflections, f0);
    if (solver) {
        // The solver's points within the measured span, as far as it has some.
        PredictedCurve within;
        for (std::size_t i = 0; i < solver->frequencies.size() && i < solver->reflections.size(); ++i)
            if (solver->frequencies[i] >= r.measured.span.low && solver->frequencies[i] <= r.measured.span.high) {
                within.frequencies.push_back(solver->frequencies[i]);
                within.reflections.push_back(solver->reflections[i]);
            }
        if (!within.frequencies.empty())
            r.solver = curveFigures(within.frequencies, within.reflections, f0);
    }
    const bool near = std::any_of(points.begin(), points.end(), [&](const ReflectionPoint &p) {
        return std::abs(p.frequency - f0) <= fitWindow * f0;
    });
    // Leaves before the fit: without points in the window fitMeasured returns all zeros, which
    // would otherwise read as slots exactly as designed.
    if (!near) {
        r.verdict = MeasuredVerdict::notNear;
        return r;
    }
    r.fit = fitMeasured(points, array, launcher);
    r.slotCut = r.fit.slotCut;
    double threshold = uncalibratedSlotCutThreshold;
    // The fit compares complex values, so the run serves only if it has one for each of its
    // frequencies. Otherwise the wider threshold for the model alone stays in force.
    if (solver && !solver->s11.empty() && solver->s11.size() == solver->frequencies.size()) {
        std::vector<ReflectionPoint> run;
        for (std::size_t i = 0; i < solver->s11.size(); ++i)
            run.push_back({solver->frequencies[i], solver->s11[i]});
        r.solverFit = fitMeasured(run, array, launcher);
        // Subtracting the run's share takes out the error that the model shows on the design
        // itself. Example: a measured -0.016 against a run's -0.006 leaves -0.010, beyond 0.005,
        // so the slots are said to be short.
        r.slotCut -= r.solverFit->slotCut;
        threshold = slotCutThreshold;
    }
    // The order of the tests matters: a poor fit rules out the slot share, and a slot error is
    // named before the launcher is blamed. When no test applies, the verdict keeps its default,
    // asDesigned.
    if (std::sqrt(r.fit.misfit) > explainedMisfit)
        r.verdict = MeasuredVerdict::notExplained;
    else if (std::abs(r.slotCut) > threshold)
        r.verdict = r.slotCut < 0 ? MeasuredVerdict::slotsShort : MeasuredVerdict::slotsLong;
    else if (r.measured.atDesign && r.measured.atDesign->vswr > 2)
        r.verdict = MeasuredVerdict::launcher;
    // The advice starts from the launcher with the fitted lengths, not the designed ones, and from
    // the complex S11 at f0, since a magnitude alone would not fix the load.
    if (r.verdict == MeasuredVerdict::launcher)
        if (const std::optional<Complex> s = interpolatedReflection(points, f0))
            r.advice = launcherAdvice(asBuilt(launcher, r.fit), *s, f0);
    return r;
}

} // namespace quindra
