#include "ui/common/datetime.h"

namespace quindra {

namespace {

// `format` with each "yy" that is not part of a longer run of "y" made
// "yyyy": a two-digit year becomes four digits.
QString withFourDigitYears(const QString &format) {
    QString out;
    out.reserve(format.size() + 2);
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] != u'y') {
            out += format[i++];
            continue;
        }
        qsizetype end = i;
        while (end < format.size() && format[end] == u'y')
            ++end;
        out += end - i == 2 ? QStringLiteral("yyyy") : format.sliced(i, end - i);
        i = end;
    }
    return out;
}

// `format` with each time-zone field ("t", "tt", "tttt"...) and the blanks
// around it made one blank, then trimmed.
QString withoutTimeZone(const QString &format) {
    QString out;
    out.reserve(format.size());
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] != u't') {
            out += format[i++];
            continue;
        }
        while (!out.isEmpty() && out.back().isSpace())
            out.chop(1);
        while (i < format.size() && format[i] == u't')
            ++i;
        while (i < format.size() && format[i].isSpace())
            ++i;
        out += u' ';
    }
    return out.trimmed();
}

} // namespace

Clock systemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

QString shortDate(const QLocale &locale, QDate date) {
    return locale.toString(date, withFourDigitYears(locale.dateFormat(QLocale::ShortFormat)));
}

QString timeWithSeconds(const QLocale &locale, QTime time) {
    return locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace quindra
