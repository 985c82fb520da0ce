// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of settings.txt: the default file, a saved file, and that what is
// saved reads back under the same locale.

#include "settings/settings_store.h"
#include "settings_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// Most tests write and read under US English; the default-file test uses German instead, so its
// exact bytes cannot come from the store's locale.
const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);

// Values far from the defaults: grayed boxes, odd texts, edge times.
ScheduleModel unusualModel()
{
    // Each day gets a different mix. Day 4, for example, gets first time 00:00:01, second time
    // times[0] = 00:00:00, check values 1, 2 and 0, and cdTrack " 3 ". Day 0 alone leaves cdTrack
    // empty. Since (d + 3) % kDaysPerWeek indexes the same array, every second time is another
    // day's first time.
    ScheduleModel m;
    m.options.fadeVolume = kGrayed;
    m.options.autoSave = kUnchecked;
    m.options.alarmVolume = 100;
    const QTime times[] = {QTime(0, 0, 0), QTime(12, 0, 0),   QTime(23, 59, 59), QTime(13, 5, 9),
                           QTime(0, 0, 1), QTime(11, 59, 59), QTime(6, 30, 0)};
    for (int d = 0; d < kDaysPerWeek; ++d) {
        DaySchedule &day = m.week[d];
        day.firstAlarmTime = times[d];
        day.secondAlarmTime = times[(d + 3) % kDaysPerWeek];
        // The casts cycle through the raw values 0, 1 and 2, so across the week each check field
        // takes every value at least twice.
        day.firstAlarmOn = static_cast<CheckValue>(d % 3);
        day.secondAlarmOn = static_cast<CheckValue>((d + 1) % 3);
        day.playWave = static_cast<CheckValue>((d + 2) % 3);
        day.playCd = kGrayed;
        day.runFile = kChecked;
        day.cdTrack = d == 0 ? QString() : QStringLiteral(" 3 ");
    }
    // These texts hold commas, quotes, leading spaces and tabs, non-ASCII letters, a text that
    // looks like a number ("\t12") and one that looks like a time ("7:00:00 AM"). A load must
    // return each one unchanged rather than trimmed or reinterpreted.
    m.week[0].waveFile = QStringLiteral("  /home/me/alarm, \"loud\".wav");
    m.week[1].waveFile = QStringLiteral("/home/zoë/Musik/Wecker ☀.wav");
    m.week[2].waveFile = QStringLiteral("\t12");
    m.week[3].runFilePath = QStringLiteral("7:00:00 AM");
    m.week[4].runFilePath = QStringLiteral("'quoted' \"twice\",,, ");
    m.week[6].runFilePath = QStringLiteral("/opt/日本語/run me.sh");
    return m;
}

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void defaultFileIsExact()
    {
        QTemporaryDir dir;
        // Under German the store must still write exactly the bytes that expectedDefaultFile
        // holds, 332 of them.
        const SettingsStore store(dir.filePath("settings.txt"), QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(!store.settingsFileExists());
        store.WriteDefaultSettings();
        QVERIFY(store.settingsFileExists());

        const QByteArray bytes = readAll(store.path());
        QCOMPARE(bytes.size(), 332);
        QCOMPARE(bytes, expectedDefaultFile());
        // Only settings.txt may be in the folder afterwards, so the write leaves no temporary or
        // backup file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"settings.txt"});
    }

    void savedDefaultsAreExact()
    {
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        QVERIFY(store.SaveSettings(defaultsModel()));

        const QByteArray bytes = readAll(store.path());
        // A saved file of the defaults is 408 bytes, which is not the 332 of the written default
        // file. The two forms differ in bytes but load to the same values.
        QCOMPARE(bytes.size(), 408);
        QCOMPARE(bytes, expectedSavedDefaults());
    }

    void numbersInSavedForm()
    {
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        ScheduleModel m = defaultsModel();
        m.options.fadeVolume = -5;
        m.options.autoSave = kGrayed;
        m.options.alarmVolume = 0;
        // Each CR and each LF in a text becomes one space, so "\r\n" turns into two spaces, giving
        // "two lines  here" on the 73rd line.
        m.week[6].runFilePath = QStringLiteral("two\nlines\r\nhere");
        QVERIFY(store.SaveSettings(m));

        // The file ends with '\n', so splitting gives one empty piece after the last line, which
        // makes 74 pieces.
        const QList<QByteArray> lines = readAll(store.path()).split('\n');
        QCOMPARE(lines.size(), 74); // 73 lines and nothing after the last end
        // A negative number is written with its minus sign, and a non-negative one with a leading
        // space. Either way a trailing space and CR follow, so kGrayed is saved as " 2 ".
        QCOMPARE(lines[0], "-5 \r");
        QCOMPARE(lines[1], " 2 \r");
        QCOMPARE(lines[2], " 0 \r");
        // A line break in a text would shift every later line.
        QCOMPARE(lines[72], "two lines  here\r");
    }

    // The written default file and the saved defaults load to the same model. Saving what was
    // loaded gives the saved form, not the default file's bytes.
    void defaultAndSavedFilesLoadAlike()
    {
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        store.WriteDefaultSettings();
        ScheduleModel fromDefaults;
        store.LoadSettings(fromDefaults);
        QCOMPARE(dump(fromDefaults), dump(defaultsModel()));

        QVERIFY(store.SaveSettings(fromDefaults));
        QCOMPARE(readAll(store.path()), expectedSavedDefaults());
        ScheduleModel fromSaved;
        store.LoadSettings(fromSaved);
        QCOMPARE(dump(fromSaved), dump(defaultsModel()));
    }

    // WriteDefaultSettings leaves any existing entry alone: a 4-byte file keeps "mine", and a
    // folder named settings.txt stays a folder with nothing added next to it.
    void defaultsNeverReplaceAnything()
    {
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        QVERIFY(writeAll(store.path(), "mine"));
        store.WriteDefaultSettings();
        QCOMPARE(readAll(store.path()), QByteArray("mine"));

        QVERIFY(QFile::remove(store.path()));
        QVERIFY(QDir(dir.path()).mkdir("settings.txt"));
        store.WriteDefaultSettings();
        QVERIFY(QFileInfo(store.path()).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"settings.txt"});
    }

    // A file saved under one locale loads under another, and saving again
    // under the same locale changes nothing.
    void roundTrip_data()
    {
        QTest::addColumn<QLocale>("writer");
        QTest::addColumn<QLocale>("reader");
        // With 11 locales this makes 121 rows, one for each writer-reader pair, the same locale
        // twice included. The list covers non-Latin scripts and the C locale.
        const QList<QLocale> locales = {QLocale("ja_JP"), QLocale("zh_CN"), QLocale("ko_KR"), QLocale("ar_EG"),
                                        QLocale("fa_IR"), QLocale("hi_IN"), QLocale("th_TH"), QLocale("de_DE"),
                                        QLocale("fi_FI"), kUsEnglish,       QLocale::c()};
        for (const QLocale &writer : locales) {
            for (const QLocale &reader : locales) {
                const QString name = writer.name() + QStringLiteral(" to ") + reader.name();
                QTest::newRow(qPrintable(name)) << writer << reader;
            }
        }
    }
    void roundTrip()
    {
        QFETCH(QLocale, writer);
        QFETCH(QLocale, reader);
        QTemporaryDir dir;
        const ScheduleModel saved = unusualModel();
        // Both stores are temporaries built on the same path, so `first` is the bytes just saved
        // under the writer.
        QVERIFY(SettingsStore(dir.filePath("settings.txt"), writer).SaveSettings(saved));
        const QByteArray first = readAll(SettingsStore(dir.filePath("settings.txt"), writer).path());

        const SettingsStore store(dir.filePath("settings.txt"), reader);
        // A default-constructed model makes the comparison show that every value came from the
        // file.
        ScheduleModel loaded; // a fresh window's values
        store.LoadSettings(loaded);
        QCOMPARE(dump(loaded), dump(saved));
        // Byte equality is only required when the locale is the same, because the saved form may
        // depend on the locale.
        if (writer == reader) {
            QVERIFY(store.SaveSettings(loaded));
            QCOMPARE(readAll(store.path()), first);
        }
    }

    // Once a file has been saved, loading and saving it again changes
    // nothing: neither the values nor the bytes.
    void loadThenSaveIsStable_data()
    {
        // Each row is a file that need not be in saved form. Only from the first save on must load
        // and save reproduce the same values and bytes.
        QTest::addColumn<QByteArray>("contents");
        const QByteArray full = expectedDefaultFile();
        QTest::newRow("default file") << full;
        QTest::newRow("CR CR LF") << QByteArray(full).replace("\r\n", "\r\r\n");
        QTest::newRow("CR only") << QByteArray(full).replace("\r\n", "\r");
        QTest::newRow("CR in a text") << defaultFileWith({{9, "a\rb\r"}, {73, "\r\rc"}});
        QTest::newRow("two byte order marks") << "\xEF\xBB\xBF\xEF\xBB\xBF" + full;
        QTest::newRow("byte order marks at a text") << defaultFileWith({{9, "\xEF\xBB\xBF\xEF\xBB\xBFx"}});
        QTest::newRow("byte order mark at a time") << defaultFileWith({{4,
                                                                        "\xEF\xBB\xBF"
                                                                        "8:00:00 AM"}});
        QTest::newRow("invalid UTF-8 in a text") << defaultFileWith({{9, "a\xFF\xC3"}, {11, "\xED\xA0\x80"}});
        QTest::newRow("short file") << defaultFileWith({}, 10);
        QTest::newRow("times of other locales")
            << defaultFileWith({{4, "19:05:09"}, {6, "19時05分09秒"}, {14, "오후 7:05:09"}});
    }
    void loadThenSaveIsStable()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const SettingsStore store(dir.filePath("settings.txt"), kUsEnglish);
        QVERIFY(writeAll(store.path(), contents));
        ScheduleModel first;
        store.LoadSettings(first);
        // The first save turns the loaded file into saved form, and `saved` keeps those bytes for
        // the later comparison.
        QVERIFY(store.SaveSettings(first));
        const QByteArray saved = readAll(store.path());

        ScheduleModel second;
        store.LoadSettings(second);
        QCOMPARE(dump(second), dump(first));
        QVERIFY(store.SaveSettings(second));
        // The second save must match the first byte for byte.
        QCOMPARE(readAll(store.path()), saved);
    }

    void everyLocaleReadsBackItsTimes()
    {
        // Some locales' own long format does not parse back; those times
        // must still survive a save and a load.
        QTemporaryDir dir;
        ScheduleModel saved = defaultsModel();
        const QTime times[] = {QTime(0, 0, 0),    QTime(12, 0, 0), QTime(13, 14, 15), QTime(7, 0, 0),
                               QTime(23, 59, 59), QTime(11, 5, 9), QTime(0, 30, 1)};
        for (int d = 0; d < kDaysPerWeek; ++d) {
            saved.week[d].firstAlarmTime = times[d];
            saved.week[d].secondAlarmTime = times[(d + 1) % kDaysPerWeek];
        }
        // This runs through every locale Qt knows, reusing one file path and overwriting it each
        // time.
        const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales) {
            const SettingsStore store(dir.filePath("settings.txt"), locale);
            QVERIFY(store.SaveSettings(saved));
            ScheduleModel loaded;
            store.LoadSettings(loaded);
            // On a mismatch the message gives the locale name and the file's first 40 bytes, which
            // hold the leading lines.
            QVERIFY2(loaded == saved, qPrintable(locale.name() + ": " + readAll(store.path()).left(40)));
        }
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the generated moc file has to be
// included here. The main runs without a GUI.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
