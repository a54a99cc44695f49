// The clock's date and time in the user's own formats: the year always in
// four digits, the seconds shown, no time zone.
#include "ui/common/datetime.h"

#include <QLocale>
#include <QTest>

// Each data row names a locale and the two strings it must give for 7 March 2026, 09:05:04. Day,
// month, hour, minute and second are all one-digit values, so a leading zero lost or added shows,
// and day and month differ, so a swapped order shows too.
class DateTimeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with the test function through the "_data" suffix. QFETCH looks the
    // columns up by name, so a renamed column must change in both.
    void dateAndTimeInTheUsersFormat_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // Short formats with "yy" become four digits, those with "yyyy" stay;
        // the zone goes whether it stands last, first or between fields.
        QTest::newRow("it_IT (dd/MM/yy, HH:mm:ss t)") << "it_IT"
                                                      << "07/03/2026"
                                                      << "09:05:04";
        QTest::newRow("en_US (M/d/yy, h:mm:ss AP t)") << "en_US"
                                                      << "3/7/2026"
                                                      << "9:05:04 AM";
        QTest::newRow("de_DE (dd.MM.yy)") << "de_DE"
                                          << "07.03.2026"
                                          << "09:05:04";
        QTest::newRow("en_GB (dd/MM/yyyy)") << "en_GB"
                                            << "07/03/2026"
                                            << "09:05:04";
        QTest::newRow("hu_HU (yyyy. MM. dd.)") << "hu_HU"
                                               << "2026. 03. 07."
                                               << "9:05:04";
        // The AM/PM word stands before the hour here, and the syllables between the fields are
        // literal text that must survive the zone's removal.
        QTest::newRow("ko_KR (yy. M. d., AP h시 m분 s초 t)") << "ko_KR"
                                                             << "2026. 3. 7."
                                                             << "오전 9시 5분 4초";
        // With the zone in front, the space behind it must go too, or the result would start with
        // a blank.
        QTest::newRow("zh_CN (t HH:mm:ss: the zone first)") << "zh_CN"
                                                            << "2026/3/7"
                                                            << "09:05:04";
        QTest::newRow("ja_JP (H時mm分ss秒 t)") << "ja_JP"
                                               << "2026/03/07"
                                               << "9時05分04秒";
        QTest::newRow("fi_FI (d.M.yyyy, H.mm.ss t)") << "fi_FI"
                                                     << "7.3.2026"
                                                     << "9.05.04";
    }
    void dateAndTimeInTheUsersFormat() {
        QFETCH(QString, locale);
        QFETCH(QString, date);
        QFETCH(QString, time);
        const QLocale l(locale);
        QCOMPARE(quindra::shortDate(l, QDate(2026, 3, 7)), date);
        QCOMPARE(quindra::timeWithSeconds(l, QTime(9, 5, 4)), time);
    }
};

// QLocale and the two formatters run without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(DateTimeTest)
#include "datetime_test.moc"
