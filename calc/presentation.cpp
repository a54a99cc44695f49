#include "calc/presentation.h"

#include <array>

namespace quindra {

namespace {
// In the order of DesignField.
const std::array<FieldPresentation, designFieldCount> presentations = {{
    {"Lunghezza d'onda nel vuoto ", "λ0", "mm"},
    {"Lunghezza d'onda in guida", "λg", "mm"},
    {"", "λg/λ0", ""},
    {"Ampiezza del lobo nel piano verticale", "Δθ", "gradi"},
    {"Guadagno dell'antenna", "", "dB"},
    {"Se le fessure stanno da una parte soltanto", "", "mm"},
    {"Se le fessure stanno dalle due parti della guida", "", "mm"},
    {"Diametro fessura in -  mm    ", "", "mm"},
    {"Altezza fessura in  -  mm", "", "mm"},
    {"Interasse fra fessure in  -  mm", "", "mm"},
    {"Con una fessura", "", "mm"},
    {"Distanza asse ultima fessura/bordo superiore guida", "", "mm"},
    {"Distanza asse lanciatore/bordo inferiore guida in  mm", "", "mm"},
    {"Distanza asse lanciatore/asse prima vite taratura in  mm", "", "mm"},
    {"Distanza asse/asse viti taratura in mm", "", "mm"},
    {"Lunghezza Lanciatore in   mm", "", "mm"},
    {"Diametro Lanciatore in  mm", "", "mm"},
}};
} // namespace

const FieldPresentation &fieldPresentation(DesignField field) { return presentations[static_cast<std::size_t>(field)]; }

std::string fieldTitle(DesignField field) {
    const FieldPresentation &p = fieldPresentation(field);
    std::string title(p.caption.substr(0, p.caption.find_last_not_of(' ') + 1));
    if (!p.symbol.empty()) {
        if (!title.empty())
            title += ' ';
        title += p.symbol;
    }
    return title;
}

} // namespace quindra
