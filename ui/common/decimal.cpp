/*
 * Takes the decimal point of Qt's default locale as one char, falling back to '.'.
 */
#include "ui/common/decimal.h"

#include <QLocale>
#include <QString>

namespace quindra {

char userDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80)
        return static_cast<char>(point[0].unicode());
    return '.';
}

} // namespace quindra
