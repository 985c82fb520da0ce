// SPDX-License-Identifier: GPL-3.0-or-later
// "Start at Login": the user's autostart entry over the system's, written
// and removed in temporary folders, and checked with desktop-file-validate.
#include "desktop/autostart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace morrowtone;

namespace {

// The same file name is looked up in the user folder and in each system folder.
const QString kEntry = QStringLiteral("org.example.Morrowtone.desktop");
// Rows append keys after this text. Since it has a single group, the added keys fall in [Desktop
// Entry] unless a row opens another group first.
const QByteArray kSystemEntry = "[Desktop Entry]\nType=Application\nName=Morrowtone\nExec=morrowtone --hidden\n";

// Creates the parent folders first. Returns true only when every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file reads as an empty array, so "no entry" and "empty entry" compare equal.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps only the permission bits, so a folder created 0700 compares equal to 0700u. A failed stat
// gives 0, which fails that comparison.
unsigned modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777u : 0u;
}

// desktop-file-validate's verdict on a file: empty when it is valid.
QString validate(const QString &path)
{
    // Merged channels let readAll return the validator's messages whatever stream it wrote them
    // to.
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral("desktop-file-validate"), {path});
    // A validator that never finishes yields a non-empty verdict, so the test fails instead of
    // passing.
    if (!validator.waitForFinished(10000))
        return QStringLiteral("desktop-file-validate did not run");
    return validator.exitCode() == 0 ? QString() : QString::fromLocal8Bit(validator.readAll());
}

} // namespace

class TestAutostart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Stops the whole class early, since every validate() call would otherwise fail with a
        // less useful message.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty(),
                 "desktop-file-validate is missing (scripts/install-deps.sh --tests)");
    }

    // The state read from the entries in force.
    void enabledState_data()
    {
        QTest::addColumn<QByteArray>("systemEntry"); // empty: none
        QTest::addColumn<QByteArray>("userEntry");   // empty: none
        QTest::addColumn<bool>("enabled");
        const QByteArray none;
        QTest::newRow("no entry") << none << none << false;
        QTest::newRow("system entry") << kSystemEntry << none << true;
        QTest::newRow("user entry") << none << kSystemEntry << true;
        // A user entry with Hidden=true overrides a system entry of the same name.
        QTest::newRow("user override Hidden=true") << kSystemEntry << kSystemEntry + "Hidden=true\n" << false;
        QTest::newRow("system entry Hidden=true") << kSystemEntry + "Hidden=true\n" << none << false;
        // A user entry carrying GNOME's switch set to false also counts as off.
        QTest::newRow("GNOME's switch off") << kSystemEntry << kSystemEntry + "X-GNOME-Autostart-enabled=false\n"
                                            << false;
        // Hidden=true under another group is ignored; only the [Desktop Entry] group decides.
        QTest::newRow("Hidden in another group") << kSystemEntry + "[Desktop Action x]\nHidden=true\n" << none << true;
        QTest::newRow("Hidden=false") << kSystemEntry + "Hidden=false\n" << none << true;
    }
    void enabledState()
    {
        QFETCH(QByteArray, systemEntry);
        QFETCH(QByteArray, userEntry);
        QTemporaryDir dir;
        // make() lists system1 before system2. The system entry is written to system2 only, so
        // every listed system folder is searched.
        XdgAutostart autostart = make(dir);
        if (!systemEntry.isEmpty())
            QVERIFY(writeFile(dir.filePath(QStringLiteral("system2/") + kEntry), systemEntry));
        if (!userEntry.isEmpty())
            QVERIFY(writeFile(autostart.userEntryPath(), userEntry));
        QTEST(autostart.isEnabled(), "enabled");
    }

    // With a system entry, unchecking writes the override and checking
    // removes it; with none, checking writes the user's entry and
    // unchecking removes it.
    void switchOffAndOn_data()
    {
        QTest::addColumn<bool>("systemEntry");
        QTest::newRow("system entry installed") << true;
        QTest::newRow("no system entry") << false;
    }
    void switchOffAndOn()
    {
        QFETCH(bool, systemEntry);
        QTemporaryDir dir;
        if (systemEntry)
            QVERIFY(writeFile(dir.filePath(QStringLiteral("system2/") + kEntry), kSystemEntry));
        XdgAutostart autostart = make(dir);
        QCOMPARE(autostart.isEnabled(), systemEntry);

        // Two rounds show that each switch leaves a state from which the next switch works again.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(autostart.setEnabled(false), QString());
            QVERIFY(!autostart.isEnabled());
            // Turning off writes a file only when a system entry needs overriding. Otherwise,
            // turning off just removes the user's entry.
            QCOMPARE(QFile::exists(autostart.userEntryPath()), systemEntry);
            if (systemEntry) {
                // An override in the user's folder (created 0700, as XDG asks).
                const QByteArray override = readFile(autostart.userEntryPath());
                QVERIFY2(override.contains("\nHidden=true\n"), override.constData());
                // TryExec holds the path with its blank unquoted, while Exec below quotes it.
                QVERIFY2(override.contains("\nTryExec=/opt/Morrow tone/bin/morrowtone\n"), override.constData());
                QCOMPARE(modeOf(dir.filePath(QStringLiteral("user"))), 0700u);
                QCOMPARE(validate(autostart.userEntryPath()), QString());
            }

            QCOMPARE(autostart.setEnabled(true), QString());
            QVERIFY(autostart.isEnabled());
            // Turning on removes the override when a system entry exists, and writes the user's
            // own entry when none does.
            QCOMPARE(QFile::exists(autostart.userEntryPath()), !systemEntry);
            if (!systemEntry) {
                const QByteArray entry = readFile(autostart.userEntryPath());
                QVERIFY2(entry.contains("\nExec=\"/opt/Morrow tone/bin/morrowtone\" --hidden\n"), entry.constData());
                QVERIFY2(entry.contains("\nTryExec=/opt/Morrow tone/bin/morrowtone\n"), entry.constData());
                QVERIFY(!entry.contains("Hidden"));
                QCOMPARE(modeOf(dir.filePath(QStringLiteral("user"))), 0700u);
                QCOMPARE(validate(autostart.userEntryPath()), QString());
            }
            // A second "on" changes nothing.
            QCOMPARE(autostart.setEnabled(true), QString());
            QVERIFY(autostart.isEnabled());
        }
    }

    // The first start of an installed copy turns it on, once: what the user
    // chose since, or had chosen before, stays.
    void firstStart_data()
    {
        QTest::addColumn<QByteArray>("systemEntry"); // empty: none
        QTest::addColumn<QByteArray>("userEntry");   // empty: none
        QTest::addColumn<bool>("marked");            // started before
        QTest::addColumn<bool>("written");           // a user entry that starts it is written
        QTest::addColumn<bool>("enabled");
        const QByteArray none;
        const QByteArray off = kSystemEntry + "Hidden=true\n";
        QTest::newRow("first start") << none << none << false << true << true;
        // The marker alone stops the first-start rule, even with no entry anywhere.
        QTest::newRow("started before, turned off since") << none << none << true << false << false;
        // An existing user override is kept, though no marker exists yet.
        QTest::newRow("user entry turned off before") << kSystemEntry << off << false << false << false;
        // A system entry already in force counts as on, so nothing is written.
        QTest::newRow("system entry in force") << kSystemEntry << none << false << false << true;
        // A system entry that is itself hidden counts as off, so a user entry that starts the
        // program is written.
        QTest::newRow("system entry turned off") << off << none << false << true << true;
    }
    void firstStart()
    {
        QFETCH(QByteArray, systemEntry);
        QFETCH(QByteArray, userEntry);
        QFETCH(bool, marked);
        QTemporaryDir dir;
        // A bare program name with one system folder, so the written Exec and TryExec hold
        // "morrowtone" unquoted.
        XdgAutostart autostart(dir.filePath(QStringLiteral("user")), {dir.filePath(QStringLiteral("system"))}, kEntry,
                               QStringLiteral("morrowtone"));
        const QString marker = dir.filePath(QStringLiteral("config/morrowtone/autostart-offered"));
        if (!systemEntry.isEmpty())
            QVERIFY(writeFile(dir.filePath(QStringLiteral("system/") + kEntry), systemEntry));
        if (!userEntry.isEmpty())
            QVERIFY(writeFile(autostart.userEntryPath(), userEntry));
        if (marked)
            QVERIFY(writeFile(marker, ""));
        // Snapshot of the user entry, empty if there is none, to prove untouched rows leave it
        // byte for byte.
        const QByteArray before = readFile(autostart.userEntryPath());

        QCOMPARE(autostart.enableOnFirstStart(marker), QString());
        // The marker is written in every row, including rows that write no entry.
        QVERIFY(QFile::exists(marker));
        if (!marked)
            QCOMPARE(modeOf(dir.filePath(QStringLiteral("config/morrowtone"))), 0700u);
        QTEST(autostart.isEnabled(), "enabled");
        const QByteArray after = readFile(autostart.userEntryPath());
        QFETCH(bool, written);
        if (written) {
            QVERIFY2(after.contains("\nExec=morrowtone --hidden\n"), after.constData());
            QVERIFY2(after.contains("\nTryExec=morrowtone\n"), after.constData());
            QVERIFY2(after.contains("\nIcon=org.example.Morrowtone\n"), after.constData());
            QCOMPARE(validate(autostart.userEntryPath()), QString());
        } else {
            QCOMPARE(after, before);
        }

        // Turned off, it stays off at every later start.
        QCOMPARE(autostart.setEnabled(false), QString());
        QCOMPARE(autostart.enableOnFirstStart(marker), QString());
        QVERIFY(!autostart.isEnabled());
    }

    // With no marker to be written, nothing is: a later start could not tell
    // that it had already turned the setting on.
    void firstStartCannotMark()
    {
        QTemporaryDir dir;
        // A file named config blocks the marker's folder. The call must return an error and write
        // no entry, so a later start cannot turn it on a second time.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("config")), "a file where the folder should be"));
        XdgAutostart autostart = make(dir);
        QVERIFY(!autostart.enableOnFirstStart(dir.filePath(QStringLiteral("config/morrowtone/autostart-offered")))
                     .isEmpty());
        QVERIFY(!QFile::exists(autostart.userEntryPath()));
    }

    void cannotWrite()
    {
        QTemporaryDir dir;
        // A file named user blocks the user's autostart folder, so turning on must report an
        // error.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("user")), "a file where the folder should be"));
        XdgAutostart autostart = make(dir);
        QVERIFY(!autostart.setEnabled(true).isEmpty());
    }

    // Exec arguments keep odd paths whole and literal.
    void execArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "/usr/bin/morrowtone"
                               << "/usr/bin/morrowtone";
        // A blank forces quoting of the whole argument.
        QTest::newRow("blank") << "/opt/a b/morrowtone"
                               << "\"/opt/a b/morrowtone\"";
        // A double quote inside quotes gets a backslash, and the value's own escaping doubles that
        // backslash. So the file holds "/opt/a\\"b".
        QTest::newRow("double quote") << "/opt/a\"b"
                                      << "\"/opt/a\\\\\"b\"";
        // $ and ` are escaped the same way, each with a doubled backslash.
        QTest::newRow("dollar and backquote") << "/opt/$(x)`y`"
                                              << "\"/opt/\\\\$(x)\\\\`y\\\\`\"";
        // One backslash becomes two inside quotes, then four after the value's escaping.
        QTest::newRow("backslash") << "/opt/a\\b"
                                   << "\"/opt/a\\\\\\\\b\"";
        // % is doubled and needs no quotes.
        QTest::newRow("percent") << "/opt/100%/m"
                                 << "/opt/100%%/m";
        // A semicolon and a single quote need quoting but no escaping.
        QTest::newRow("semicolon and quote") << "/opt/a;b'c"
                                             << "\"/opt/a;b'c\"";
    }
    void execArgument()
    {
        QFETCH(QString, argument);
        QTEST(desktopExecArgument(argument), "value");

        // The whole entry stays valid.
        QTemporaryDir dir;
        // No system folders, so setEnabled(true) always writes the user's entry with the odd Exec
        // argument.
        XdgAutostart autostart(dir.filePath(QStringLiteral("user")), {}, kEntry, argument);
        QCOMPARE(autostart.setEnabled(true), QString());
        QCOMPARE(validate(autostart.userEntryPath()), QString());
    }

private:
    // Two system folders and a program path with a blank, used by every test but firstStart and
    // execArgument.
    static XdgAutostart make(const QTemporaryDir &dir)
    {
        return XdgAutostart(dir.filePath(QStringLiteral("user")),
                            {dir.filePath(QStringLiteral("system1")), dir.filePath(QStringLiteral("system2"))}, kEntry,
                            QStringLiteral("/opt/Morrow tone/bin/morrowtone"));
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
