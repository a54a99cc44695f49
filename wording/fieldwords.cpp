/*
 * Names a design's result fields for display, from a table of Italian captions indexed by the
 * DesignField value. fieldCaption hands out the raw entry; fieldTitle translates that entry, trims
 * it and appends the symbol found through resultField, and fieldUnit words the unit of the same
 * record. No text is cached, so the next title follows whatever translator is set by then.
 */
#include "wording/fieldwords.h"

#include "wording/phrase.h"

namespace quindra {

namespace {

// In the order of DesignField.
constexpr const char *captions[] = {
    QUINDRA_PHRASE("Risultati", "Lunghezza d'onda nel vuoto "),                              // lambda0
    QUINDRA_PHRASE("Risultati", "Lunghezza d'onda in guida"),                                // lambdaG
    "",                                                                                      // guideRatio
    QUINDRA_PHRASE("Risultati", "Ampiezza del lobo nel piano verticale"),                    // beamWidth
    QUINDRA_PHRASE("Risultati", "Guadagno dell'antenna"),                                    // gain
    QUINDRA_PHRASE("Risultati", "Se le fessure stanno da una parte soltanto"),               // offsetOneSide
    QUINDRA_PHRASE("Risultati", "Se le fessure stanno dalle due parti della guida"),         // offsetTwoSides
    QUINDRA_PHRASE("Risultati", "Diametro fessura in -  mm    "),                            // slotDiameter
    QUINDRA_PHRASE("Risultati", "Altezza fessura in  -  mm"),                                // slotHeight
    QUINDRA_PHRASE("Risultati", "Interasse fra fessure in  -  mm"),                          // slotSpacing
    QUINDRA_PHRASE("Risultati", "Con una fessura"),                                          // singleSlotOffset
    QUINDRA_PHRASE("Risultati", "Distanza asse ultima fessura/bordo superiore guida"),       // lastSlotToTopEdge
    QUINDRA_PHRASE("Risultati", "Distanza asse lanciatore/bordo inferiore guida in  mm"),    // launcherToBottomEdge
    QUINDRA_PHRASE("Risultati", "Distanza asse lanciatore/asse prima vite taratura in  mm"), // launcherToFirstScrew
    QUINDRA_PHRASE("Risultati", "Distanza asse/asse viti taratura in mm"),                   // screwSpacing
    QUINDRA_PHRASE("Risultati", "Lunghezza Lanciatore in   mm"),                             // launcherLength
    QUINDRA_PHRASE("Risultati", "Diametro Lanciatore in  mm"),                               // launcherDiameter
};
// Compares only the counts: two swapped captions would still compile, so a row must move together
// with its enumerator.
static_assert(std::size(captions) == resultFields.size(), "one caption for each field");

} // namespace

const char *fieldCaption(DesignField field) { return captions[static_cast<std::size_t>(field)]; }

std::string fieldTitle(DesignField field) {
    const char *source = fieldCaption(field);
    // The empty caption of guideRatio skips the lookup, so no translator is asked for an empty
    // text.
    const std::string caption = *source ? phrase("Risultati", source).str() : std::string();
    // Trimmed after translation, so blanks ending a translated caption go too. For an empty or
    // all-blank caption find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an
    // empty title.
    std::string title(caption.substr(0, caption.find_last_not_of(' ') + 1));
    const std::string_view symbol = resultField(field).symbol;
    if (!symbol.empty()) {
        // The space goes in only between two parts, so a field with a symbol alone does not start
        // with a blank.
        if (!title.empty())
            title += ' ';
        title += symbol;
    }
    return title;
}

std::string fieldUnit(DesignField field) {
    switch (resultField(field).unit) {
    case FieldUnit::mm: return "mm";
    case FieldUnit::dB: return "dB";
    // The one unit that is a word, hence looked up; mm and dB read the same in every language.
    case FieldUnit::degrees: return phrase("Risultati", "gradi");
    case FieldUnit::none: break;
    }
    return {};
}

} // namespace quindra
