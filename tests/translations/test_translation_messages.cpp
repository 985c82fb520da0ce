// SPDX-License-Identifier: GPL-3.0-or-later
// Every message of the shipped translations as a native reader wants it:
// no stray space at either end, the placeholders and accelerators of the
// source, a label's colon as the language writes it, and the count shown
// where the language's plural rules give one form to 1 and larger counts.
// Each check is shown failing on a planted defect (planted/), beside cases
// it must let pass.
#include "message_checks.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace morrowtone::test;

namespace {

// Joined into the expected fault texts of the French rows, where the planted translations carry it
// before a colon or at a message's end, so each expected line matches the reported text.
const QString kNbsp = QStringLiteral("<U+00A0>");

// The faults of one .ts file, its plural rules as lrelease builds them.
QStringList faultsOf(const QString &path)
{
    // readTsFile signals a file it cannot read by an empty language, so the reason in `error`
    // becomes the one fault reported for that path.
    QString error;
    const TsFile file = readTsFile(path, &error);
    if (file.language.isEmpty())
        return {path + QStringLiteral(": ") + error};
    // Declared before `compiled`, so the directory and its .qm file outlive the translator that
    // loads them; both go when the function returns.
    QTemporaryDir work;
    const QString qm = work.filePath(QStringLiteral("compiled.qm"));
    QProcess lrelease;
    // The file is compiled with the build's own lrelease so that messageFaults judges plurals by
    // the same plural rules a shipped .qm would carry.
    lrelease.start(QStringLiteral(MORROWTONE_LRELEASE), {QStringLiteral("-silent"), path, QStringLiteral("-qm"), qm});
    QTranslator compiled;
    // A timeout after 30 s, a nonzero exit or a .qm that will not load all end as one fault line
    // carrying lrelease's stderr; the `||` chain stops early, so exitCode is not read after a
    // timeout.
    if (!lrelease.waitForFinished(30000) || lrelease.exitCode() != 0 || !compiled.load(qm))
        return {path + QStringLiteral(": lrelease failed: ") + QString::fromLocal8Bit(lrelease.readAllStandardError())};
    // The loaded translator supplies the language's plural rules, such as which counts share the
    // form of 1.
    return messageFaults(file, compiled);
}

} // namespace

class TestTranslationMessages : public QObject {
    Q_OBJECT
private slots:
    // One row per shipped translation, named after the file, so a failure names the language at
    // fault.
    void shippedFiles_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(MORROWTONE_TRANSLATIONS_DIR));
        // Sorted by name so the rows keep the same order from run to run.
        const QStringList files = folder.entryList({QStringLiteral("morrowtone_*.ts")}, QDir::Files, QDir::Name);
        // Without this, a wrong folder or pattern would leave zero rows, and shippedFiles would
        // pass without checking anything.
        QVERIFY(!files.isEmpty());
        for (const QString &name : files)
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }
    void shippedFiles()
    {
        QFETCH(QString, path);
        const QStringList faults = faultsOf(path);
        // Every fault of the file goes into the failure message, one per line, rather than only
        // the first.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Each expected list must equal messageFaults' output in content and order, since QCompare on
    // QStringList is order-sensitive.
    void plantedDefects_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("spaces; French") << "whitespace.ts"
                                        << QStringList{
                                               "morrowtone::MainWindow \"Track To Play\": trailing space the source "
                                               "lacks in \"Piste à lire"
                                                   + kNbsp + "\"",
                                               "morrowtone::MainWindow \"Options\": leading space the source lacks in "
                                               "\" Options\"",
                                           };
        // The second message shows one fault per placeholder: in the translation, %1 is written
        // twice and %2 not at all, giving two lines, %1's first.
        QTest::newRow("placeholders")
            << "placeholders.ts"
            << QStringList{
                   "morrowtone::AlarmTexts \"Next alarm: %1\": %1 written 0 times, 1 in the "
                   "source, in \"Nächster Wecker\"",
                   "morrowtone::SaveFailureReporter \"The settings could not be saved to %1: "
                   "%2\": %1 written 2 times, 1 in the source, in \"Die Einstellungen konnten "
                   "nicht in %1 gespeichert werden: %1\"",
                   "morrowtone::SaveFailureReporter \"The settings could not be saved to %1: "
                   "%2\": %2 written 0 times, 1 in the source, in \"Die Einstellungen konnten "
                   "nicht in %1 gespeichert werden: %1\"",
               };
        QTest::newRow("accelerators") << "accelerators.ts"
                                      << QStringList{
                                             "morrowtone::MainWindow \"&Restore\": 0 accelerators (&), 1 in the "
                                             "source, in \"Wiederherstellen\"",
                                             "morrowtone::MainWindow \"E&xit\": 2 accelerators (&), 1 in the source, "
                                             "in \"&Be&enden\"",
                                         };
        QTest::newRow("colons; French") << "colons-fr.ts"
                                        << QStringList{
                                               "morrowtone::MainWindow \"Alarm Volume:\": the label's colon is not "
                                               "written \""
                                                   + kNbsp + ":\" in \"Volume de l’alarme:\"",
                                               "morrowtone::MainWindow \"Track To Play:\": the label's colon is not "
                                               "written \""
                                                   + kNbsp + ":\" in \"Piste à lire :\"",
                                               "morrowtone::MainWindow \"Alarm Volume\": a colon the source lacks in "
                                               "\"Volume de l’alarme"
                                                   + kNbsp + ":\"",
                                           };
        QTest::newRow("colons; Chinese") << "colons-zh_CN.ts"
                                         << QStringList{
                                                "morrowtone::MainWindow \"Alarm Volume:\": the label's colon is not "
                                                "written \"：\" in \"闹钟音量:\"",
                                                "morrowtone::MainWindow \"First Alarm Time:\": the label's colon is "
                                                "not written \"：\" in \"第一个闹钟时间\"",
                                            };
        // Russian gives 21 the form of 1, so the form for one serves a larger count; none of the
        // three forms has %n, so each is reported.
        QTest::newRow("plurals; Russian: 21 as 1")
            << "plurals-ru.ts"
            << QStringList{
                   "morrowtone::AlarmTexts \"Missed alarm\": plural form 1 does not show the count (%n), and 21 "
                   "takes the form of 1, in \"Пропущенный будильник\"",
                   "morrowtone::AlarmTexts \"Missed alarm\": plural form 2 does not show the count (%n), and 21 "
                   "takes the form of 1, in \"Пропущенные будильники\"",
                   "morrowtone::AlarmTexts \"Missed alarm\": plural form 3 does not show the count (%n), and 21 "
                   "takes the form of 1, in \"Пропущенные будильники\"",
               };
        // Turkish has a single form, which serves 1 and 2 alike; with no %n, that one form is
        // reported.
        QTest::newRow("plurals; Turkish: one form") << "plurals-tr.ts"
                                                    << QStringList{
                                                           "morrowtone::AlarmTexts \"Missed alarm\": plural form 1 "
                                                           "does not show the count (%n), and 2 takes the form of 1, "
                                                           "in \"Kaçırılan alarm\"",
                                                       };
        // German keeps its form for 1 to the count 1 alone, so forms without %n are allowed and
        // nothing is expected.
        QTest::newRow("plurals; German: 1 on its own") << "plurals-de.ts" << QStringList{};
    }
    void plantedDefects()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, faults);
        // The source directory macro and "/planted/" are joined as adjacent string literals before
        // the file name is appended.
        QCOMPARE(faultsOf(QStringLiteral(MORROWTONE_TEST_SOURCE_DIR "/planted/") + file), faults);
    }
};

// No widgets are needed: loading .qm files and running lrelease need only a core application.
QTEST_GUILESS_MAIN(TestTranslationMessages)
#include "test_translation_messages.moc"
