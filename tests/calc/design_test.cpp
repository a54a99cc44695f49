/*
 * Checks the slot-array calculation from its input texts to its finished result. A recorder stands
 * in for the observer and turns progress marks, values and failed searches into lines of text, so
 * one log shows both what a run reported and in which order. Results are compared as formatted
 * text, digit for digit, while the offset search is also called directly and held against a plain
 * loop that makes every pass. The refusal tests rest on one rule: the input is judged between
 * progress 10 and progress 20, so a refused run logs two marks and no value.
 */
#include "calc/design.h"
#include "calc/numbers.h"
#include "wording/designwords.h"

#include <gtest/gtest.h>
#include "calc/guide.h"
#include <random>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quindra {
namespace {

// The refusal of a frequency below cut-off, up to its figure.
constexpr const char *cutOffText =
    "Dati Errati per il campo Frequenza - La Frequenza deve superare la frequenza di taglio della Guida (";

// Records every report of a run as one line of text, in order.
class Recorder final : public DesignSteps {
public:
    void progress(int percent) override { log.push_back("progress " + std::to_string(percent)); }
    // Written with a point whatever separator the input used, so logs of different runs can be
    // compared as text.
    void value(DesignField field, double v) override {
        log.push_back(std::string(designFieldName(field)) + " " + formatNumber(v, '.'));
    }
    // The prefix "notice " is seven characters long, and the tests strip it with substr(7); change
    // the two together.
    void searchFailed(SlotFaces faces, const SlotSearchOutcome &outcome) override {
        log.push_back("notice " + slotSearchNotice(faces, outcome));
    }
    std::vector<std::string> log;
};

// What stopped a run, in words, for a failed assertion's message.
std::string refusalOf(const Design &design) { return designRefusalText(design, '.').value_or(""); }

// Position -1 stands for a guide typed by hand, not picked from the catalogue. Such a run gets no
// band checks, so tests that expect them build their DesignInput with a real position instead.
DesignInput input(const char *f, const char *a, const char *b, const char *n) { return {-1, f, a, b, n}; }

// The seventeen fields written with formatNumber and "."; "absent" for a
// missing offset.
std::map<std::string, std::string> written(const DesignResult &r) {
    // The map sorts by name, so comparing two of them says nothing about the order of the fields;
    // the log tests cover that.
    std::map<std::string, std::string> out;
    for (DesignField field : allDesignFields) {
        // An offset whose search failed has no value. Writing it as "absent" keeps the entry in
        // the map, so a failed search is compared like any other field.
        const auto v = fieldValue(r, field);
        out[std::string(designFieldName(field))] = v ? formatNumber(*v, '.') : "absent";
    }
    return out;
}

// One full run: the input, the text of the seventeen fields and the notices of failed searches in
// the order they are reported.
struct WorkedExample {
    DesignInput in;
    std::map<std::string, std::string> expected;
    std::vector<std::string> notices;
};

// The distances follow from lambdaG as rounded to three decimals, not from the unrounded
// wavelength. In the first example slotSpacing is 39.755 / 2 = 19.8775 and lastSlotToTopEdge is
// 0.75 x 39.755 = 29.81625. The third example has both searches fail, which leaves the two offsets
// absent but the other fields filled in.
std::vector<WorkedExample> workedExamples() {
    return {
        {input("10", "22.86", "10.16", "16"),
         {{"lambda0", "30"},
          {"lambdaG", "39.755"},
          {"guideRatio", "1.325"},
          {"beamWidth", "4.782"},
          {"gain", "13.263"},
          {"offsetOneSide", "1.969"},
          {"offsetTwoSides", "1.514"},
          {"slotDiameter", "0.6"},
          {"slotHeight", "14.55"},
          {"slotSpacing", "19.8775"},
          {"singleSlotOffset", "7.5"},
          {"lastSlotToTopEdge", "29.81625"},
          {"launcherToBottomEdge", "29.81625"},
          {"launcherToFirstScrew", "24.846875"},
          {"screwSpacing", "24.846875"},
          {"launcherLength", "7.5"},
          {"launcherDiameter", "1.5902"}},
         {}},
        {input("24", "10.668", "4.318", "8"),
         {{"lambda0", "12.5"},
          {"lambdaG", "15.424"},
          {"guideRatio", "1.233"},
          {"beamWidth", "10.271"},
          {"gain", "9.943"},
          {"offsetOneSide", "1.689"},
          {"offsetTwoSides", "1.282"},
          {"slotDiameter", "0.25"},
          {"slotHeight", "6.06"},
          {"slotSpacing", "7.712"},
          {"singleSlotOffset", "3.1"},
          {"lastSlotToTopEdge", "11.568"},
          {"launcherToBottomEdge", "11.568"},
          {"launcherToFirstScrew", "17.352"},
          {"screwSpacing", "9.64"},
          {"launcherLength", "3.1"},
          {"launcherDiameter", "0.61696"}},
         {}},
        {input("1.7", "165.1", "82.55", "2"),
         {{"lambda0", "176.47"},
          {"lambdaG", "208.789"},
          {"guideRatio", "1.183"},
          {"beamWidth", "42.852"},
          {"gain", "3.74"},
          {"offsetOneSide", "absent"},
          {"offsetTwoSides", "absent"},
          {"slotDiameter", "3.52"},
          {"slotHeight", "85.58"},
          {"slotSpacing", "104.3945"},
          {"singleSlotOffset", "44.1"},
          {"lastSlotToTopEdge", "156.59175"},
          {"launcherToBottomEdge", "156.59175"},
          {"launcherToFirstScrew", "130.493125"},
          {"screwSpacing", "26.098625"},
          {"launcherLength", "44.1"},
          {"launcherDiameter", "8.35156"}},
         {"Dati Errati Fessure da un solo lato - Calcolato  .27 Impostato  .5",
          "Dati Errati Fessure su due lati - Calcolato  .453 Impostato  .5"}},
    };
}

TEST(CalculateDesign, WorkedExamplesDigitForDigit) {
    for (const WorkedExample &ex : workedExamples()) {
        SCOPED_TRACE(ex.in.frequency + " GHz");
        Recorder rec;
        const Design outcome = calculateDesign(ex.in, rec);
        // The result is dereferenced below, so a refused run has to end the test here, with its
        // refusal as the message.
        ASSERT_TRUE(outcome.completed()) << refusalOf(outcome);
        // Map equality also catches a field that is missing or one too many, not only a wrong
        // figure.
        EXPECT_EQ(written(*outcome.result), ex.expected);
        std::vector<std::string> notices;
        for (const std::string &line : rec.log)
            if (line.rfind("notice ", 0) == 0)
                notices.push_back(line.substr(7));
        EXPECT_EQ(notices, ex.notices);
    }
}

TEST(CalculateDesign, ReportsInTheOrderOfTheSteps) {
    Recorder rec;
    // The returned design is dropped on purpose: this test is about the log alone.
    calculateDesign(input("10", "22.86", "10.16", "16"), rec);
    // A value follows the progress mark of the step that produced it, and nothing precedes
    // progress 20 except the two marks that a refused run also shows. Moving a report across a
    // mark changes what an observer sees and fails here, even if the figures stay the same.
    const std::vector<std::string> expected = {"progress 1",
                                               "progress 10",
                                               "progress 20",
                                               "lambda0 30",
                                               "progress 30",
                                               "lambdaG 39.755",
                                               "guideRatio 1.325",
                                               "progress 40",
                                               "beamWidth 4.782",
                                               "progress 50",
                                               "gain 13.263",
                                               "progress 60",
                                               "offsetOneSide 1.969",
                                               "progress 70",
                                               "offsetTwoSides 1.514",
                                               "progress 80",
                                               "slotDiameter 0.6",
                                               "slotHeight 14.55",
                                               "progress 90",
                                               "slotSpacing 19.8775",
                                               "singleSlotOffset 7.5",
                                               "lastSlotToTopEdge 29.81625",
                                               "launcherToBottomEdge 29.81625",
                                               "launcherToFirstScrew 24.846875",
                                               "screwSpacing 24.846875",
                                               "launcherLength 7.5",
                                               "launcherDiameter 1.5902",
                                               "progress 100"};
    EXPECT_EQ(rec.log, expected);
}

TEST(CalculateDesign, FailedSearchesReportNoticesInPlaceOfTheirValues) {
    Recorder rec;
    calculateDesign(input("1.7", "165.1", "82.55", "2"), rec);
    // Gives a line's index in the log, or the log's size when the line is missing. A lost notice
    // therefore cannot pass as the line right after progress 60 or 70, because other lines still
    // follow those marks.
    const auto at = [&](const std::string &line) {
        return std::find(rec.log.begin(), rec.log.end(), line) - rec.log.begin();
    };
    const auto notice1 = at("notice Dati Errati Fessure da un solo lato - Calcolato  .27 Impostato  .5");
    const auto notice2 = at("notice Dati Errati Fessure su due lati - Calcolato  .453 Impostato  .5");
    // The notice takes the very place where a successful run reports offsetOneSide, directly after
    // progress 60; the second one does the same after progress 70.
    EXPECT_EQ(notice1, at("progress 60") + 1);
    EXPECT_EQ(notice2, at("progress 70") + 1);
    EXPECT_EQ(at("progress 80"), notice2 + 1);
    // A failed search does not stop the run: the later steps are still reported, up to the end.
    EXPECT_EQ(rec.log.back(), "progress 100");
}

// The value a run returns holds what the run said on the way: the numbers
// it read, each search's outcome, the notices it reported and the band check;
// a watched and an unwatched run return the same value.
TEST(CalculateDesign, TheDesignHoldsWhatTheRunSaid) {
    // An input beside what the returned design must hold: the numbers as read, whether each search
    // found an offset, and the keys of the band checks in order.
    struct Case {
        DesignInput in;
        char separator;
        DesignNumbers numbers;
        bool oneSideFound, twoSidesFound;
        std::vector<std::string> checkCodes;
    };
    // The second case draws two checks because the TE20 cut-off of WR90 is twice that of TE10, 2 x
    // 6.56 = about 13.1 GHz, and 15 GHz lies above it.
    const std::vector<Case> cases = {
        // WR90 in its band: both found, only the band's information.
        {{8, "10", "22.86", "10.16", "16"}, '.', {10, 22.86, 10.16, 16}, true, true, {"insideBand"}},
        // WR90 at 15 GHz with commas: above the TE20 cut-off and out of its band.
        {{8, "15,0", "22,86", "10,16", "16"}, ',', {15, 22.86, 10.16, 16}, true, true, {"multiMode", "outsideBand"}},
        // WR650 at 1.7 GHz, 2 slots: both searches fail; a typed guide has no band of its own.
        {{-1, "1.7", "165.1", "82.55", "2"}, '.', {1.7, 165.1, 82.55, 2}, false, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in.frequency);
        Recorder rec;
        const Design design = calculateDesign(c.in, rec);
        ASSERT_TRUE(design.completed()) << refusalOf(design);
        EXPECT_EQ(design.input.frequency, c.in.frequency);
        // Exact comparison of doubles: "15,0" and "22,86" have to be read as the same doubles the
        // literals give, with no tolerance.
        EXPECT_EQ(design.numbers.frequency, c.numbers.frequency);
        EXPECT_EQ(design.numbers.width, c.numbers.width);
        EXPECT_EQ(design.numbers.height, c.numbers.height);
        EXPECT_EQ(design.numbers.slots, c.numbers.slots);
        EXPECT_EQ(design.search(SlotFaces::one).offset.has_value(), c.oneSideFound);
        EXPECT_EQ(design.search(SlotFaces::both).offset.has_value(), c.twoSidesFound);
        // The search outcome and the result field hold the same offset twice. Comparing the
        // optionals also covers the failed case, where both must be empty.
        EXPECT_EQ(design.search(SlotFaces::one).offset, design.result->offsetOneSide);
        EXPECT_EQ(design.search(SlotFaces::both).offset, design.result->offsetTwoSides);
        // The notices are the steps' notices, and each is its search's figures.
        std::vector<std::string> reported, fromSearches;
        for (const std::string &line : rec.log)
            if (line.rfind("notice ", 0) == 0)
                reported.push_back(line.substr(7));
        // One side before both sides, the order in which the run makes its searches; the vectors
        // are compared in order below.
        for (SlotFaces side : {SlotFaces::one, SlotFaces::both})
            if (!design.search(side).offset)
                fromSearches.push_back(slotSearchNotice(side, design.search(side)));
        // The notices are reached by three routes: from the finished design, from the log of the
        // run and rebuilt from the search outcomes. Agreement means a report made afterwards says
        // what the observer was told on the way.
        EXPECT_EQ(searchNotices(design), reported);
        EXPECT_EQ(searchNotices(design), fromSearches);
        std::vector<std::string> codes;
        for (const BandCheck &check : design.checks)
            codes.emplace_back(bandCheckKey(check.kind));
        EXPECT_EQ(codes, c.checkCodes);
        // The band check is repeated here on the expected numbers and the position, so the run
        // must have passed on these same four values.
        EXPECT_EQ(design.checks.size(),
                  checkBand(c.numbers.frequency, c.numbers.width, c.numbers.height, c.in.waveguidePosition).size());
        // The count stands in for "there is a warning" with these cases only: one key is
        // insideBand, which is information, and two keys are multiMode and outsideBand, which
        // warn. A new case with a single warning would need a different condition.
        EXPECT_EQ((design.firstWarning() != nullptr), c.checkCodes.size() > 1);

        // The overload without an observer must do the same calculation; watching a run may not
        // influence it.
        const Design unwatched = calculateDesign(c.in);
        EXPECT_EQ(written(*unwatched.result), written(*design.result));
        EXPECT_EQ(searchNotices(unwatched), searchNotices(design));
    }
}

TEST(CalculateDesign, NumbersGivenAreRunAsTheyAreAndTheTextsOnlyKept) {
    // The numbers run; the texts beside them are kept for the reports and
    // never read: an empty frequency would end the run, 12 GHz is another.
    const DesignNumbers numbers{10, 22.86, 10.16, 16};
    // The reference run reads the same four numbers from proper texts.
    const Design typed = calculateDesign({8, "10", "22.86", "10.16", "16"});
    // The second set alone spoils the four texts: another frequency, a width that is no number, an
    // empty height and 3 slots. Reading any of them would refuse the run or change its figures.
    for (const DesignInput &texts : {DesignInput{8, "", "22.86", "10.16", "16"}, DesignInput{8, "12", "x", "", "3"}}) {
        SCOPED_TRACE(texts.frequency);
        const Design design = calculateDesign(texts, numbers);
        ASSERT_TRUE(design.completed()) << refusalOf(design);
        // The odd texts must come back unchanged, not rewritten from the numbers that were run.
        EXPECT_EQ(design.input, texts);
        EXPECT_EQ(design.numbers.frequency, 10);
        EXPECT_EQ(written(*design.result), written(*typed.result));
        EXPECT_EQ(searchNotices(design), searchNotices(typed));
        EXPECT_EQ(design.checks.size(), typed.checks.size());
    }
}

TEST(CalculateDesign, ARefusedRunHoldsItsMessageAndNothingItDidNotReach) {
    // 5 GHz lies below the 6.56 GHz cut-off of WR90, so the fields are readable but the run is
    // refused.
    const Design design = calculateDesign(input("5", "22.86", "10.16", "16"));
    EXPECT_FALSE(design.completed());
    ASSERT_TRUE(design.refusal);
    EXPECT_EQ(design.refusal->kind, InputRefusal::Kind::cutOff);
    // The separator is chosen when the text is made, not when the run is: the refusal carries the
    // frequency as a number, and here it is written with a comma for an input that used points.
    EXPECT_EQ(designRefusalText(design, ','), std::string(cutOffText) + "6,56167979002625 GHz)");
    // The numbers read before the refusal are kept, so a report can still show them.
    EXPECT_EQ(design.numbers.frequency, 5);
    // The entries are optionals and are looked at directly, because a search that was never made
    // differs from one that was made and failed: the latter has an outcome without an offset.
    EXPECT_FALSE(design.searches[0].has_value());
    EXPECT_FALSE(design.searches[1].has_value());
    EXPECT_TRUE(searchNotices(design).empty());
    EXPECT_TRUE(design.checks.empty());
    EXPECT_EQ(design.firstWarning(), nullptr);
}

TEST(SlotSearch, FirstExampleSucceedsOnThe1970thPassJustBelowTheMultiple) {
    // Unrounded wavelengths of 10 GHz in WR90, as the run computes them.
    const double lambda0 = 300.0 / 10.0;
    const double q = lambda0 / (22.86 * 2);
    const double lambdaG = lambda0 / std::sqrt(1 - q * q);
    // The one-side search: factor 2.09 and a target conductance of 1 / 16 = 0.0625 for each of 16
    // slots.
    const SlotSearchOutcome one = searchSlotOffset(lambda0, lambdaG, 22.86, 10.16, 2.09, 1.0 / 16);
    ASSERT_TRUE(one.offset.has_value());
    // The passes advance by a thousandth of a millimetre, added up one at a time. After 1970 of
    // them the rounding errors leave 1.96999999999989 instead of 1.97, and cutting that to three
    // decimals gives 1.969. Computing the offset as 1970 x 0.001 would look equivalent but would
    // change the result, so the accumulated sum has to be kept.
    EXPECT_EQ(one.passes, 1970);
    EXPECT_EQ(formatNumber(one.lastOffset, '.'), "1.96999999999989");
    EXPECT_LT(one.lastOffset, 1.97);
    EXPECT_EQ(*one.offset, 1.969);
}

TEST(SlotSearch, AFailedSearchMakesAllPassesUpTo70) {
    const double lambda0 = 300.0 / 1.7;
    const double q = lambda0 / (165.1 * 2);
    const double lambdaG = lambda0 / std::sqrt(1 - q * q);
    // Two slots ask for 0.5 each, more than this guide reaches at any offset the search tries.
    const SlotSearchOutcome out = searchSlotOffset(lambda0, lambdaG, 165.1, 82.55, 2.09, 0.5);
    EXPECT_FALSE(out.offset.has_value());
    // 70 mm in steps of 0.001 mm makes 70000 passes. The accumulated sum ends a little short of
    // 70, hence the two bounds below instead of an exact figure.
    EXPECT_EQ(out.passes, 70000);
    EXPECT_LT(out.lastOffset, 70.0);
    EXPECT_GT(out.lastOffset, 69.999);
    // The conductance left by a failed search is already rounded to the figure its notice prints,
    // so it can be compared exactly.
    EXPECT_EQ(out.conductance, 0.27);
    EXPECT_EQ(out.target, 0.5);
    EXPECT_EQ(slotSearchNotice(SlotFaces::one, out),
              "Dati Errati Fessure da un solo lato - Calcolato  .27 Impostato  .5");
}

// The search skips passes; it must end where the loop that makes every pass
// ends, outcome for outcome: on seeded guides, frequencies, slot counts and
// both factors (most searches succeed, some find no offset, some guides are
// narrower than the sine's top within 70 mm), and on the edges: a target
// that u K only just reaches, a guide so narrow that the steps straddle the
// top of the sine, one wider than the search.
TEST(SlotSearch, SkippingPassesEndsWhereEveryPassEnds) {
    // The arguments of the search in their order: the two wavelengths, the guide's width and
    // height, the factor and the target.
    struct Search {
        double lambda0, lambdaG, a, b, k, t;
    };
    std::vector<Search> searches;
    // A fixed seed repeats the same cases from run to run. The draws are taken in sequence, so
    // adding or removing one in the loop changes the cases after it. The standard leaves the
    // distribution's algorithm to the library, so another library may draw other guides from the
    // same seed.
    std::mt19937_64 random(20261221);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 6000; ++i) {
        // The product of two draws from 0 to 1 averages 1/4, so widths gather near the low end:
        // about 51.5 mm on average in a range of 2 to 200.
        const double a = 2 + 198 * unit(random) * unit(random); // mm, more narrow guides than wide
        const double b = a * (0.2 + 0.6 * unit(random));
        // Keeps lambda0 / (2 a) between 0.5 and 0.99, so the root below is of a positive number
        // and lambdaG stays finite.
        const double lambda0 = 2 * a * (0.5 + 0.49 * unit(random)); // above the cut-off
        const double q = lambda0 / (2 * a);
        const double lambdaG = lambda0 / std::sqrt(1 - q * q);
        const double k = unit(random) < 0.5 ? 2.09 : 3.5;
        const double n = std::floor(1 + 99 * unit(random) * unit(random));
        searches.push_back({lambda0, lambdaG, a, b, k, 1 / n});
    }
    // u K just at a thousandth, a hair over and under the target.
    const double l0 = 30, lg = l0 / std::sqrt(1 - (l0 / 45.72) * (l0 / 45.72));
    const StevensonFactors f = stevensonFactorsForTheCalculation(l0, lg, 22.86, 10.16, 2.09);
    // The product of the two factors is the largest conductance the sine can give; cut down to a
    // thousandth it is the highest target still within reach.
    const double top = std::floor(1000 * f.wavelengths * f.guide) / 1000;
    // The neighbouring doubles of that target, one below and one above, decide whether the quick
    // search compares exactly as the loop does. A shortcut with a tolerance would pass the random
    // cases and could fail here.
    for (const double t : {top, std::nextafter(top, 0.0), std::nextafter(top, 1.0), top - 0.001})
        searches.push_back({l0, lg, 22.86, 10.16, 2.09, t});
    // The sine peaks at half the width. For 0.0015 mm that is 0.00075 mm, less than one step, so
    // the first pass is already beyond the top. At 140 mm the peak falls on the search's 70 mm
    // end, with 139.9 and 140.1 to either side of it. At 1000 mm and 1e6 mm the search stops far
    // short of the peak. Lambda0 is 0.9 of the cut-off wavelength 2 a, hence 0.81 under the root.
    for (const double a : {0.0015, 0.002, 0.0031, 0.13, 139.9, 140.0, 140.1, 1000.0, 1e6})
        for (const double t : {0.01, 0.3})
            searches.push_back({0.9 * 2 * a, 0.9 * 2 * a / std::sqrt(1 - 0.81), a, a / 2, 2.09, t});
    // The tally shows that the cases exercise both endings; without it, a generator that produced
    // only successes would leave the failing path untested. There are 6000 + 4 + 18 = 6022
    // searches.
    int succeeded = 0, failed = 0;
    for (const Search &s : searches) {
        const SlotSearchOutcome quick = searchSlotOffset(s.lambda0, s.lambdaG, s.a, s.b, s.k, s.t);
        const SlotSearchOutcome every = searchSlotOffsetPassByPass(s.lambda0, s.lambdaG, s.a, s.b, s.k, s.t);
        // Exact equality throughout, since the skipping must not alter even the last bit of the
        // accumulated offset. The first mismatch ends the test and prints the width, wavelength
        // and target needed to repeat it.
        ASSERT_EQ(quick.offset, every.offset) << s.a << ' ' << s.lambda0 << ' ' << s.t;
        ASSERT_EQ(quick.passes, every.passes) << s.a << ' ' << s.lambda0 << ' ' << s.t;
        ASSERT_EQ(quick.lastOffset, every.lastOffset) << s.a << ' ' << s.lambda0 << ' ' << s.t;
        ASSERT_EQ(quick.conductance, every.conductance) << s.a << ' ' << s.lambda0 << ' ' << s.t;
        ASSERT_EQ(quick.target, every.target);
        (every.offset ? succeeded : failed) += 1;
    }
    // Both kinds of outcome were met, many times.
    EXPECT_GT(succeeded, 3000);
    // Well below the number of searches, so the bound does not depend on the exact draws.
    EXPECT_GT(failed, 100);
}

struct ValidationCase {
    DesignInput in;
    InputRefusal::Kind kind;
};

TEST(ValidateDesignInput, ChecksInOrderAndStopsAtTheFirstFailure) {
    // The order shows where several fields are wrong: four empty texts are blamed on the
    // frequency, and "abc" with two empty texts after it on the width. The slot count ",5" is
    // refused because that field stops at the comma, as "2,5" read as 2 shows further down, which
    // leaves no count at all.
    const std::vector<ValidationCase> cases = {
        {input("", "", "", ""), InputRefusal::Kind::frequency},
        {input("", "22.86", "10.16", "16"), InputRefusal::Kind::frequency},
        {input("0", "22.86", "10.16", "16"), InputRefusal::Kind::frequency},
        {input("-10", "22.86", "10.16", "16"), InputRefusal::Kind::frequency},
        {input("GHz", "22.86", "10.16", "16"), InputRefusal::Kind::frequency},
        {input("10", "", "10.16", "16"), InputRefusal::Kind::width},
        {input("10", "abc", "", ""), InputRefusal::Kind::width},
        {input("10", "22.86", "0", "16"), InputRefusal::Kind::height},
        {input("10", "22.86", "-3", "16"), InputRefusal::Kind::height},
        {input("10", "22.86", "abc", "16"), InputRefusal::Kind::height},
        {input("10", "22.86", "10.16", ""), InputRefusal::Kind::slots},
        {input("10", "22.86", "10.16", "0"), InputRefusal::Kind::slots},
        {input("10", "22.86", "10.16", ",5"), InputRefusal::Kind::slots},
        // Numbers too large for a double get the message of their field.
        {input("1E400", "22.86", "10.16", "16"), InputRefusal::Kind::frequency},
        {input("10", "1E400", "10.16", "16"), InputRefusal::Kind::width},
        {input("10", "22.86", "1D400", "16"), InputRefusal::Kind::height},
        {input("10", "22.86", "10.16", "&H10000000000000000"), InputRefusal::Kind::slots},
    };
    for (const ValidationCase &c : cases) {
        SCOPED_TRACE(c.in.frequency + "|" + c.in.width + "|" + c.in.height + "|" + c.in.slots);
        // The validator is asked on its own first, then through a full run, and both must give the
        // same refusal.
        const std::optional<InputRefusal> refusal = validateDesignInput(c.in);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->kind, c.kind);
        Recorder rec;
        const Design outcome = calculateDesign(c.in, rec);
        EXPECT_FALSE(outcome.completed());
        EXPECT_EQ(outcome.refusal, refusal);
        // The run ends before its first value, so an observer that shows values as they arrive has
        // received nothing from a refused run.
        EXPECT_EQ(rec.log, (std::vector<std::string>{"progress 1", "progress 10"}));
    }
}

TEST(ValidateDesignInput, CutOffEndsTheRunWithTheGuidesCutOffFrequency) {
    // WR90: cut-off 150 / 22.86 = 6.56167979002625 GHz; at and below it the
    // guide carries no wave.
    const std::string point = std::string(cutOffText) + "6.56167979002625 GHz)";
    const std::string comma = std::string(cutOffText) + "6,56167979002625 GHz)";
    const std::optional<InputRefusal> wr90 = validateDesignInput(input("5", "22.86", "10.16", "16"));
    ASSERT_TRUE(wr90);
    EXPECT_EQ(wr90->kind, InputRefusal::Kind::cutOff);
    // The refusal keeps the cut-off as the unrounded double; the fifteen digits of the message
    // appear only when it is written out.
    EXPECT_EQ(wr90->cutOff, 150 / 22.86);
    EXPECT_EQ(inputRefusalText(*wr90, '.'), point);
    EXPECT_EQ(inputRefusalText(*wr90, ','), comma);
    // lambda0 = 2 a exactly: 300 / 7.5 = 40 = 2 × 20.
    const std::optional<InputRefusal> exact = validateDesignInput(input("7.5", "20", "10", "4"));
    ASSERT_TRUE(exact);
    EXPECT_EQ(inputRefusalText(*exact, '.'), std::string(cutOffText) + "7.5 GHz)");
    // Just above the limit the input passes: lambda0 = 300 / 7.5001 = 39.9995 is under 2 x 20 =
    // 40. At 7.5 exactly the ratio is 1, and lambdaG would divide by the root of zero.
    EXPECT_FALSE(validateDesignInput(input("7.5001", "20", "10", "4")).has_value());

    Recorder rec;
    const Design outcome = calculateDesign(input("5", "22.86", "10.16", "16"), rec);
    EXPECT_EQ(designRefusalText(outcome, ','), comma);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"progress 1", "progress 10"}));
}

TEST(ValidateDesignInput, ExtremeInputsThatOverflowEndTheRunBeforeAnythingIsStored) {
    // These texts are positive numbers that a double can hold, so the checks of the single fields
    // let them through; what overflows is a value derived from them. The cases aim at different
    // steps of the calculation, so the range check has to cover those steps before the first one
    // is reported.
    const std::vector<DesignInput> cases = {
        input("1E-304", "1E307", "1", "2"),        // lambda0 = 3e306: 1000 × lambda0 overflows
        input("10", "1E308", "1", "2"),            // 2 a overflows to infinity
        input("10", "22.86", "1E-320", "2"),       // K overflows
        input("10", "22.86", "10.16", "1.7E308"),  // the gain's ln of an overflowed product
        input("10", "22.86", "10.16", "4.9E-324"), // t = 1 / N overflows
        input("10", "1E-310", "1", "2"),           // the cut-off 150 / a overflows
        input("1.7E308", "9E-307", "1", "2"),      // the search's sine argument (70 × pi) / a overflows
    };
    for (const DesignInput &in : cases) {
        SCOPED_TRACE(in.frequency + "|" + in.width + "|" + in.height + "|" + in.slots);
        Recorder rec;
        const Design outcome = calculateDesign(in, rec);
        EXPECT_FALSE(outcome.completed());
        ASSERT_TRUE(outcome.refusal);
        // A width of 1E-310 also puts 10 GHz below the cut-off, but that cut-off is infinite. The
        // range refusal must win, or the message would have to print an infinite frequency.
        EXPECT_EQ(outcome.refusal->kind, InputRefusal::Kind::outOfRange);
        EXPECT_EQ(rec.log, (std::vector<std::string>{"progress 1", "progress 10"}));
    }
}

TEST(ReadDesignNumbers, CommaRules) {
    EXPECT_EQ(readDesignNumbers(input("10,0", "22,86", "10,16", "16,0")).frequency, 10.0);
    // The first comma counts as the decimal point and a second one ends the number: "1,5,0" is
    // 1.5, and "1,234,5" below is 1.234.
    EXPECT_EQ(readDesignNumbers(input("1,5,0", "1", "1", "2")).frequency, 1.5);
    EXPECT_EQ(readDesignNumbers(input("2,45", "1,234,5", "1", "2")).width, 1.234);
    EXPECT_EQ(readDesignNumbers(input("1", "1", "10,16", "16,0")).height, 10.16);
    EXPECT_EQ(readDesignNumbers(input("1", "1", "1", "16,0")).slots, 16.0);
    // The slot count follows another rule and ends at its first comma. Only this case tells the
    // two rules apart, since "16,0" is 16 under both.
    EXPECT_EQ(readDesignNumbers(input("1", "1", "1", "2,5")).slots, 2.0);
}

TEST(CalculateDesign, DecimalCommasGiveTheSameResultAsPoints) {
    Recorder a, b;
    const auto withPoints = calculateDesign(input("24", "10.668", "4.318", "8"), a);
    const auto withCommas = calculateDesign(input("24,0", "10,668", "4,318", "8"), b);
    ASSERT_TRUE(withPoints.completed() && withCommas.completed());
    // The seventeen fields must agree as text, so the comma may affect how the input is read and
    // nothing after that.
    EXPECT_EQ(written(*withPoints.result), written(*withCommas.result));
}

TEST(CalculateDesign, OddAndFractionalSlotCountsAreUsedAsTheyAre) {
    // In WR650 at 1.7 GHz the one-side search fails and its notice shows the
    // target 1 / N that the count gave; the two-side search reaches .453,
    // enough for either target.
    const std::vector<std::pair<const char *, const char *>> cases = {{"3", " .333333333333333"}, {"2.5", " .4"}};
    // Both targets lie between what the two searches can reach, .27 on one side and .453 on both:
    // 1 / 3 = .333 and 1 / 2.5 = .4. If 2.5 were rounded to 2, the target would be .5 and both
    // searches would fail. The blank before the point belongs to the number as the notices write
    // it.
    for (const auto &[n, target] : cases) {
        SCOPED_TRACE(n);
        Recorder rec;
        const Design outcome = calculateDesign(input("1.7", "165.1", "82.55", n), rec);
        ASSERT_TRUE(outcome.completed());
        const std::string tail = std::string(" Impostato ") + target;
        int notices = 0;
        for (const std::string &line : rec.log)
            if (line.rfind("notice ", 0) == 0) {
                ++notices;
                // Compares only the end of the line, the target, and leaves the calculated figure
                // before it to the worked examples.
                EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
            }
        // Guards the loop as well: without a notice, the comparison inside it would never run.
        EXPECT_EQ(notices, 1);
        EXPECT_TRUE(outcome.result->offsetTwoSides.has_value());
    }
}

TEST(DesignFields, NamesAndOrderFollowTheResult) {
    ASSERT_EQ(allDesignFields.size(), 17u);
    EXPECT_EQ(designFieldName(allDesignFields.front()), "lambda0");
    EXPECT_EQ(designFieldName(allDesignFields[5]), "offsetOneSide");
    EXPECT_EQ(designFieldName(allDesignFields.back()), "launcherDiameter");
    // A field's enum value is its place in the list, so inserting a field means changing both at
    // the same position.
    for (std::size_t i = 0; i < allDesignFields.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(allDesignFields[i]), i);
}

} // namespace
} // namespace quindra
