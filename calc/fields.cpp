#include "calc/fields.h"

namespace quindra {

std::string fieldTitle(DesignField field) {
    const ResultFieldRow &row = resultField(field);
    std::string title(row.caption.substr(0, row.caption.find_last_not_of(' ') + 1));
    if (!row.symbol.empty()) {
        if (!title.empty())
            title += ' ';
        title += row.symbol;
    }
    return title;
}

} // namespace quindra
