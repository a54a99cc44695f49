#include "calc/fields.h"

namespace quindra {

std::string fieldTitle(DesignField field) {
    const ResultFieldRow &row = resultField(field);
    const std::string caption = row.caption.empty() ? std::string() : phrase("Risultati", row.caption.data()).str();
    std::string title(caption.substr(0, caption.find_last_not_of(' ') + 1));
    if (!row.symbol.empty()) {
        if (!title.empty())
            title += ' ';
        title += row.symbol;
    }
    return title;
}

std::string fieldUnit(DesignField field) {
    const std::string_view unit = resultField(field).unit;
    return unit.empty() ? std::string() : phrase("Risultati", unit.data()).str();
}

} // namespace quindra
