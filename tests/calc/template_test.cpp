/*
 * Checks the slot placing, the drilling template, the inch conversion and the band warnings
 * against figures worked out by hand. A design is computed from text by run and handed to
 * makeTemplate, which answers with a drawing or a refusal; the tests then read the drawing's slot
 * rows, sheets and notes, or turn the refusal into its Italian sentence. The search for the slot
 * offset lies below that path, and the template and the slot array model must refuse with the same
 * words when it fails. Lengths are in millimetres and frequencies in GHz.
 */
#include "calc/bandcheck.h"
#include "calc/numbers.h"
#include "calc/template.h"
#include "models/slotarray.h"
#include "wording/designwords.h"
#include "wording/modelwords.h"
#include "wording/templatewords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <variant>

namespace quindra {
namespace {

// A completed run of the design.
Design run(const char *f, const char *a, const char *b, const char *n, int position = -1) {
    // The fields go in the order guide position, frequency, width, height, slot count. The numbers
    // stay text, so reading them is exercised too.
    Design design = calculateDesign({position, f, a, b, n});
    // Not fatal: a function that returns a value cannot use ASSERT, so a refused design is
    // reported here with its reason and still handed back.
    EXPECT_TRUE(design.completed()) << designRefusalText(design, '.').value_or("");
    return design;
}
// Position 8 selects WR90. The default -1 stands for a guide given by its sizes alone, which has
// no named band to be compared with.
Design SetWR90() { return run("10", "22.86", "10.16", "16", 8); }
// Two slots give the search a target of .5, more than either disposition reaches in this guide
// (.27 on one face, .453 on both), so the refusal tests use this design.
Design SetWR650() { return run("1.7", "165.1", "82.55", "2", 0); }

// Comparing printed text instead of doubles keeps the rounding noise of sums such as 29.81625 + 15
// × 19.8775 out of the tests.
std::string mm(double v) { return formatNumber(v, '.'); }

// Why there is no template, in words; empty for a drawn one.
std::string refusalOf(const TemplateOutcome &t) { return t.refusal ? templateRefusalText(*t.refusal, '.') : ""; }

// Half a guide wavelength is 19.8775 mm here, so slot 1 sits three quarters of a guide wavelength
// from the top edge (1.5 × 19.8775 = 29.81625) and the others follow half a wavelength apart.
TEST(DrillingTemplate, SlotsOfTheFirstWorkedExample) {
    const Design d = SetWR90();
    // Cutting both faces changes the offset and adds a sheet but must leave axes and ends where
    // they are, so both choices go through the same expected rows.
    for (SlotFaces faces : {SlotFaces::one, SlotFaces::both}) {
        const TemplateOutcome t = makeTemplate(d, {.faces = faces});
        // Fatal, because the drawing is dereferenced below and is empty after a refusal.
        ASSERT_TRUE(t.drawing) << refusalOf(t);
        const std::vector<SlotRow> &slots = t.drawing->slots;
        // Guards the indexing by row.number - 1, which reaches element 15.
        ASSERT_EQ(slots.size(), 16u);
        const double offset = faces == SlotFaces::one ? 1.969 : 1.514;
        // By hand: axis k = 29.81625 + (k − 1) × 19.8775, ends ± 14.55 / 2.
        struct Row {
            int number;
            const char *axis, *upper, *lower;
            Side side;
        };
        // The last row catches an error that builds up along the guide: 29.81625 + 15 × 19.8775 =
        // 327.97875. Odd slots lie right, even ones left.
        const Row expected[] = {{1, "29.81625", "22.54125", "37.09125", Side::right},
                                {2, "49.69375", "42.41875", "56.96875", Side::left},
                                {3, "69.57125", "62.29625", "76.84625", Side::right},
                                {16, "327.97875", "320.70375", "335.25375", Side::left}};
        for (const Row &row : expected) {
            const SlotRow &s = slots[static_cast<std::size_t>(row.number - 1)];
            SCOPED_TRACE(row.number);
            EXPECT_EQ(s.number, row.number);
            EXPECT_EQ(mm(s.axis), row.axis);
            EXPECT_EQ(mm(s.upperEnd), row.upper);
            EXPECT_EQ(mm(s.lowerEnd), row.lower);
            EXPECT_EQ(s.side, row.side);
            // In the row the offset is a plain distance, equal for right and left; the sign
            // appears in the holes' across.
            EXPECT_EQ(s.offset, offset);
        }
        // The front face's holes alternate right and left; the back face is its mirror image.
        const Sheet &front = t.drawing->sheets.front();
        EXPECT_EQ(front.reference, Edge::top);
        // Across is positive to the right of the centre line: on one face slot 1 gives +1.969 and
        // slot 2 gives -1.969.
        EXPECT_EQ(front.holes[0].across, offset);
        EXPECT_EQ(front.holes[1].across, -offset);
        EXPECT_EQ(front.holes[0].width, 0.6);
        EXPECT_EQ(front.holes[0].length, 14.55);
        if (faces == SlotFaces::both) {
            // Front, back, then the launcher's sheet; with one face the back is absent and two
            // remain.
            ASSERT_EQ(t.drawing->sheets.size(), 3u);
            const Sheet &back = t.drawing->sheets[1];
            EXPECT_TRUE(back.mirrored);
            // Turning the guide over swaps right and left but not top and bottom, so across
            // changes sign while along stays the same.
            for (std::size_t i = 0; i < front.holes.size(); ++i) {
                EXPECT_EQ(back.holes[i].across, -front.holes[i].across);
                EXPECT_EQ(back.holes[i].along, front.holes[i].along);
            }
        } else {
            ASSERT_EQ(t.drawing->sheets.size(), 2u);
        }
    }
}

// The crosses a builder centre-punches are the centres of the round ends,
// half a slot's width inside its outer ends, never the ends themselves.
TEST(DrillingTemplate, TheCentresOfTheRoundEnds) {
    struct Case {
        const char *what;
        Design design;
        SlotFaces faces;
        double width;                    // mm, the slot's, by hand
        const char *upper, *lower;       // slot 1's outer ends, by hand: axis ∓ length / 2
        const char *upperMid, *lowerMid; // slot 1's centres, by hand: those ± width / 2
    };
    // The widths run from 0.25 to 2.3 mm, so a centre found with a fixed inset instead of half the
    // width fails in some row.
    const Case cases[] = {
        {"WR90 at 10 GHz, 16 slots", SetWR90(), SlotFaces::one, 0.6, "22.54125", "37.09125", "22.84125", "36.79125"},
        {"WR90 at 10 GHz, 16 slots on both faces", SetWR90(), SlotFaces::both, 0.6, "22.54125", "37.09125", "22.84125",
         "36.79125"},
        {"WR340 at 2.6 GHz, 12 slots", run("2.6", "86.36", "43.18", "12", 2), SlotFaces::one, 2.3, "88.31575",
         "144.27575", "89.46575", "143.12575"},
        {"WR187 at 4 GHz, 8 slots", run("4", "47.55", "22.15", "8", 5), SlotFaces::one, 1.5, "73.3", "109.67", "74.05",
         "108.92"},
        {"WR42 at 24 GHz, 24 slots", run("24", "10.668", "4.318", "24", 10), SlotFaces::one, 0.25, "8.538", "14.598",
         "8.663", "14.473"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TemplateOutcome t = makeTemplate(c.design, {.faces = c.faces});
        ASSERT_TRUE(t.drawing) << refusalOf(t);
        // front() on an empty vector is undefined, so an empty list has to stop the test first.
        ASSERT_FALSE(t.drawing->slots.empty());
        EXPECT_EQ(t.drawing->slotWidth, c.width);
        // For WR340 the upper end 88.31575 plus 2.3 / 2 gives the centre 89.46575, and the lower
        // end 144.27575 minus 1.15 gives 143.12575.
        const SlotRow &first = t.drawing->slots.front();
        EXPECT_EQ(mm(first.upperEnd), c.upper);
        EXPECT_EQ(mm(first.lowerEnd), c.lower);
        EXPECT_EQ(mm(first.upperCentre), c.upperMid);
        EXPECT_EQ(mm(first.lowerCentre), c.lowerMid);
        const double length = t.drawing->slotLength;
        // The hand figures cover slot 1; these relations carry the check to the rest of the row,
        // using the drawing's own length.
        for (const SlotRow &s : t.drawing->slots) {
            SCOPED_TRACE(s.number);
            // End ± width / 2, and so length − width apart, each round end's centre as far from the axis.
            EXPECT_NEAR(s.upperCentre, s.upperEnd + c.width / 2, 1e-9);
            // The 1e-9 mm of slack absorbs the rounding of sums taken in a different order, which
            // exact equality would report as failures.
            EXPECT_NEAR(s.lowerCentre, s.lowerEnd - c.width / 2, 1e-9);
            EXPECT_NEAR(s.lowerCentre - s.upperCentre, length - c.width, 1e-9);
            // roundEndReach is the distance from axis to centre, (length - width) / 2. For WR90
            // that is (14.55 - 0.6) / 2 = 6.975, and 29.81625 - 6.975 = 22.84125.
            EXPECT_NEAR(s.axis - s.upperCentre, roundEndReach(length, c.width), 1e-9);
            EXPECT_NEAR(s.lowerCentre - s.axis, roundEndReach(length, c.width), 1e-9);
            // Inside the slot, on either side of its axis.
            EXPECT_LT(s.upperEnd, s.upperCentre);
            // The strict order also catches a width as large as the length, where both centres
            // would fall on the axis.
            EXPECT_LT(s.upperCentre, s.axis);
            EXPECT_LT(s.axis, s.lowerCentre);
            EXPECT_LT(s.lowerCentre, s.lowerEnd);
        }
    }
}

TEST(DrillingTemplate, LauncherAndScrewsFromTheBottomEdge) {
    const Design d = SetWR90();
    // Empty options mean one face, no guide length and no wall thickness, hence separate sheets,
    // each measured from its own edge.
    const TemplateOutcome t = makeTemplate(d, {});
    ASSERT_TRUE(t.drawing);
    // 29.81625, then + 24.846875, then + 24.846875.
    ASSERT_EQ(t.drawing->bottom.size(), 3u);
    // The launcher stands as far from the bottom as slot 1 does from the top. The screws follow at
    // 5/8 of a guide wavelength, 1.25 × 19.8775 = 24.846875, which puts the second at 4 × 19.8775
    // = 79.51.
    EXPECT_EQ(mm(t.drawing->bottom[0].axis), "29.81625");
    EXPECT_EQ(mm(t.drawing->bottom[1].axis), "54.663125");
    EXPECT_EQ(mm(t.drawing->bottom[2].axis), "79.51");
    const Sheet &launcher = t.drawing->sheets.back();
    EXPECT_EQ(launcher.reference, Edge::bottom);
    ASSERT_EQ(launcher.holes.size(), 3u);
    EXPECT_EQ(launcher.holes[0].kind, Hole::Kind::launcher);
    // The launcher is on the centre line, and for this round hole the width is the diameter, the
    // same figure as the drawing's launcherDiameter.
    EXPECT_EQ(launcher.holes[0].across, 0);
    EXPECT_EQ(launcher.holes[0].width, 1.5902);
    EXPECT_EQ(t.drawing->launcherLength, 7.5);
    // Without a wall thickness the outer width is unknown, so the sheet is aligned by the centre
    // line; given the wall, it is aligned by the outer edges.
    EXPECT_EQ(t.drawing->alignment, DrillingTemplate::Alignment::centreLine);
    EXPECT_NE(alignmentText(*t.drawing).find("asse"), std::string::npos);
}

// A known guide length fixes the distance between the two edges, so slots, launcher and screws can
// share one sheet measured from the top.
TEST(DrillingTemplate, OneStripWhenTheGuideLengthIsGiven) {
    const Design d = SetWR90();
    // The shortest piece: the lowest slot end 335.25375, then 79.51 + half a screw mark up from the bottom.
    EXPECT_EQ(mm(shortestGuide(*d.result, 16)), "416.26375");
    // The wall counts on both sides: 22.86 + 2 × 1.27 = 25.4 mm of outer width.
    const TemplateOutcome strip = makeTemplate(d, {.guideLength = 500, .wallThickness = 1.27});
    ASSERT_TRUE(strip.drawing) << refusalOf(strip);
    ASSERT_EQ(strip.drawing->sheets.size(), 1u);
    const Sheet &s = strip.drawing->sheets[0];
    EXPECT_EQ(s.length, 500);
    EXPECT_EQ(mm(*s.outerWidth), "25.4");
    // The 16 slots come first, then the launcher and the two screws, so index 16 is the launcher
    // and 18 the last screw.
    ASSERT_EQ(s.holes.size(), 19u);
    EXPECT_EQ(mm(s.holes[16].along), "470.18375"); // the launcher, 500 − 29.81625 from the top
    EXPECT_EQ(mm(s.holes[18].along), "420.49");    // the second screw, 500 − 79.51
    EXPECT_EQ(strip.drawing->alignment, DrillingTemplate::Alignment::outerEdges);
    EXPECT_NE(alignmentText(*strip.drawing).find("esterni"), std::string::npos);

    // 416 is 0.26375 mm short. The refusal quotes 416.3, a length that does fit, and the exact
    // minimum is accepted further down, so the limit itself is enough.
    const TemplateOutcome tooShort = makeTemplate(d, {.guideLength = 416});
    EXPECT_FALSE(tooShort.drawing);
    ASSERT_TRUE(tooShort.refusal);
    EXPECT_EQ(tooShort.refusal->kind, TemplateRefusal::Kind::tooShort);
    EXPECT_EQ(
        refusalOf(tooShort),
        "Le fessure e il lanciatore non entrano in 416 mm di guida: si sovrapporrebbero; servono almeno 416.3 mm");
    EXPECT_TRUE(makeTemplate(d, {.guideLength = 416.26375}).drawing);
}

TEST(DrillingTemplate, AnswersTheBuildersQuestions) {
    const Design d = SetWR90();
    struct Case {
        const char *what;
        TemplateOptions options;
        const char *count;
        const char *placing; // in one of the notes
        bool strip;
    };
    // The guide length decides between one strip and separate sheets; the faces change the count
    // in words, 2 × 16 = 32.
    const Case cases[] = {
        {"one face, two templates",
         {},
         "16 fessure",
         "quella delle fessure si allinea dal bordo superiore della guida, quella del lanciatore e delle viti dal "
         "bordo inferiore. Il pezzo di guida più corto che le contiene è di 416.3 mm.",
         false},
        {"both faces, two templates",
         {.faces = SlotFaces::both},
         "16 fessure per faccia, 32 in tutto",
         "Fessure sulle due facce: 16 fessure per faccia, 32 in tutto",
         false},
        {"a strip of 500 mm",
         {.guideLength = 500},
         "16 fessure",
         "Una sola striscia lunga quanto la guida, 500 mm: il bordo superiore e il bordo inferiore",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TemplateOutcome t = makeTemplate(d, c.options);
        ASSERT_TRUE(t.drawing) << refusalOf(t);
        EXPECT_EQ(slotCountText(*t.drawing), c.count);
        // The drawing carries the figure told to the builder, 416.3, not the exact 416.26375 that
        // decides whether a strip fits.
        EXPECT_EQ(t.drawing->shortestGuide, 416.3);
        // Joined into one text, because the table does not say which note holds the phrase.
        std::string notes;
        for (const std::string &note : noteTexts(*t.drawing, '.'))
            notes += note + "\n";
        EXPECT_NE(notes.find(c.placing), std::string::npos) << notes;
        EXPECT_NE(slotOneText().find("\"ultima fessura\""), std::string::npos);
        EXPECT_NE(notes.find("non dà il diametro delle viti"), std::string::npos) << notes;
        // A strip is the whole piece of guide: both its ends are edges; the separate templates have one each.
        for (const Sheet &s : t.drawing->sheets)
            EXPECT_EQ(s.wholeGuide, c.strip) << sheetTitle(s);
        // Slot and launcher sizes belong to the design, so none of these options may move them.
        EXPECT_EQ(t.drawing->slotWidth, 0.6);
        EXPECT_EQ(t.drawing->slotLength, 14.55);
        EXPECT_EQ(t.drawing->launcherDiameter, 1.5902);
    }
}

TEST(DrillingTemplate, RefusedWithTheReason) {
    const Design wr650 = SetWR650();
    // The reason comes from the search for the offset, which ends at 70 mm with .453 reached
    // against the .5 asked.
    const TemplateOutcome absent = makeTemplate(wr650, {.faces = SlotFaces::both});
    EXPECT_FALSE(absent.drawing);
    EXPECT_EQ(refusalOf(absent), "Nessuna posizione delle fessure fino a 70 mm dà 50 ohm per questa disposizione: "
                                 "Dati Errati Fessure su due lati - Calcolato  .453 Impostato  .5");
    // The calculation itself completes with 2.5 slots, which run checks; the limit to whole
    // numbers belongs to the template.
    const Design typed = run("10", "22.86", "10.16", "2.5");
    EXPECT_EQ(refusalOf(makeTemplate(typed, {})),
              "La dima si disegna solo per un numero intero di fessure: 2.5 non lo è");
    const Design d = SetWR90();
    // Zero and negative values are refused, not read as an option left out.
    EXPECT_FALSE(makeTemplate(d, {.wallThickness = 0}).drawing);
    EXPECT_FALSE(makeTemplate(d, {.guideLength = -1}).drawing);
    // What a guide can be: up to 20 m, a wall up to the guide's width.
    struct Bound {
        TemplateOptions options;
        const char *refusal; // empty: drawn
    };
    // Both upper limits are inclusive: 20000 is drawn and 20000.001 is not, and a wall equal to
    // the width 22.86 passes. Huge and infinite values get the ordinary refusal.
    const Bound bounds[] = {
        {{.guideLength = 20000}, ""},
        {{.guideLength = 20000.001},
         "La lunghezza della guida deve essere un numero maggiore di 0 e fino a 20000 mm (20 m)"},
        {{.guideLength = 1e12},
         "La lunghezza della guida deve essere un numero maggiore di 0 e fino a 20000 mm (20 m)"},
        {{.guideLength = INFINITY},
         "La lunghezza della guida deve essere un numero maggiore di 0 e fino a 20000 mm (20 m)"},
        {{.wallThickness = 22.86}, ""},
        {{.wallThickness = 1e17},
         "Lo spessore della parete deve essere un numero maggiore di 0 e non oltre la larghezza della guida (22.86 "
         "mm)"},
    };
    for (const Bound &b : bounds) {
        const TemplateOutcome t = makeTemplate(d, b.options);
        EXPECT_EQ(refusalOf(t), b.refusal);
        // One of the two comes back, not both: a refusal goes without a drawing and a drawing
        // without a refusal.
        EXPECT_EQ(t.drawing.has_value(), *b.refusal == '\0');
    }
    // 1100 slots of WR90 need 21.96 m of guide, said up to the next tenth of a metre.
    const Design many = run("10", "22.86", "10.16", "1100");
    // The last slot ends at 29.81625 + 1099 × 19.8775 + 7.275 = 21882.46 mm, and the 81.01 mm for
    // launcher, screws and half a mark bring the guide to 21963.47 mm.
    EXPECT_EQ(refusalOf(makeTemplate(many, {})),
              "La dima si disegna per guide fino a 20 m: queste 1100 fessure ne chiedono 22 m");
}

TEST(SlotPlacing, WholeCountsOnlyAndTheOffsetOfEachDisposition) {
    // The count a template draws and a model computes: a whole number from 1 to 10000.
    struct CountCase {
        double slots;
        std::optional<int> whole;
    };
    // NaN compares false with both limits, so a check written as below 1 or above 10000 would let
    // it through. 0.999 and 10000.5 catch a count that is rounded or cut to a whole number before
    // its range is checked.
    const CountCase counts[] = {{1, 1},
                                {16, 16},
                                {10000, 10000},
                                {0, std::nullopt},
                                {0.999, std::nullopt},
                                {2.5, std::nullopt},
                                {10000.5, std::nullopt},
                                {10001, std::nullopt},
                                {-4, std::nullopt},
                                {INFINITY, std::nullopt},
                                {NAN, std::nullopt}};
    for (const CountCase &c : counts)
        EXPECT_EQ(wholeSlotCount({.slots = c.slots}), c.whole) << c.slots;

    // One face takes the search of slots on one side of the centre line, both faces the other.
    EXPECT_EQ(slotConductanceFactor(SlotFaces::one), 2.09);
    EXPECT_EQ(slotConductanceFactor(SlotFaces::both), 3.5);
    const Design wr90 = SetWR90();
    // std::get throws if the variant holds a refusal, so the test fails here. The two offsets are
    // the ones the drawn slots carry.
    EXPECT_EQ(std::get<double>(slotOffset(wr90, SlotFaces::one)), 1.969);
    EXPECT_EQ(std::get<double>(slotOffset(wr90, SlotFaces::both)), 1.514);
    const Design wr650 = SetWR650();
    struct RefusalCase {
        SlotFaces faces;
        const char *refusal;
    };
    const RefusalCase refusals[] = {
        {SlotFaces::one, "Nessuna posizione delle fessure fino a 70 mm dà 50 ohm per questa disposizione: Dati Errati "
                         "Fessure da un solo lato - Calcolato  .27 Impostato  .5"},
        {SlotFaces::both, "Nessuna posizione delle fessure fino a 70 mm dà 50 ohm per questa disposizione: Dati Errati "
                          "Fessure su due lati - Calcolato  .453 Impostato  .5"},
    };
    for (const RefusalCase &c : refusals) {
        const auto placed = slotOffset(wr650, c.faces);
        // Fatal, since taking the refusal out of a variant that holds an offset would throw.
        ASSERT_TRUE(std::holds_alternative<NoSlotOffset>(placed));
        const NoSlotOffset &none = std::get<NoSlotOffset>(placed);
        EXPECT_EQ(none.faces, c.faces);
        EXPECT_EQ(none.search.target, 0.5);
        EXPECT_EQ(noSlotOffsetText(none), c.refusal);
        // The template and the models refuse alike.
        EXPECT_EQ(refusalOf(makeTemplate(wr650, {.faces = c.faces})), c.refusal);
        // The model must give the identical sentence, so a user gets one answer whichever of the
        // two is asked.
        const SlotArrayOutcome array = slotArray(wr650, c.faces);
        ASSERT_TRUE(array.refusal);
        EXPECT_EQ(slotArrayRefusalText(*array.refusal, '.'), c.refusal);
    }
}

// Results have four decimals: 29.81625 / 25.4 = 1.173868 becomes 1.1739, and 327.97875 / 25.4 =
// 12.912549 becomes 12.9125.
TEST(DrillingTemplate, Inches) {
    EXPECT_EQ(inches(25.4), 1);
    EXPECT_EQ(mm(inches(29.81625)), "1.1739");
    EXPECT_EQ(mm(inches(327.97875)), "12.9125");
}

// The limits follow from the sizes: the cut-off is 300 / (2 × a), 6.562 GHz for WR90, TE20 starts
// at 300 / a and TE01 at 300 / (2 × b).
TEST(BandCheck, TellsWhereTheGuideWorksWell) {
    struct Case {
        const char *what;
        double f, a, b;
        int position;
        // Compared as a whole list, so the order of the codes counts as well.
        std::vector<std::string> codes;
    };
    // At 8.2 GHz two codes hold at once, because 1.25 × 6.562 = 8.202 lies just above the band's
    // lower edge, which itself counts as inside. With position -1 there is neither insideBand nor
    // outsideBand.
    const Case cases[] = {
        {"WR90 at its band's lower edge, still below 1.25 × 6.562", 8.2, 22.86, 10.16, 8, {"nearCutOff", "insideBand"}},
        {"WR90 at 10 GHz", 10, 22.86, 10.16, 8, {"insideBand"}},
        {"WR90 above TE20 (13.123 GHz)", 13.2, 22.86, 10.16, 8, {"multiMode", "outsideBand"}},
        {"WR90 at 15 GHz", 15, 22.86, 10.16, 8, {"multiMode", "outsideBand"}},
        {"WR42 at 18 GHz", 18, 10.668, 4.318, 10, {"insideBand"}},
        {"a typed guide with b > a / 2: TE01 (10 GHz) before TE20 (15 GHz)", 11, 20, 15, -1, {"multiMode"}},
        {"a typed guide within its single-mode band", 10, 22.86, 10.16, -1, {}},
        {"at the cut-off the calculation refuses: nothing to say", 6.5616797900262, 22.86, 10.16, 8, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> codes;
        for (const BandCheck &check : checkBand(c.f, c.a, c.b, c.position))
            codes.emplace_back(bandCheckKey(check.kind));
        EXPECT_EQ(codes, c.codes);
    }
    const std::vector<BandCheck> te01 = checkBand(11, 20, 15, -1);
    // Element 0 is read next, so the size is checked first and fatally.
    ASSERT_EQ(te01.size(), 1u);
    EXPECT_EQ(
        bandCheckText(te01[0], '.'),
        "a 11 GHz la guida non è più monomodo: sopra 10 GHz si propaga anche il modo TE01, e il progetto non vale più");
    const std::vector<BandCheck> wr90 = checkBand(15, 22.86, 10.16, 8);
    EXPECT_EQ(bandCheckText(wr90[0], ','),
              "a 15 GHz la guida non è più monomodo: sopra 13,123 GHz si propaga anche il modo TE20, e il "
              "progetto non vale più");
    // The order is fixed: multiMode at 0, outsideBand at 1. The separator given by the caller
    // reaches the band's limits too.
    EXPECT_EQ(bandCheckText(wr90[1], ','), "15 GHz è fuori dalla banda della guida WR90 (8,2 - 12,4 GHz)");
    EXPECT_EQ(wr90[1].level, BandCheck::Level::warning);
}

} // namespace
} // namespace quindra
