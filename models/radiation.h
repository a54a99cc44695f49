// The radiation pattern of a slot array, in theory: the array factor of the
// slots times the pattern of one slot, normalised to the peak.
//
// - Array factor (any antenna text, e.g. Balanis, "Antenna Theory", ch. 6):
//   AF(theta) = sum_k a_k exp(-j k0 z_k sin theta), with z_k the slot's place
//   along the guide and a_k its excitation: the slot's own voltage as the
//   line drives it at the design frequency (models/match, arrayDrive: the
//   line's voltage at the slot, with its travelling part, times the slot's
//   admittance over the coupling of its offset). Slots lambdaG / 2 apart sit
//   on alternate signs of the line's voltage and alternate offsets turn the
//   sign again: all nearly in phase, a beam near broadside. Slots spaced
//   otherwise, or cut to resonate elsewhere, take the phases the line gives
//   them, and the beam moves.
// - One slot is the dual of a thin dipole as long as the slot (Booker): in
//   the plane of the guide axis its field goes as
//   [cos(k0 l / 2 sin theta) - cos(k0 l / 2)] / cos theta.
// - Across the axis each slot radiates through the guide's own
//   cross-section (models/crosssection: a magnetic line current on the
//   outline of the guide, a × b for sheets, (a + 2 t) × (b + 2 t) for walls
//   t thick, the slot's mouth on the outer face at its offset; the wall's
//   thickness moves nothing else in these models): towards the sides and behind
//   the guide too, a back-face slot at the same places with the same
//   magnetic current (the TE10 currents of the two broad walls run opposite
//   ways, and so do their outward normals). The pattern across the guide is
//   taken at broadside along it, the pattern along it over the front face's
//   normal: the two multiply (the beam of a long array stays near
//   broadside, where the cross-section's wavenumber is k0).
//
// Angles in degrees: in the axis plane from the face's normal towards the
// closed top end (+) or the launcher (-), -90 .. 90; in the transverse plane
// from the front face's normal, -180 .. 180, + to the right.
#pragma once

#include "models/crosssection.h"
#include "models/slotarray.h"
#include "models/turns.h"

#include <array>
#include <complex>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quindra {

enum class PatternPlane {
    axis,       // the plane of the guide axis: the vertical plane of a vertical antenna
    transverse, // across the guide: the horizontal plane
};

struct PatternPoint {
    double angle; // degrees
    double level; // dB to the peak, never below patternFloor
};

// What a builder reads off a pattern: widths and levels to a millionth,
// directions to a ten-thousandth of a degree.
struct PatternFigures {
    double peakAngle = 0;                // degrees: the direction of the beam
    double halfPowerWidth = 0;           // degrees between the -3 dB points around the peak
    std::optional<double> sideLobeLevel; // dB to the peak: the higher of the two first side lobes
    std::optional<double> sideLobeAngle; // degrees
};

struct RadiationPattern {
    PatternPlane plane = PatternPlane::axis;
    std::vector<PatternPoint> points; // from the first angle to the last, every `step`
    PatternFigures figures;           // of the plane's pattern, over -90 .. 90
};

// The lowest level a pattern shows, dB: the nulls and the shadow of the wall.
inline constexpr double patternFloor = -60;

// The field of an array's slots across the guide: the slots in two groups
// by the side of their offset (the odd ones right of the centre line, the
// even ones left), each group's excitations summed at broadside along the
// guide, each radiating through the cross-section.
class TransverseField {
public:
    explicit TransverseField(const SlotArray &array);
    // With the slots' excitations given, one a place (arrayDrive's slot voltages).
    TransverseField(const SlotArray &array, const std::vector<std::complex<double>> &excitations);
    // The far field towards `angle` degrees of the group right of the
    // centre line (0) and left of it (1), for unit excitation, with the
    // phase of the guide's centre: the front face's slots of the group
    // and, with both faces, the back face's at the same places.
    std::array<std::complex<double>, 2> groups(double angle) const;
    // The field strength of the whole array towards `angle`, not normalised.
    double operator()(double angle) const;

private:
    std::shared_ptr<const BoundaryField> field_; // shared with every field of the same guide and places
    bool bothFaces_;
    std::array<std::complex<double>, 2> excitation_{}; // each group's, summed at broadside
};

// The field strength of an array in a plane at an angle, not normalised;
// the slots' excitations worked out once, for the many angles of a pattern.
// The cross-section is solved the first time the transverse plane is asked
// (a field is used from one thread).
class PatternField {
public:
    explicit PatternField(const SlotArray &array);
    // The array's places with these excitations, one a place (a tolerance
    // trial's slots as its line drives them).
    PatternField(const SlotArray &array, const std::vector<std::complex<double>> &excitations);
    double operator()(PatternPlane plane, double angle) const;
    // Whether every slot's excitation has one phase, to a billionth of a
    // radian. Then the axis plane's field is largest at
    // broadside, exactly: a sum of phasors of one phase is largest where
    // their places add no phase (sin theta = 0), and so is the slot's own
    // pattern.
    bool inPhase() const;
    const std::vector<std::complex<double>> &excitations() const { return excitations_; }
    // The axis plane's field as operator() gives it, for the many looks of
    // a search: the array factor as a polynomial in exp(-j k0 d sin theta)
    // (d the spacing from the first slot to the last), taken by Horner's
    // rule from one sincos, each slot's small turn off the even spacing (a
    // tolerance trial's) by its series; to a few units of the direct sum's
    // last digit. Slots farther off are summed directly.
    double axisAmplitude(double angle) const;
    // How ln F of the axis plane bends at `angle`: its slope, per degree,
    // and the slope's own, per degree², from the array factor's analytic
    // derivatives (the places z_n - z_0 and their squares beside each
    // phasor, in the same sum) and the slot pattern's. For Newton's steps
    // to a peak: -slope / curvature degrees.
    struct Bend {
        double slope;
        double curvature;
    };
    Bend axisBend(double angle) const;

private:
    // Whether the sums over the slots at sin theta = s go by Horner's rule
    // (every slot's small turn off the even spacing within the series'
    // reach), and whether the short series serves.
    struct QuickSums {
        bool apply;
        bool tiny;
    };
    QuickSums quickSums(double s) const;
    // Every slot's excitation with its small turn off the even spacing at
    // sin theta = s, in one pass (no turn waits on another): the
    // excitations themselves where the slots are evenly spaced.
    const std::complex<double> *turnedAt(double s, bool tiny) const;

    struct Radiator {
        double fromShort; // mm
        double offset;    // mm
        std::complex<double> excitation;
    };
    std::vector<Radiator> radiators_;
    double k0_;         // rad/mm
    double halfLength_; // k0 l / 2, rad
    double cosHalfLength_;
    bool evenlySpaced_ = false;
    double spacing_ = 0;                               // mm, the first place to the last over the gaps between
    std::vector<double> displacements_;                // mm, each place off the even spacing
    std::vector<double> places_;                       // mm, each place from the first
    mutable std::vector<std::complex<double>> turned_; // turnedAt's
    double largestDisplacement_ = 0;                   // mm
    SlotArray array_;
    std::vector<std::complex<double>> excitations_;
    mutable std::shared_ptr<const TransverseField> transverse_;
};

// The same for one angle.
double patternAmplitude(const SlotArray &array, PatternPlane plane, double angle);

// The pattern of `array` in `plane` at steps of `step` degrees (0 < step <= 90).
RadiationPattern radiationPattern(const SlotArray &array, PatternPlane plane, double step);

// The peak of the axis plane's field nearest `start` degrees by Newton's
// steps on the slope of ln F (quadratic: a handful of looks), to
// `tolerance` degrees; none where they do not settle on a peak within
// `within` degrees of the start in eight steps.
std::optional<double> axisPeakNear(const PatternField &field, double start, double within, double tolerance);

// The figures of the axis plane alone (what the batch rows carry), found
// near broadside, where the beam of an array fed in phase points.
PatternFigures axisFigures(const SlotArray &array);

// The figures of any pattern given by its field strength, looked for in
// `from` .. `to` degrees (within -90 .. 90) from samples every `step`: the
// peak and the -3 dB points on either side refined to far below a
// thousandth of a degree, and the first side lobe beyond the first null on
// either side. A -3 dB point beyond the range is taken at its end.
PatternFigures patternFigures(const std::function<double(double angle)> &amplitude, double from = -90, double to = 90,
                              double step = 0.05);

// A direction as the figures give it: to a ten-thousandth of a degree, far
// below what a bench or a solver tells apart (the flat top of a wide beam
// leaves the last digits to rounding), and never -0.
double direction(double angle);

// The figures of a pattern known at samples (angles rising, in degrees,
// within -90 .. 90; levels in dB): the field strength between two samples
// taken on the straight line between theirs.
PatternFigures sampledPatternFigures(const std::vector<double> &angles, const std::vector<double> &levels);

// The array factor |sum_k w_k exp(j 2 pi x_k sin theta / lambda)| of a line
// of radiators at `positions` (mm) with real weights `weights`, for a
// wavelength `lambda` (mm): the textbook array, for checks.
double arrayFactor(const std::vector<double> &positions, const std::vector<double> &weights, double lambda,
                   double sinTheta);

} // namespace quindra
