// The theoretical models of a design: its radiation pattern, its match
// across the band and the bench tolerances.
#include "models/match.h"
#include "models/radiation.h"
#include "models/tolerance.h"
#include "models/waves.h"
#include "wording/designwords.h"
#include "wording/modelwords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <numbers>

namespace quindra {
namespace {

SlotArray arrayOf(const DesignInput &input, SlotFaces faces = SlotFaces::one) {
    const SlotArrayOutcome outcome = slotArray(calculateDesign(input), faces);
    EXPECT_TRUE(outcome.array) << slotArrayRefusalText(*outcome.refusal, '.');
    return outcome.array.value_or(SlotArray{});
}
SlotArray SetWR90() { return arrayOf({8, "10", "22.86", "10.16", "16"}); }

// The same slots at the models' own guide wavelength (c = 299.792458 mm
// GHz), (2k + 1) lambdaG / 4 from the short: where the line's voltage
// alternates exactly from slot to slot.
SlotArray atTheModelsWavelength(SlotArray array) {
    const double quarter = guideWavelengthAt(array.frequency, array.width) / 4;
    for (std::size_t k = 0; k < array.slots.size(); ++k)
        array.slots[k].fromShort = static_cast<double>(2 * k + 1) * quarter;
    return array;
}

TEST(Pattern, AUniformArrayGivesTheTextbookFigures) {
    // A uniform line of N radiators half a wavelength apart: the first side
    // lobe at -13.26 dB for a large N, the -3 dB width 0.886 lambda / (N d)
    // radians.
    for (const int n : {100, 1000}) {
        SCOPED_TRACE(n);
        std::vector<double> positions, weights;
        for (int i = 0; i < n; ++i) {
            positions.push_back(i * 0.5);
            weights.push_back(1);
        }
        const auto field = [&](double angle) {
            return arrayFactor(positions, weights, 1, std::sin(angle * std::numbers::pi / 180));
        };
        // The main lobe and the first side lobes lie within 300 / N degrees.
        const PatternFigures f = patternFigures(field, -300.0 / n, 300.0 / n, 5.0 / n);
        const double textbook = 0.886 / (n * 0.5) * 180 / std::numbers::pi;
        EXPECT_NEAR(f.halfPowerWidth, textbook, textbook * 1e-3);
        ASSERT_TRUE(f.sideLobeLevel);
        EXPECT_NEAR(*f.sideLobeLevel, -13.26, 0.01);
        EXPECT_NEAR(f.peakAngle, 0, 1e-6);
    }
}

TEST(Pattern, WidthFollowsTheProgramsBeamWidth) {
    // The program's 50.7 lambda0 / (N lambdaG / 2) is the large-array
    // limit of the uniform line; the model, array factor times the slot's own
    // pattern, agrees within 0.5 % from 8 slots on and is wider by under 2 %
    // for two slots, where the limit no longer holds. The line drives its
    // slots alike where they stand at its own half wavelengths and do not
    // couple; as designed they couple, and stand at the program's guide
    // wavelength (c = 300 mm GHz): the ends' slots are driven otherwise than
    // the middle's, the width moves by a little more, and the beam leans by
    // some hundredths of a degree.
    struct Case {
        DesignInput in;
        double margin; // share of the program's width
    };
    const Case cases[] = {
        {{8, "10", "22.86", "10.16", "2"}, 0.02},     {{8, "10", "22.86", "10.16", "8"}, 0.005},
        {{8, "10", "22.86", "10.16", "16"}, 0.005},   {{8, "10", "22.86", "10.16", "24"}, 0.005},
        {{10, "24", "10.668", "4.318", "8"}, 0.005},  {{2, "2.4", "86.36", "43.18", "24"}, 0.005},
        {{0, "1.12", "165.1", "82.55", "24"}, 0.005},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in.frequency + " GHz, " + c.in.slots + " slots");
        const double program = calculateDesign(c.in).result->beamWidth;
        SlotArray alike = atTheModelsWavelength(arrayOf(c.in));
        alike.coupling = SlotCoupling::alone;
        const PatternFigures f = axisFigures(alike);
        EXPECT_NEAR(f.halfPowerWidth, program, program * c.margin);
        EXPECT_EQ(f.peakAngle, 0);
        const PatternFigures designed = axisFigures(arrayOf(c.in));
        EXPECT_NEAR(designed.halfPowerWidth, program, program * (c.margin + 0.01));
        EXPECT_NE(designed.peakAngle, 0);
        EXPECT_LT(std::abs(designed.peakAngle), 0.05);
    }
}

TEST(Pattern, TheAxisPlaneBesideTheFieldSolver) {
    // openEMS, port-fed, thin walls, one face; the figures read off its
    // far field every degree through a cubic spline. The line's drive gives
    // the ends' slots, which have fewer neighbours, a little more than the
    // middle's: the beam narrows and the side lobes rise, as in the solver,
    // and the beam leans a few hundredths of a degree towards the top end.
    // (Taken as standing-wave voltages alike, the model's width was 1 % over
    // the solver's for 16 slots and its side lobe 0.1 dB under it.)
    struct Run {
        DesignInput in;
        double width;                    // degrees, -3 dB
        std::optional<double> sideLobe;  // dB, the higher of the two (normal meshes only)
        bool leansUp;                    // the solver's peak above broadside, well clear of its mesh
    };
    const Run runs[] = {
        {{8, "10", "22.86", "10.16", "16"}, 4.739, -13.160, true}, // normal mesh
        {{10, "21", "10.668", "4.318", "8"}, 9.335, -13.181, true}, // normal mesh
        {{8, "10", "22.86", "10.16", "4"}, 19.163, std::nullopt, false}, // coarse mesh
        {{2, "3.13", "86.36", "43.18", "8"}, 10.430, std::nullopt, false}, // coarse mesh
    };
    for (const Run &run : runs) {
        SCOPED_TRACE(run.in.frequency + " GHz, " + run.in.slots + " slots");
        const PatternFigures f = axisFigures(arrayOf(run.in));
        EXPECT_NEAR(f.halfPowerWidth, run.width, 0.005 * run.width);
        if (run.sideLobe) {
            ASSERT_TRUE(f.sideLobeLevel);
            EXPECT_NEAR(*f.sideLobeLevel, *run.sideLobe, 0.25);
        }
        if (run.leansUp) {
            EXPECT_GT(f.peakAngle, 0);
            EXPECT_LT(f.peakAngle, 0.1);
        }
    }
}

TEST(Pattern, IsSymmetricAndNormalisedInBothPlanes) {
    // At the line's own half wavelengths the slots of either half are
    // driven as their mirror images in the other half, coupling included.
    for (const SlotFaces faces : {SlotFaces::one, SlotFaces::both}) {
        const SlotArray array = atTheModelsWavelength(arrayOf({8, "10", "22.86", "10.16", "16"}, faces));
        for (const PatternPlane plane : {PatternPlane::axis, PatternPlane::transverse}) {
            const RadiationPattern p = radiationPattern(array, plane, 0.1);
            const double first = plane == PatternPlane::axis ? -90 : -180;
            ASSERT_EQ(p.points.size(), static_cast<std::size_t>(-2 * first / 0.1) + 1);
            EXPECT_DOUBLE_EQ(p.points.front().angle, first);
            EXPECT_NEAR(p.points.back().angle, -first, 1e-9);
            double top = patternFloor;
            for (std::size_t i = 0; i < p.points.size(); ++i) {
                const double level = p.points[i].level;
                ASSERT_TRUE(std::isfinite(level));
                ASSERT_GE(level, patternFloor);
                top = std::max(top, level);
                // Across the guide the cross-section is solved numerically
                // and its levels kept to the millionth.
                EXPECT_NEAR(level, p.points[p.points.size() - 1 - i].level,
                            plane == PatternPlane::axis ? 1e-9 : 2e-3)
                    << p.points[i].angle;
            }
            EXPECT_NEAR(top, 0, 1e-9);
        }
        // Behind the guide: with one face only what bends round the
        // cross-section, some 14 dB below the front; with both, the back
        // face's own beam, as strong as the front's.
        const double behind = patternAmplitude(array, PatternPlane::transverse, 180);
        const double front = patternAmplitude(array, PatternPlane::transverse, 0);
        if (faces == SlotFaces::one) {
            EXPECT_GT(20 * std::log10(behind / front), -20);
            EXPECT_LT(20 * std::log10(behind / front), -10);
        } else {
            EXPECT_NEAR(behind / front, 1, 1e-9);
        }
    }
}

TEST(Match, HoldsWhereTheSlotsResonateAndWorseAway) {
    // The design's offsets make its conductances add up to 1 at the design
    // frequency: the array matches there when its slots resonate there. Cut
    // to the length the slot model resonates at f0 (square ends, as the
    // model takes that length), each alone (the coupling between slots
    // moves their resonance again), the array matches to within the slot
    // model's conductance against Stevenson's and the design's own guide
    // wavelength (c = 300 mm GHz: 24 slots half its lambdaG apart drift a
    // tenth of a radian off the true one).
    for (const DesignInput &in :
         {DesignInput{8, "10", "22.86", "10.16", "16"}, DesignInput{10, "24", "10.668", "4.318", "8"},
          DesignInput{0, "1.12", "165.1", "82.55", "24"}}) {
        SCOPED_TRACE(in.frequency);
        SlotArray array = arrayOf(in);
        const double f0 = array.frequency;
        array.ends = SlotEnds::square;
        array.coupling = SlotCoupling::alone;
        array.slotLength =
            *resonantLength(array.width, array.height, f0, array.slotWidth, std::abs(array.slots[0].offset));
        EXPECT_NEAR(arraySlotResonance(array).frequency, f0, 1e-5 * f0);
        EXPECT_LT(matchAt(array, f0).vswr, 1.15);
        for (const double away : {0.97, 1.03})
            EXPECT_GT(matchAt(array, f0 * away).vswr, 1.5);
        const MatchBand range = matchRange(array);
        const auto two = matchBand(array, 2, range), oneAndHalf = matchBand(array, 1.5, range);
        ASSERT_TRUE(two && oneAndHalf);
        EXPECT_LT(two->low, oneAndHalf->low);
        EXPECT_LT(oneAndHalf->low, f0);
        EXPECT_GT(oneAndHalf->high, f0);
        EXPECT_GT(two->high, oneAndHalf->high);
        EXPECT_NEAR(matchAt(array, two->low).vswr, 2, 1e-6);
        EXPECT_NEAR(matchAt(array, two->high).vswr, 2, 1e-6);
    }
}

TEST(Match, AsCutTheSlotsResonateLowAndTheMatchMovesUp) {
    // Cut 0.485 lambda0 long, the design's slots resonate 2 - 3.5 % below
    // the design frequency: the array is no longer matched there, its best
    // match lies above it (the neighbours' coupling pulls the other way from
    // the slots' own resonance). With both faces the conductances add up to
    // 2 x 2.09 / 3.5 of what one face has.
    for (const DesignInput &in :
         {DesignInput{8, "10", "22.86", "10.16", "16"}, DesignInput{10, "24", "10.668", "4.318", "8"}}) {
        SCOPED_TRACE(in.frequency);
        const SlotArray one = arrayOf(in), both = arrayOf(in, SlotFaces::both);
        const double f0 = one.frequency;
        const ArraySlotResonance r = arraySlotResonance(one);
        EXPECT_TRUE(r.solved);
        EXPECT_GT(f0 / r.frequency - 1, 0.015);
        EXPECT_LT(f0 / r.frequency - 1, 0.035);
        EXPECT_GT(r.quality, 9);
        EXPECT_LT(r.quality, 12);
        EXPECT_GT(matchAt(one, f0).vswr, 1.3);
        double best = f0, lowest = matchAt(one, f0).vswr;
        for (int i = -300; i <= 300; ++i)
            if (const MatchPoint p = matchAt(one, f0 * (1 + i * 1e-4)); p.vswr < lowest)
                lowest = p.vswr, best = p.frequency;
        EXPECT_GT(best, f0);
        EXPECT_LT(best, 1.02 * f0);
        // The offsets make 3.5 sin²(pi x2 / a) = 2.09 sin²(pi x1 / a): twice
        // the slots give 2 x 2.09 / 3.5 = 1.19 times the coupling, to the
        // rounding of the offsets; the slots' conductance at resonance moves
        // a few per cent with the offset besides.
        const auto couplings = [](const SlotArray &array) {
            double sum = 0;
            for (const ArraySlot &slot : array.slots)
                sum += slotsPerPlace(array) * std::pow(std::sin(std::numbers::pi * slot.offset / array.width), 2);
            return sum;
        };
        EXPECT_NEAR(couplings(both) / couplings(one), 2 * 2.09 / 3.5, 0.005);
        EXPECT_GT(arraySlotResonance(both).fullConductance * couplings(both),
                  1.15 * arraySlotResonance(one).fullConductance * couplings(one));
    }
}

TEST(Match, TheLinesDriveKeepsThePowerAndTheReflection) {
    // The slots each alone, y = g_r s² / (1 + j Q (f / fr - fr / f)), on the
    // lossless line: what they take, sum Re(y) |V|² = perPlace sum
    // |V_slot|² / g_r, is what the wave of 1 brings in, 1 - |Gamma|²; and
    // the walk gives arrayReflection's Gamma to the last bit. Coupled, the
    // reflection still agrees; the power then also flows between the slots.
    struct Case {
        DesignInput in;
        SlotFaces faces;
        double shift; // of the frequency, of f0
        double moved; // mm, every other slot along the guide
    };
    const Case cases[] = {
        {{8, "10", "22.86", "10.16", "16"}, SlotFaces::one, 0, 0},
        {{8, "10", "22.86", "10.16", "16"}, SlotFaces::both, 0.01, 0},
        {{10, "24", "10.668", "4.318", "8"}, SlotFaces::one, -0.02, 0.3},
        {{4, "2.4", "86.36", "43.18", "24"}, SlotFaces::one, 0.03, 1.5},
        {{8, "10", "22.86", "10.16", "2"}, SlotFaces::one, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in.frequency + " GHz, " + c.in.slots + " slots");
        SlotArray array = arrayOf(c.in, c.faces);
        std::vector<ArraySlot> slots = array.slots;
        for (std::size_t k = 1; k < slots.size(); k += 2)
            slots[k].fromShort += c.moved;
        const double f = array.frequency * (1 + c.shift);
        for (const SlotCoupling coupling : {SlotCoupling::alone, SlotCoupling::mutual}) {
            array.coupling = coupling;
            const ArrayDrive drive = arrayDrive(array, slots, f);
            EXPECT_EQ(drive.reflection, arrayReflection(array, slots, f));
            ASSERT_EQ(drive.slotVoltages.size(), slots.size());
            if (coupling == SlotCoupling::mutual)
                continue;
            double taken = 0;
            for (const std::complex<double> &v : drive.slotVoltages)
                taken += slotsPerPlace(array) * std::norm(v) / arraySlotResonance(array).fullConductance;
            EXPECT_NEAR(taken, 1 - std::norm(drive.reflection), 1e-12);
            // From the short to the first slot the wave stands: a and b of
            // one size, |a|² + |b|² = 2 |a|²; beyond, at least |a|² - |b|².
            EXPECT_GT(drive.wavePower, slots.front().fromShort * (1 - std::norm(drive.reflection)));
        }
    }
    // At the design frequency and places the line alternates its voltage
    // from slot to slot, as the standing wave: every slot radiates nearly in
    // phase (the places at c = 300 mm GHz, a hair off the models' wave).
    const ArrayDrive drive = arrayDrive(SetWR90());
    for (std::size_t k = 1; k < drive.slotVoltages.size(); ++k)
        EXPECT_LT(std::abs(std::arg(drive.slotVoltages[k] / drive.slotVoltages[0])), 0.1) << k;
}

TEST(Match, StaysFiniteFromJustAboveTheCutOffToTheNextMode) {
    const SlotArray array = SetWR90();
    const MatchBand range = matchRange(array);
    EXPECT_NEAR(range.low, 1.05 * 299.792458 / 2 / 22.86, 1e-12);
    EXPECT_NEAR(range.high, 299.792458 / 22.86, 1e-12);
    const MatchCurve curve = matchCurve(array, range.low, range.high, (range.high - range.low) / 999);
    ASSERT_EQ(curve.points.size(), 1000u);
    for (const MatchPoint &p : curve.points) {
        ASSERT_TRUE(std::isfinite(p.vswr) && std::isfinite(p.returnLoss) && std::isfinite(p.reflection));
        EXPECT_GE(p.vswr, 1);
        // Near the next mode's cut-off its coupling between the slots grows
        // without bound and the slots reflect everything: the VSWR's cap.
        EXPECT_NEAR(p.vswr, std::min((1 + p.reflection) / (1 - p.reflection), maxVswr), 1e-6 * p.vswr);
    }
}

TEST(Tolerance, ReproducibleWithASeedWhateverTheThreadsAndGrowingWithTheSpread) {
    const SlotArray array = SetWR90();
    const ToleranceRun one = toleranceRun(array, {.spread = 0.2, .trials = 500, .seed = 7, .threads = 1});
    const ToleranceRun many = toleranceRun(array, {.spread = 0.2, .trials = 500, .seed = 7, .threads = 8});
    EXPECT_EQ(one.vswr, many.vswr);
    EXPECT_EQ(one.sideLobe, many.sideLobe);
    EXPECT_NE(toleranceRun(array, {.spread = 0.2, .trials = 500, .seed = 8}).vswr, one.vswr);

    // No error, no spread: every trial is the ideal design.
    const ToleranceRun none = toleranceRun(array, {.spread = 0, .trials = 50, .seed = 7});
    for (double v : none.vswr)
        EXPECT_DOUBLE_EQ(v, matchAt(array, array.frequency).vswr);

    // The more the slots may be off, the worse the match and the farther
    // the beam leans: slots moved along the guide sit where the line's
    // voltage has other phases. Far less than a width: the standing wave
    // keeps them nearly in phase.
    double last = none.vswr95, lastBeam = none.beam95;
    for (const double spread : {0.1, 0.3, 0.6}) {
        const ToleranceRun run = toleranceRun(array, {.spread = spread, .trials = 2000, .seed = 7});
        EXPECT_GT(run.vswr95, last) << spread;
        EXPECT_GT(run.beam95, lastBeam) << spread;
        EXPECT_LT(run.beam95, axisFigures(array).halfPowerWidth / 5) << spread;
        last = run.vswr95;
        lastBeam = run.beam95;
    }
    // 0.2 mm off a slot 14.55 mm long moves its resonance by the slot
    // model's own: the resonance of slots cut 0.2 mm longer, against the
    // design's, and a little less than 10 GHz × 0.2 / 14.55 (137 MHz).
    SlotArray longer = array;
    longer.slotLength += 0.2;
    const double moved = (arraySlotResonance(array).frequency - arraySlotResonance(longer).frequency) * 1000;
    EXPECT_NEAR(one.frequencyShift, moved, 0.02 * moved); // a slope at ±0.5 %, straight to 2 % over 0.2 mm
    EXPECT_GT(one.frequencyShift, 100);
    EXPECT_LT(one.frequencyShift, 10 * 0.2 / 14.55 * 1000);
}

TEST(Tolerance, TheOptionsARunTakes) {
    EXPECT_TRUE(validToleranceOptions({.spread = 0, .trials = 1}));
    EXPECT_FALSE(validToleranceOptions({.spread = -0.1}));
    EXPECT_FALSE(validToleranceOptions({.spread = std::nan("")}));
    EXPECT_FALSE(validToleranceOptions({.trials = 0}));
    EXPECT_FALSE(validToleranceOptions({.trials = maxTrials + 1}));
    EXPECT_EQ(quantile({3, 1, 2, 4}, 0.95), 4);
    EXPECT_EQ(quantile({3, 1, 2, 4}, 0.5), 2);
}

TEST(SlotArray, RefusesWhatTheModelsCannotHold) {
    const auto said = [](const SlotArrayOutcome &o) { return o.refusal ? slotArrayRefusalText(*o.refusal, '.') : ""; };
    const SlotArrayOutcome belowCutOff = slotArray(calculateDesign({8, "5", "22.86", "10.16", "16"}), SlotFaces::one);
    ASSERT_TRUE(belowCutOff.refusal);
    EXPECT_EQ(belowCutOff.refusal->kind, SlotArrayRefusal::Kind::notRun);
    EXPECT_EQ(said(belowCutOff),
              designRefusalText(calculateDesign({8, "5", "22.86", "10.16", "16"}), '.').value_or(""));
    EXPECT_EQ(said(slotArray(calculateDesign({8, "10", "22.86", "10.16", "2.5"}), SlotFaces::one)),
              "I diagrammi si calcolano solo per un numero intero di fessure: 2.5 non lo è");
    EXPECT_EQ(said(slotArray(calculateDesign({0, "1.7", "165.1", "82.55", "2"}), SlotFaces::one)),
              "Nessuna posizione delle fessure fino a 70 mm dà 50 ohm per questa disposizione: Dati Errati Fessure "
              "da un solo lato - Calcolato  .27 Impostato  .5");
    const SlotArray array = SetWR90();
    ASSERT_EQ(array.slots.size(), 16u);
    EXPECT_DOUBLE_EQ(array.slots[0].fromShort, 29.81625);
    EXPECT_DOUBLE_EQ(array.slots[1].fromShort - array.slots[0].fromShort, 19.8775);
    EXPECT_DOUBLE_EQ(array.slots[0].offset, 1.969);
    EXPECT_DOUBLE_EQ(array.slots[1].offset, -1.969);
}

} // namespace
} // namespace quindra
