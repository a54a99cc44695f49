// Dates and times as the user's regional settings write them.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include <functional>

namespace quindra {

// The current date and time; tests replace it.
using Clock = std::function<QDateTime()>;
Clock systemClock();

// The locale's short date with a four-digit year: 19/12/2025 in Italy,
// 12/19/2025 in the United States.
QString shortDate(const QLocale &locale, QDate date);

// The locale's time with seconds and without a time zone: 14:05:09 in Italy,
// 2:05:09 PM in the United States.
QString timeWithSeconds(const QLocale &locale, QTime time);

} // namespace quindra
