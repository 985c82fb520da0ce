// SPDX-License-Identifier: GPL-3.0-or-later
// How LoadSettings treats each line: lines a short file lacks clear their
// field, lines that do not convert or that the field refuses keep it, and no
// input upsets the reader or the lines around the bad one. With nothing to
// read at all, the model takes the default file's values.

#include "settings/settings_store.h"
#include "settings_fixtures.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace morrowtone;
using namespace morrowtone::test;

using LineValues = QMap<int, QString>; // 1-based line number -> dumped value

namespace {

// The default locale for the line rows; the time rows also run under the German and C locales, to
// show that a time is read the same whichever locale the store is given.
const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// The model before loading: a fresh window's values, with the volume and the
// texts set apart from both the defaults and the cleared values.
ScheduleModel before()
{
    ScheduleModel m;
    // 33 is neither the default file's volume nor the cleared 0, so a volume the loader keeps
    // shows up as "33" (see the "volume 120" row).
    m.options.alarmVolume = 33;
    for (int d = 0; d < kDaysPerWeek; ++d) {
        m.week[d].waveFile = QStringLiteral("old wave");
        m.week[d].cdTrack = QStringLiteral("old track");
        m.week[d].runFilePath = QStringLiteral("old path");
    }
    return m;
}

// Defaults for lines up to `readable`, cleared values after, then overrides.
QStringList expected(int readable, const LineValues &overrides)
{
    // One dumped string per settings line, index i holding line i + 1, as the 1-based keys of
    // LineValues assume.
    const QStringList defaults = dump(defaultsModel());
    ScheduleModel cleared;
    cleared.options.alarmVolume = 0;
    for (int d = 0; d < kDaysPerWeek; ++d) {
        // Missing time lines come out as midnight, and missing volume and track lines as 0 and
        // empty; the wave and run paths keep whatever a default-constructed model holds.
        cleared.week[d].firstAlarmTime = cleared.week[d].secondAlarmTime = QTime(0, 0, 0);
        cleared.week[d].cdTrack.clear();
    }
    QStringList out = dump(cleared);
    for (int i = 0; i < readable; ++i)
        out[i] = defaults[i];
    // Keys are 1-based line numbers, so {{4, "07:00:00"}} replaces out[3].
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        out[it.key() - 1] = it.value();
    return out;
}

// A null `contents` leaves the store's path absent; otherwise the bytes are written there as they
// are before loading.
QStringList loadFile(const QByteArray *contents, const QLocale &locale)
{
    // Each call gets its own directory, removed when `dir` goes out of scope, so no row sees
    // another's file.
    QTemporaryDir dir;
    const SettingsStore store(dir.filePath("settings.txt"), locale);
    if (contents)
        writeAll(store.path(), *contents);
    // Loading into before() rather than a fresh model separates three outcomes per line: the read
    // value, the cleared value, and the kept "old" or 33 value.
    ScheduleModel m = before();
    store.LoadSettings(m);
    return dump(m);
}

} // namespace

class TestSettingsLoad : public QObject {
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("values");

        const QByteArray full = expectedDefaultFile();
        // Rows default to kUsEnglish unless a locale is passed.
        auto row = [&](const char *name, const QByteArray &contents, const QStringList &values,
                       const QLocale &locale = kUsEnglish) { QTest::newRow(name) << contents << locale << values; };
        const LineValues none;
        const QString kept1 = "0"; // line 1 keeps the box unchecked

        row("default file", full, expected(73, none));
        // An empty file counts as nothing to read, so every line takes the default file's value,
        // not the cleared one.
        row("empty file reads as missing", "", expected(73, none));
        row("72 lines", defaultFileWith({{73, "/usr/bin/x"}}, 72), expected(72, none));
        row("ends after line 3", defaultFileWith({}, 3), expected(3, none));
        // An empty time line is refused, so the time before() left in place, 07:00:00, stays.
        row("empty line 4 keeps the time", defaultFileWith({{4, ""}}), expected(73, {{4, "07:00:00"}}));
        // The text after the 73rd line end is a 74th line, which the loader ignores.
        row("unended line after the 73rd", full + "/usr/bin/x", expected(73, {}));
        // chopped(2) drops the final CR LF: the last line still counts, and its path is read.
        row("last line without its end", defaultFileWith({{73, "/usr/bin/x"}}).chopped(2),
            expected(73, {{73, "/usr/bin/x"}}));
        row("lines after the 73rd", full + "2\r\n2\r\n", expected(73, none));
        row("LF only", QByteArray(full).replace("\r\n", "\n"), expected(73, none));
        // Only lines ending in "0" lose their CR, so CR LF and bare LF ends are mixed within one
        // file.
        row("mixed line ends", QByteArray(full).replace("0\r\n", "0\n"), expected(73, none));
        row("byte order mark", "\xEF\xBB\xBF" + full, expected(73, none));
        // Only the file's first mark is special; a second one is part of line 1.
        row("two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + full, expected(73, {{1, kept1}}));
        // The doubled CR must not change any value.
        row("CR CR LF", QByteArray(full).replace("\r\n", "\r\r\n"), expected(73, none));

        // Check states: 16-bit numbers, 0..2, bare or in the saved form.
        row("check 2", defaultFileWith({{1, "2"}}), expected(73, {{1, "2"}}));
        // A padded check state reads as the bare number.
        row("check saved form", defaultFileWith({{1, " 2 "}}), expected(73, {{1, "2"}}));
        row("check with sign", defaultFileWith({{1, "+2"}}), expected(73, {{1, "2"}}));
        row("check 3", defaultFileWith({{1, "3"}}), expected(73, {{1, kept1}}));
        row("check -1", defaultFileWith({{1, "-1"}}), expected(73, {{1, kept1}}));
        row("check 70000", defaultFileWith({{1, "70000"}}), expected(73, {{1, kept1}}));
        row("check 1.0", defaultFileWith({{1, "1.0"}}), expected(73, {{1, kept1}}));
        row("check 1 1", defaultFileWith({{1, "1 1"}}), expected(73, {{1, kept1}}));
        row("check letters", defaultFileWith({{1, "one"}}), expected(73, {{1, kept1}}));
        row("check sign alone", defaultFileWith({{1, "-"}}), expected(73, {{1, kept1}}));
        row("check empty", defaultFileWith({{1, ""}}), expected(73, {{1, kept1}}));

        // The volume: 32-bit, 0..100.
        row("volume 120", defaultFileWith({{3, "120"}}), expected(73, {{3, "33"}}));
        row("volume -1", defaultFileWith({{3, "-1"}}), expected(73, {{3, "33"}}));
        // Blanks around the volume are accepted; the row expects the default file's volume line.
        row("volume saved form", defaultFileWith({{3, " 75 "}}), expected(73, {}));
        row("volume 100", defaultFileWith({{3, "100"}}), expected(73, {{3, "100"}}));
        row("volume 0", defaultFileWith({{3, "0"}}), expected(73, {{3, "0"}}));
        // 4294967371 is 2^32 + 75. Cut to 32 bits it would read as the valid volume 75, so this
        // row shows the number is refused as a whole.
        row("volume past 32 bits", defaultFileWith({{3, "4294967371"}}), expected(73, {{3, "33"}}));
        row("volume empty", defaultFileWith({{3, ""}}), expected(73, {{3, "33"}}));

        // Times read whichever way they were written, under any locale.
        for (const QLocale &locale : {kUsEnglish, kGerman, QLocale::c()}) {
            // The locale's name labels the three rows made for it.
            const QByteArray name = locale.name().toLatin1();
            QTest::newRow(name + " 24-hour")
                << defaultFileWith({{4, "19:05:09"}}) << locale << expected(73, {{4, "19:05:09"}});
            // "7:05:09 PM" converts to 19:05:09 even under the German and C locales.
            QTest::newRow(name + " 12-hour")
                << defaultFileWith({{4, "7:05:09 PM"}}) << locale << expected(73, {{4, "19:05:09"}});
            QTest::newRow(name + " default") << full << locale << expected(73, none);
        }
        row("German time under German", defaultFileWith({{14, "06:45:00"}}), expected(73, {{14, "06:45:00"}}), kGerman);
        // In the 12-hour form, 12 AM is midnight, so the time reads as 00:00:00.
        row("midnight 12-hour", defaultFileWith({{4, "12:00:00 AM"}}), expected(73, {{4, "00:00:00"}}));
        // 25 hours is not a time, so the time before() left in place stays.
        row("time 25:00:00", defaultFileWith({{4, "25:00:00"}}), expected(73, {{4, "07:00:00"}}));
        row("time words", defaultFileWith({{4, "seven"}}), expected(73, {{4, "07:00:00"}}));

        // Texts are taken whole.
        row("path with commas and quotes", defaultFileWith({{9, "  \"a, b\", 'c' "}}),
            expected(73, {{9, "  \"a, b\", 'c' "}}));
        // UTF-8 letters outside ASCII read back unchanged.
        row("path not ASCII", defaultFileWith({{9, "/home/zoë/☀.wav"}}), expected(73, {{9, "/home/zoë/☀.wav"}}));
        // A CR inside a text reads as the blank that saving it writes.
        row("path with a CR", defaultFileWith({{9, "a\rb\r\rc"}}), expected(73, {{9, "a b  c"}}));
        // A byte order mark that does not open the file stays in the text as U+FEFF.
        row("path after a byte order mark", defaultFileWith({{9, "\xEF\xBB\xBF/x.wav"}}),
            expected(73, {{9, QStringLiteral("\uFEFF/x.wav")}}));
        // Unlike numbers and times, an empty text line is taken: the track becomes empty, not "old
        // track".
        row("empty track", defaultFileWith({{11, ""}}), expected(73, {{11, ""}}));
        // Text blanks are kept, unlike the blanks around numbers.
        row("track with blanks", defaultFileWith({{11, " 3 "}}), expected(73, {{11, " 3 "}}));
    }
    void lines()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QLocale, locale);
        QFETCH(QStringList, values);
        // The whole 73-line dump is compared, so a bad line that changed its neighbours would fail
        // the row.
        QCOMPARE(loadFile(&contents, locale), values);
    }

    // Nothing that can be read: the window starts from the defaults, never
    // from zeros. A fifo or a device must not block or flood the reader.
    void nothingToReadGivesDefaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("dangling link") << "dangling link";
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("character device") << "character device";
        QTest::newRow("a file whose reading fails") << "unreadable";
    }
    void nothingToReadGivesDefaults()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        const QByteArray path = QFile::encodeName(store.path());
        // "missing" makes nothing; every other kind leaves at the path something that cannot be
        // read as a settings file.
        if (kind == "dangling link")
            QVERIFY(QFile::link(dir.filePath("gone/settings.txt"), store.path()));
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("settings.txt"));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else if (kind == "character device" && ::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
            QSKIP("this system does not let the test make a device node"); // a copy of /dev/zero
        else if (kind == "unreadable") // an ordinary file whose first read fails (EIO)
            QVERIFY(QFile::link("/proc/self/mem", store.path()));
        // Any field the loader left alone would show as 33 or an "old" text instead of its
        // default.
        ScheduleModel m = before();
        store.LoadSettings(m);
        // All 73 lines must hold the default file's values.
        QCOMPARE(dump(m), expected(73, {}));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("values");

        const QByteArray full = expectedDefaultFile();
        // huge is 10 MiB. atBound is 1 MiB, the longest path that is still taken; one byte more is
        // refused.
        const QByteArray huge(10 * 1024 * 1024, 'x');
        const QByteArray atBound(1024 * 1024, 'y');

        QTest::newRow("NUL in a number") << defaultFileWith({{1, QByteArray("1\0", 2)}}) << expected(73, {{1, "0"}});
        // Inside a text the NUL is kept as a character.
        QTest::newRow("NUL in a path") << defaultFileWith({{9, QByteArray("a\0b", 3)}})
                                       << expected(73, {{9, QString::fromUtf8("a\0b", 3)}});
        QTest::newRow("bad UTF-8 in a number") << defaultFileWith({{3, "7\xC3"}}) << expected(73, {{3, "33"}});
        // An invalid UTF-8 byte in a text becomes U+FFFD instead of making the line refused.
        QTest::newRow("bad UTF-8 in a path")
            << defaultFileWith({{9, "a\xFF"}}) << expected(73, {{9, QStringLiteral("a\uFFFD")}});
        QTest::newRow("10 MB number line") << defaultFileWith({{3, huge}}) << expected(73, {{3, "33"}});
        QTest::newRow("10 MB time line") << defaultFileWith({{4, huge}}) << expected(73, {{4, "07:00:00"}});
        // The 10 MiB path is refused and the wave file keeps "old wave".
        QTest::newRow("10 MB path line") << defaultFileWith({{9, huge}}) << expected(73, {{9, "old wave"}});
        QTest::newRow("path at the bound")
            << defaultFileWith({{9, atBound}}) << expected(73, {{9, QString::fromLatin1(atBound)}});
        QTest::newRow("path past the bound")
            << defaultFileWith({{9, atBound + "y"}}) << expected(73, {{9, "old wave"}});
        QTest::newRow("10 MB without a line end") << huge << expected(0, {{1, "0"}});
        // Empty lines: numbers and times keep their values, texts empty.
        ScheduleModel blank = before();
        // Texts become empty, while numbers and times keep what before() set.
        for (DaySchedule &day : blank.week.days)
            day.waveFile = day.cdTrack = day.runFilePath = QString();
        // 200 empty lines, more than the 73 read.
        QTest::newRow("empty lines only") << QByteArray(200, '\n') << dump(blank);
    }
    void malformed()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, values);
        QCOMPARE(loadFile(&contents, kUsEnglish), values);
    }

    void junkNeverLeavesBadValues()
    {
        // Whatever the bytes, every field ends up with a value it can hold.
        QRandomGenerator random(20261212);
        for (int round = 0; round < 50; ++round) {
            // bounded(1, 8192) excludes its upper end: lengths run from 1 to 8191 bytes.
            QByteArray junk(static_cast<int>(random.bounded(1, 8192)), '\0');
            for (char &c : junk) {
                // Out of 16 draws, LF, CR and '0' each come once, so short lines and digits are
                // common; the other 13 give any byte.
                const quint32 r = random.bounded(16u);
                c = r == 0 ? '\n' : r == 1 ? '\r' : r == 2 ? '0' : static_cast<char>(random.bounded(256u));
            }
            QTemporaryDir dir;
            const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
            QVERIFY(writeAll(store.path(), junk));
            ScheduleModel m = before();
            store.LoadSettings(m);
            QVERIFY(isValidCheckValue(m.options.fadeVolume) && isValidCheckValue(m.options.autoSave));
            QVERIFY(isValidVolume(m.options.alarmVolume));
            for (const DaySchedule &day : m.week.days) {
                QVERIFY(day.firstAlarmTime.isValid() && day.secondAlarmTime.isValid());
                // Only the first time's milliseconds are checked to be 0.
                QCOMPARE(day.firstAlarmTime.msec(), 0);
                for (const CheckValue v : {day.firstAlarmOn, day.secondAlarmOn, day.playWave, day.playCd, day.runFile})
                    QVERIFY(isValidCheckValue(v));
            }
        }
    }
};

// Runs the test class without a GUI application.
QTEST_GUILESS_MAIN(TestSettingsLoad)
#include "test_settings_load.moc"
