#include "ui/common/datetime.h"

#include <QRegularExpression>

namespace quindra {

Clock systemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

QString shortDate(const QLocale &locale, QDate date) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year ("yy" not part of "yyyy") becomes four digits.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

QString timeWithSeconds(const QLocale &locale, QTime time) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Drop the time-zone fields ("t", "tt", "tttt"...) and what is left of
    // their surrounding blanks.
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return locale.toString(time, format.trimmed());
}

} // namespace quindra
