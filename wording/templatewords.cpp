/*
 * Puts the drilling template into words: its title line, sheet names, hole names, notes and
 * refusals. The functions read a finished Design, Sheet or DrillingTemplate and keep no state.
 * Shared pieces are built once and nested: noteTexts uses slotCountText and lengthText, and
 * templateRefusalText hands input and offset refusals to the design's own wording. Lengths arrive
 * in millimetres and turn into inches only inside lengthText.
 */
#include "wording/templatewords.h"

#include "calc/catalogue.h"
#include "calc/numbers.h"
#include "wording/designwords.h"
#include "wording/phrase.h"

namespace quindra {

// The number is used for slots and screws and ignored for the launcher. Any screw number other
// than 1 is named as the second.
std::string holeName(Hole::Kind kind, int number) {
    switch (kind) {
    case Hole::Kind::slot: return phrase("Dima", "fessura %1").arg(number);
    case Hole::Kind::launcher: return phrase("Dima", "lanciatore");
    case Hole::Kind::screw: break;
    }
    return number == 1 ? phrase("Dima", "vite 1").str() : phrase("Dima", "vite 2").str();
}

// Builds one line such as "Guida 22.86 x 10.16 mm - 10 GHz - 8 fessure su una faccia", with the
// catalogue name after "Guida" when there is one.
std::string templateDesignText(const Design &design, SlotFaces faces, char separator) {
    const DesignNumbers &n = design.numbers;
    // The blank at the end belongs to the text: the name or the width follows directly, so a
    // translation has to keep it.
    std::string guide = phrase("Dima", "Guida ").str();
    // A position without a catalogue row gives a null pointer; the name is then left out and the
    // sizes alone describe the guide.
    if (const WaveguideType *row = catalogueRow(design.input.waveguidePosition))
        guide += std::string(row->name()) + " ";
    const auto number = [separator](double v) { return formatNumber(v, separator); };
    // The slot count in the design is for one face, so two faces double it: 8 reads "8 fessure per
    // faccia, 16 in tutto".
    return guide + number(n.width) + " x " + number(n.height) + " mm - " + number(n.frequency) + " GHz - " +
           (faces == SlotFaces::one ? phrase("Dima", "%1 fessure su una faccia").arg(number(n.slots)).str()
                                    : phrase("Dima", "%1 fessure per faccia, %2 in tutto - fessure sulle due facce")
                                          .arg(number(n.slots))
                                          .arg(number(2 * n.slots))
                                          .str());
}

// mirrored matters only for a template of two faces, where it marks the back one; a single face
// has a title without a side. The sheet of the launcher and screws has the same title in either
// case.
std::string sheetTitle(const Sheet &sheet) {
    switch (sheet.content) {
    case Sheet::Content::strip:
        if (!sheet.ofTwoFaces)
            return phrase("Dima", "Striscia");
        return sheet.mirrored ? phrase("Dima", "Striscia, faccia posteriore (speculare)").str()
                              : phrase("Dima", "Striscia, faccia anteriore").str();
    case Sheet::Content::slots:
        if (!sheet.ofTwoFaces)
            return phrase("Dima", "Fessure");
        return sheet.mirrored ? phrase("Dima", "Fessure, faccia posteriore (speculare)").str()
                              : phrase("Dima", "Fessure, faccia anteriore").str();
    case Sheet::Content::launcherAndScrews: break;
    }
    return phrase("Dima", "Lanciatore e viti di taratura");
}

std::string slotCountText(const DrillingTemplate &t) {
    // The doubling is done in long long, the integer type that arg takes.
    return t.faces == SlotFaces::both
               ? phrase("Dima", "%1 fessure per faccia, %2 in tutto").arg(t.slotCount).arg(2LL * t.slotCount).str()
               : phrase("Dima", "%1 fessure").arg(t.slotCount).str();
}

// Any alignment other than outerEdges is described as lying on the centre line.
std::string alignmentText(const DrillingTemplate &t) {
    return t.alignment == DrillingTemplate::Alignment::outerEdges
               ? phrase("Dima", "I bordi esterni della dima vanno sui bordi esterni della guida").str()
               : phrase("Dima", "La dima va allineata sull'asse della guida: la linea centrale sull'asse della faccia")
                     .str();
}

// Ties the template's numbering to the caption of the main window: slot 1 here is the "ultima
// fessura" there. The quoted words repeat that caption, so the two should change together.
std::string slotOneText() {
    return phrase("Dima", "La Fessura 1 è la più vicina al bordo superiore: è la fessura che la finestra "
                          "principale misura come \"ultima fessura\" (Distanza asse ultima fessura/bordo "
                          "superiore guida).");
}

// Converts first and formats after, with the unit's sign attached; mm is in millimetres whichever
// unit is asked for.
std::string lengthText(double mm, LengthUnit unit, char separator) {
    return unit == LengthUnit::inch ? formatNumber(inches(mm), separator) + " in" : formatNumber(mm, separator) + " mm";
}

// One text for each note, in the template's order. A note's value is a length in millimetres whose
// meaning depends on the kind: the strip's length, the shortest guide, or the circle of the screw
// mark.
std::vector<std::string> noteTexts(const DrillingTemplate &t, char separator, LengthUnit unit) {
    std::vector<std::string> notes;
    const auto length = [&](double mm) { return lengthText(mm, unit, separator); };
    for (const TemplateNote &note : t.notes) {
        switch (note.kind) {
        case TemplateNote::Kind::twoFaces:
            // This note does not use its value: the counts come from the template, already worded,
            // and go in as a finished piece of text.
            notes.push_back(phrase("Dima", "Fessure sulle due facce: %1; la faccia posteriore si fora negli stessi "
                                           "punti e la sua dima è speculare.")
                                .arg(slotCountText(t)));
            break;
        case TemplateNote::Kind::oneStrip:
            notes.push_back(phrase("Dima", "Una sola striscia lunga quanto la guida, %1: il bordo superiore e il "
                                           "bordo inferiore della dima vanno sulle estremità della guida.")
                                .arg(length(note.value)));
            break;
        case TemplateNote::Kind::twoSheets:
            notes.push_back(phrase("Dima", "Senza la lunghezza della guida le dime sono due: quella delle fessure si "
                                           "allinea dal bordo superiore della guida, quella del lanciatore e delle "
                                           "viti dal bordo inferiore. Il pezzo di guida più corto che le contiene è "
                                           "di %1.")
                                .arg(length(note.value)));
            break;
        case TemplateNote::Kind::screwMark:
            notes.push_back(phrase("Dima", "Il progetto non dà il diametro delle viti di taratura: la dima ne segna "
                                           "solo l'asse, con una croce in un cerchio di %1.")
                                .arg(length(note.value)));
            break;
        }
    }
    return notes;
}

// value changes meaning with the kind: the slot count for notWholeCount and tooLong, the limit for
// guideLength and wallThickness, the given guide for tooShort. A new kind has to fill it to match
// its sentence.
std::string templateRefusalText(const TemplateRefusal &r, char separator) {
    using Kind = TemplateRefusal::Kind;
    switch (r.kind) {
    case Kind::notRun: return inputRefusalText(r.input, separator);
    case Kind::notWholeCount:
        return phrase("Dima", "La dima si disegna solo per un numero intero di fessure: %1 non lo è")
            .arg(formatNumber(r.value, separator));
    case Kind::noOffset: return noSlotOffsetText(r.noOffset);
    case Kind::guideLength:
        return phrase("Dima", "La lunghezza della guida deve essere un numero maggiore di 0 e fino a %1 mm (20 m)")
            .arg(formatNumber(r.value, separator));
    case Kind::wallThickness:
        return phrase("Dima", "Lo spessore della parete deve essere un numero maggiore di 0 e non "
                              "oltre la larghezza della guida (%1 mm)")
            .arg(formatNumber(r.value, separator));
    case Kind::tooLong:
        // needed is written here as metres, while the tooShort text below writes it as
        // millimetres. The count is cast to an integer so that it is written without decimals.
        return phrase("Dima", "La dima si disegna per guide fino a 20 m: queste %1 fessure ne "
                              "chiedono %2 m")
            .arg(static_cast<long long>(r.value))
            .arg(formatNumber(r.needed, separator));
    case Kind::tooShort: break;
    }
    // Here both numbers are millimetres, the guide as given and the least length that would hold
    // the slots and the launcher apart.
    return phrase("Dima", "Le fessure e il lanciatore non entrano in %1 mm di guida: si "
                          "sovrapporrebbero; servono almeno %2 mm")
        .arg(formatNumber(r.value, separator))
        .arg(formatNumber(r.needed, separator));
}

} // namespace quindra
