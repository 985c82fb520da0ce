// SPDX-License-Identifier: GPL-3.0-or-later
// Weekday numbering, track-number conversion and time texts.
#include "engine/cd_track.h"
#include "engine/day_index.h"
#include "engine/time_text.h"

#include <QTest>

using namespace morrowtone;

// The slots come in pairs: QtTest runs each slot once per row that the matching *_data slot adds,
// and QFETCH reads that row's columns by name and type.
class ScheduleValuesTest : public QObject {
    Q_OBJECT
private slots:
    // Two numberings meet here. Weekday numbers run from Sunday = 1 to Saturday = 7, while day
    // indexes run from Monday = 0 to Sunday = 6. Sunday is where they part: for example, it is
    // number 1 but index 6.
    void weekdays_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("weekdayNumber");
        QTest::addColumn<int>("dayIndex");
        // 2026-12-07 is a Monday.
        QTest::newRow("Monday") << QDate(2026, 12, 7) << 2 << 0;
        QTest::newRow("Tuesday") << QDate(2026, 12, 8) << 3 << 1;
        QTest::newRow("Wednesday") << QDate(2026, 12, 9) << 4 << 2;
        QTest::newRow("Thursday") << QDate(2026, 12, 10) << 5 << 3;
        QTest::newRow("Friday") << QDate(2026, 12, 11) << 6 << 4;
        QTest::newRow("Saturday") << QDate(2026, 12, 12) << 7 << 5;
        QTest::newRow("Sunday") << QDate(2026, 12, 13) << 1 << 6;
    }
    void weekdays()
    {
        QFETCH(QDate, date);
        QFETCH(int, weekdayNumber);
        QFETCH(int, dayIndex);
        QCOMPARE(weekdayNumberOf(date), weekdayNumber);
        QCOMPARE(dayIndexOf(date), dayIndex);
        // Checking the conversion in both directions shows that the two numberings map one to one
        // on all seven days.
        QCOMPARE(dayIndexFromWeekdayNumber(weekdayNumber), dayIndex);
        QCOMPARE(weekdayNumberFromDayIndex(dayIndex), weekdayNumber);
    }

    // Rows show that conversion trims blanks, takes a sign and a lone point, rounds half to even,
    // and accepts only -32768 to 32767. Rounding comes before the range check: 32767.5 rounds to
    // the even 32768 and so fails.
    void cdTrack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("track");
        QTest::newRow("plain") << "3" << true << 3;
        QTest::newRow("blanks around") << "  3 \t" << true << 3;
        QTest::newRow("plus sign") << "+7" << true << 7;
        QTest::newRow("negative") << "-1" << true << -1;
        QTest::newRow("half to even down") << "2.5" << true << 2;
        QTest::newRow("half to even up") << "3.5" << true << 4;
        QTest::newRow("above half") << "2.51" << true << 3;
        QTest::newRow("below half") << "2.49999" << true << 2;
        // Trailing zeros leave the value exactly half, so the even rule still gives 2.
        QTest::newRow("long half") << "2.5000" << true << 2;
        QTest::newRow("negative half") << "-2.5" << true << -2;
        // The value .6 is above half, so it rounds up to 1.
        QTest::newRow("leading point") << ".6" << true << 1;
        QTest::newRow("trailing point") << "4." << true << 4;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("lowest") << "-32768" << true << -32768;
        QTest::newRow("highest") << "32767" << true << 32767;
        QTest::newRow("rounds past highest") << "32767.5" << false << 0;
        QTest::newRow("too large") << "40000" << false << 0;
        QTest::newRow("huge") << "99999999999999999999999" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("number then letters") << "3a" << false << 0;
        QTest::newRow("inner blank") << "1 2" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("point alone") << "." << false << 0;
        QTest::newRow("two points") << "1.2.3" << false << 0;
    }
    void cdTrack()
    {
        QFETCH(QString, text);
        QFETCH(bool, converts);
        QFETCH(int, track);
        const auto result = convertCdTrack(text);
        QCOMPARE(result.has_value(), converts);
        // Failing rows carry 0 only to fill the column. The value is read only when there is one,
        // and is cast to int before comparing.
        if (converts)
            QCOMPARE(int(*result), track);
    }

    // The long time follows the locale. The United States gives an unpadded hour with AM/PM, and
    // 7:05:09 in the evening becomes 7:05:09 PM. Germany gives a zero-padded 24-hour 07:05:09.
    void formatTime_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("morning") << us << QTime(7, 0, 0) << "7:00:00 AM";
        QTest::newRow("quarter past") << us << QTime(7, 15, 0) << "7:15:00 AM";
        QTest::newRow("midnight") << us << QTime(0, 0, 0) << "12:00:00 AM";
        QTest::newRow("evening") << us << QTime(19, 5, 9) << "7:05:09 PM";
        QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany) << QTime(7, 5, 9) << "07:05:09";
        // The zone stands in brackets there; no empty brackets remain.
        QTest::newRow("persian") << QLocale(QLocale::Persian, QLocale::Iran) << QTime(7, 5, 9)
                                 << QLocale(QLocale::Persian, QLocale::Iran).toString(QTime(7, 5, 9), "H:mm:ss");
    }
    void formatTime()
    {
        QFETCH(QLocale, locale);
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(formatLongTime(time, locale), text);
    }

    void parseTimeAnyLocale_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("12-hour") << "7:00:00 AM" << QTime(7, 0, 0);
        QTest::newRow("12-hour afternoon") << "7:15:30 PM" << QTime(19, 15, 30);
        QTest::newRow("midnight") << "12:00:00 AM" << QTime(0, 0, 0);
        QTest::newRow("noon") << "12:00:00 PM" << QTime(12, 0, 0);
        QTest::newRow("lower case") << "7:00:00 am" << QTime(7, 0, 0);
        QTest::newRow("24-hour") << "07:00:00" << QTime(7, 0, 0);
        QTest::newRow("24-hour evening") << "19:05:09" << QTime(19, 5, 9);
        QTest::newRow("no seconds") << "19:05" << QTime(19, 5, 0);
        QTest::newRow("blanks around") << " 7:00:00 AM " << QTime(7, 0, 0);
        QTest::newRow("empty") << "" << QTime();
        QTest::newRow("not a time") << "seven" << QTime();
        QTest::newRow("hour too large") << "25:00:00" << QTime();
        QTest::newRow("junk after") << "7:00:00 AM x" << QTime();
    }
    // Each text must read the same under four unlike locales, so these 12-hour, 24-hour and
    // no-seconds forms do not depend on the reader's locale.
    void parseTimeAnyLocale()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        const QLocale locales[]
            = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
               QLocale(QLocale::Japanese, QLocale::Japan), QLocale::c()};
        for (const QLocale &locale : locales) {
            const auto parsed = parseTime(text, locale);
            // A default QTime is invalid, so the rows that hold one demand that the parse give no
            // value. The locale's name labels any failure.
            QVERIFY2(parsed.has_value() == time.isValid(), qPrintable(locale.name()));
            if (time.isValid())
                QCOMPARE(*parsed, time);
        }
    }

    // A 12-hour time keeps its afternoon under every locale, 24-hour ones
    // included.
    void twelveHourTextsReadEverywhere()
    {
        // Asking for any language, script and territory lists every locale that Qt knows.
        const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        const std::pair<QString, QTime> texts[] = {{"7:00:00 PM", QTime(19, 0, 0)},
                                                   {"7:00 pm", QTime(19, 0, 0)},
                                                   {"12:00:00 AM", QTime(0, 0, 0)},
                                                   {"12:30:00 PM", QTime(12, 30, 0)}};
        for (const QLocale &locale : locales) {
            for (const auto &[text, time] : texts)
                QVERIFY2(parseTime(text, locale) == time, qPrintable(locale.name() + ": " + text));
        }
    }

    // Every locale reads the times that a sample of others stored: the ten
    // below and six more that change with the reader, so that every locale is
    // also a writer.
    void storedTimesReadUnderEveryLocale()
    {
        const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        const QList<QLocale> named
            = {QLocale("ja_JP"), QLocale("zh_CN"), QLocale("ko_KR"), QLocale("ar_EG"), QLocale("fa_IR"),
               QLocale("hi_IN"), QLocale("th_TH"), QLocale("de_DE"), QLocale("en_US"), QLocale::c()};
        const QTime times[] = {QTime(19, 5, 9), QTime(0, 30, 1)};
        // Each locale in turn is the reader, at index r.
        const qsizetype n = locales.size();
        for (qsizetype r = 0; r < n; ++r) {
            QList<QLocale> writers = named;
            for (qsizetype j = 0; j < 6; ++j)
                writers << locales[(r * 7 + j * 101) % n];
            for (const QLocale &writer : writers) {
                for (const QTime &time : times) {
                    // This is the text as the writer stores it, which differs from formatLongTime,
                    // and the reader's locale must parse it back to the same time.
                    const QString text = formatStoredTime(time, writer);
                    QVERIFY2(parseTime(text, locales[r]) == time,
                             qPrintable(writer.name() + " wrote " + text + ", " + locales[r].name() + " read "
                                        + parseTime(text, locales[r]).value_or(QTime()).toString()));
                }
            }
        }
    }

    void formatThenParseRoundTrips()
    {
        const QLocale locales[]
            = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
               QLocale(QLocale::Korean, QLocale::SouthKorea), QLocale(QLocale::Arabic, QLocale::Egypt), QLocale::c()};
        for (const QLocale &locale : locales) {
            // A step of 3607 seconds, one hour and seven seconds, varies the hour, minute and
            // second together. It gives 24 samples below 86400: 00:00:00, 01:00:07, 02:00:14 and
            // so on, up to 23:02:41.
            for (int s = 0; s < 24 * 3600; s += 3607) {
                const QTime t = QTime(0, 0).addSecs(s);
                // Parsing the long text under the same locale must give back the exact time,
                // seconds included. This holds the 12-hour and Arabic-digit forms to a full round
                // trip.
                const auto parsed = parseTime(formatLongTime(t, locale), locale);
                QVERIFY2(parsed && *parsed == t,
                         qPrintable(locale.name() + QLatin1Char(' ') + formatLongTime(t, locale)));
            }
        }
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication and runs the class's slots. The moc include that
// follows is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(ScheduleValuesTest)
#include "test_schedule_values.moc"
