#include "calc/template.h"

#include "calc/numbers.h"
#include "calc/phrase.h"

#include <cmath>

namespace quindra {

namespace {

// Guide shown beyond the last hole of a sheet, mm.
constexpr double sheetMargin = 10;

struct Groups {
    std::vector<SlotRow> slots;
    std::vector<BottomRow> bottom;
};

Groups groups(const DesignResult &r, int n, double offset) {
    Groups g;
    for (int k = 0; k < n; ++k) {
        const double axis = slotAxis(r, k);
        const double upperEnd = axis - r.slotHeight / 2;
        const double lowerEnd = axis + r.slotHeight / 2;
        g.slots.push_back({.number = k + 1,
                           .axis = axis,
                           .upperEnd = upperEnd,
                           .lowerEnd = lowerEnd,
                           .upperCentre = upperEnd + r.slotDiameter / 2,
                           .lowerCentre = lowerEnd - r.slotDiameter / 2,
                           .side = k % 2 == 0 ? Side::right : Side::left,
                           .offset = offset});
    }
    const double launcher = r.launcherToBottomEdge;
    const double screw1 = launcher + r.launcherToFirstScrew;
    g.bottom = {{phrase("Dima", "lanciatore"), launcher},
                {phrase("Dima", "vite 1"), screw1},
                {phrase("Dima", "vite 2"), screw1 + r.screwSpacing}};
    return g;
}

std::vector<Hole> slotHoles(const DesignResult &r, const std::vector<SlotRow> &slots, double shift, bool mirrored) {
    std::vector<Hole> holes;
    for (const SlotRow &s : slots) {
        const double across = (s.side == Side::right ? s.offset : -s.offset) * (mirrored ? -1 : 1);
        holes.push_back({Hole::Kind::slot, s.number, across, s.axis + shift, r.slotDiameter, r.slotHeight,
                         phrase("Dima", "fessura %1").arg(s.number)});
    }
    return holes;
}

// The launcher and the screws, `along` measured by `place` from the bottom-edge distance.
template <typename Place> std::vector<Hole> bottomHoles(const DesignResult &r, const Groups &g, Place place) {
    std::vector<Hole> holes;
    holes.push_back({Hole::Kind::launcher, 0, 0, place(g.bottom[0].axis), r.launcherDiameter, r.launcherDiameter,
                     g.bottom[0].name});
    for (int i = 1; i < 3; ++i)
        holes.push_back({Hole::Kind::screw, i, 0, place(g.bottom[static_cast<std::size_t>(i)].axis), screwMark,
                         screwMark, g.bottom[static_cast<std::size_t>(i)].name});
    return holes;
}

} // namespace

std::optional<int> wholeSlotCount(const DesignNumbers &n) {
    if (!(n.slots >= 1 && n.slots <= slotLimit && n.slots == std::floor(n.slots)))
        return std::nullopt;
    return static_cast<int>(n.slots);
}

SlotSide slotSide(SlotFaces faces) { return faces == SlotFaces::one ? SlotSide::oneSide : SlotSide::twoSides; }

SlotOffsetOutcome slotOffset(const Design &design, SlotFaces faces) {
    const DesignResult &r = *design.result;
    const std::optional<double> offset = faces == SlotFaces::one ? r.offsetOneSide : r.offsetTwoSides;
    if (!offset)
        return {std::nullopt,
                phrase("Dima", "Nessuna posizione delle fessure fino a 70 mm dà 50 ohm per questa disposizione: %1")
                    .arg(slotSearchNotice(slotSide(faces), design.search(slotSide(faces))))};
    return {offset, {}};
}

double slotAxis(const DesignResult &r, int k) { return r.lastSlotToTopEdge + k * r.slotSpacing; }

double shortestGuide(const DesignResult &r, int slots) {
    const double lowestSlotEnd = slotAxis(r, slots - 1) + r.slotHeight / 2;
    const double highestScrew = r.launcherToBottomEdge + r.launcherToFirstScrew + r.screwSpacing + screwMark / 2;
    return lowestSlotEnd + highestScrew;
}

double roundEndReach(double length, double width) { return length / 2 - width / 2; }

double inches(double mm) { return std::round(mm / 25.4 * 10000) / 10000; }

TemplateOutcome makeTemplate(const Design &design, const TemplateOptions &options) {
    if (!design.completed())
        return {std::nullopt, design.message};
    const DesignResult &r = *design.result;
    const DesignNumbers &n = design.numbers;
    const char separator = design.decimalSeparator;
    const std::optional<int> count = wholeSlotCount(n);
    if (!count)
        return {std::nullopt, phrase("Dima", "La dima si disegna solo per un numero intero di fessure: %1 non lo è")
                                  .arg(formatNumber(n.slots, separator))};
    const int slots = *count;

    const SlotOffsetOutcome placed = slotOffset(design, options.faces);
    if (!placed.offset)
        return {std::nullopt, placed.refusal};
    const double offset = *placed.offset;
    // What a piece of guide can be: up to 20 m long, its wall no thicker than
    // the guide is wide.
    if (options.guideLength && !(*options.guideLength > 0 && *options.guideLength <= longestGuide))
        return {std::nullopt,
                phrase("Dima", "La lunghezza della guida deve essere un numero maggiore di 0 e fino a %1 mm (20 m)")
                    .arg(formatNumber(longestGuide, separator))};
    if (options.wallThickness && !(*options.wallThickness > 0 && *options.wallThickness <= n.width))
        return {std::nullopt, phrase("Dima", "Lo spessore della parete deve essere un numero maggiore di 0 e non "
                                             "oltre la larghezza della guida (%1 mm)")
                                  .arg(formatNumber(n.width, separator))};
    const double needed = shortestGuide(r, slots);
    if (needed > longestGuide)
        return {std::nullopt, phrase("Dima", "La dima si disegna per guide fino a 20 m: queste %1 fessure ne "
                                             "chiedono %2 m")
                                  .arg(slots)
                                  .arg(formatNumber(std::ceil(needed / 100) / 10, separator))};
    // The refusal of a short guide and the notes give the same figure: up to the next tenth.
    const double shortestShown = std::ceil(needed * 10) / 10;
    if (options.guideLength && *options.guideLength < needed)
        return {std::nullopt, phrase("Dima", "Le fessure e il lanciatore non entrano in %1 mm di guida: si "
                                             "sovrapporrebbero; servono almeno %2 mm")
                                  .arg(formatNumber(*options.guideLength, separator))
                                  .arg(formatNumber(shortestShown, separator))};

    const Groups g = groups(r, slots, offset);
    const bool both = options.faces == SlotFaces::both;
    DrillingTemplate t;
    t.slots = g.slots;
    t.bottom = g.bottom;
    t.slotWidth = r.slotDiameter;
    t.slotLength = r.slotHeight;
    t.launcherDiameter = r.launcherDiameter;
    t.launcherLength = r.launcherLength;
    t.shortestGuide = shortestShown;
    const std::string shortest = formatNumber(shortestShown, separator);
    t.count = both ? phrase("Dima", "%1 fessure per faccia, %2 in tutto").arg(slots).arg(2 * slots).str()
                   : phrase("Dima", "%1 fessure").arg(slots).str();
    const double a = n.width;
    std::optional<double> outer;
    if (options.wallThickness)
        outer = a + 2 * *options.wallThickness;
    t.alignment =
        outer ? phrase("Dima", "I bordi esterni della dima vanno sui bordi esterni della guida")
              : phrase("Dima", "La dima va allineata sull'asse della guida: la linea centrale sull'asse della faccia");

    t.slotOne = phrase("Dima", "La Fessura 1 è la più vicina al bordo superiore: è la fessura che la finestra "
                               "principale misura come \"ultima fessura\" (Distanza asse ultima fessura/bordo "
                               "superiore guida).");
    if (both)
        t.notes.push_back(phrase("Dima", "Fessure sulle due facce: %1; la faccia posteriore si fora negli stessi "
                                         "punti e la sua dima è speculare.")
                              .arg(t.count));
    if (options.guideLength) {
        t.notes.push_back(phrase("Dima", "Una sola striscia lunga quanto la guida, %1 mm: il bordo superiore e il "
                                         "bordo inferiore della dima vanno sulle estremità della guida.")
                              .arg(formatNumber(*options.guideLength, separator)));
    } else {
        t.notes.push_back(phrase("Dima", "Senza la lunghezza della guida le dime sono due: quella delle fessure si "
                                         "allinea dal bordo superiore della guida, quella del lanciatore e delle viti "
                                         "dal bordo inferiore. Il pezzo di guida più corto che le contiene è di %1 mm.")
                              .arg(shortest));
    }
    t.notes.push_back(phrase("Dima", "Il progetto non dà il diametro delle viti di taratura: la dima ne segna solo "
                                     "l'asse, con una croce in un cerchio di %1 mm.")
                          .arg(formatNumber(screwMark, separator)));

    if (options.guideLength) {
        const double length = *options.guideLength;
        // One strip from the top edge: the launcher group measured up from the bottom edge.
        Sheet front{both ? phrase("Dima", "Striscia, faccia anteriore") : phrase("Dima", "Striscia"),
                    Edge::top,
                    length,
                    a,
                    outer,
                    false,
                    true,
                    slotHoles(r, g.slots, 0, false)};
        const auto fromTop = [&](double fromBottom) { return length - fromBottom; };
        for (Hole &h : bottomHoles(r, g, fromTop))
            front.holes.push_back(h);
        t.sheets.push_back(front);
        if (both)
            t.sheets.push_back({phrase("Dima", "Striscia, faccia posteriore (speculare)"), Edge::top, length, a, outer,
                                true, true, slotHoles(r, g.slots, 0, true)});
        return {t, {}};
    }

    const double slotSheet = g.slots.back().lowerEnd + sheetMargin;
    t.sheets.push_back({both ? phrase("Dima", "Fessure, faccia anteriore") : phrase("Dima", "Fessure"), Edge::top,
                        slotSheet, a, outer, false, false, slotHoles(r, g.slots, 0, false)});
    if (both)
        t.sheets.push_back({phrase("Dima", "Fessure, faccia posteriore (speculare)"), Edge::top, slotSheet, a, outer,
                            true, false, slotHoles(r, g.slots, 0, true)});
    const double bottomSheet = g.bottom.back().axis + screwMark / 2 + sheetMargin;
    t.sheets.push_back({phrase("Dima", "Lanciatore e viti di taratura"), Edge::bottom, bottomSheet, a, outer, false,
                        false, bottomHoles(r, g, [](double fromBottom) { return fromBottom; })});
    return {t, {}};
}

} // namespace quindra
