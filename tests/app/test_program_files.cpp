// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its settings and finds blank.wav and the wake
// helper, and whether it is installed (the autostart marker).
#include "app/program_files.h"

#include <QDir>
#include <QTest>

using namespace morrowtone;

class TestProgramFiles : public QObject {
    Q_OBJECT
private slots:
    void locationRule_data()
    {
        QTest::addColumn<bool>("blankBeside");
        QTest::addColumn<bool>("blankInstalled");
        QTest::addColumn<QString>("settingsOption");
        QTest::addColumn<QString>("settingsFile");
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<QString>("privateFolder");
        QTest::addColumn<QString>("wakeHelper");
        QTest::addColumn<QString>("autostartMarker");

        // These fixed folders mirror the facts set in locationRule; config is that test's
        // configFolder with "/morrowtone" added, so the expected paths line up with what
        // locateProgramFiles builds from those facts.
        const QString exe = QStringLiteral("/opt/mt/bin");
        const QString config = QStringLiteral("/home/ann/.config/morrowtone");
        const QString helperBeside = exe + "/morrowtone-wake";
        const QString marker = config + "/autostart-offered";
        // QDir::cleanPath folds any "." or ".." segments of kWakeHelperFromBin into one plain
        // path, so this expectation compares equal to a helper path resolved from the bin folder.
        const QString helperInstalled
            = QDir::cleanPath(exe + "/" + QString::fromUtf8(kWakeHelperFromBin) + "/morrowtone-wake");
        // Beside the executable, settings, data and helper all sit in the bin folder, with no
        // private folder and no autostart marker.
        QTest::newRow("build tree: beside the executable")
            << true << false << QString() << exe + "/settings.txt" << exe << QString() << helperBeside << QString();
        QTest::newRow("installed: the user's configuration folder")
            << false << true << QString() << config + "/settings.txt"
            << "/opt/mt/share/morrowtone" << config << helperInstalled << marker;
        QTest::newRow("both: beside the executable wins")
            << true << true << QString() << exe + "/settings.txt" << exe << QString() << helperBeside << QString();
        QTest::newRow("neither: beside the executable")
            << false << false << QString() << exe + "/settings.txt" << exe << QString() << helperBeside << QString();
        QTest::newRow("--settings absolute, build tree")
            << true << false << "/srv/alarms.txt"
            << "/srv/alarms.txt" << exe << QString() << helperBeside << QString();
        // With an absolute --settings on an installed copy, the data and helper stay installed and
        // the marker stays in the configuration folder, but the private folder is empty.
        QTest::newRow("--settings absolute, installed: nothing created")
            << false << true << "/srv/alarms.txt"
            << "/srv/alarms.txt"
            << "/opt/mt/share/morrowtone" << QString() << helperInstalled << marker;
        // A relative --settings is joined to the working folder: "week/alarms.txt" becomes
        // "/home/ann/work/week/alarms.txt".
        QTest::newRow("--settings relative: from the working folder")
            << false << true << "week/alarms.txt"
            << "/home/ann/work/week/alarms.txt"
            << "/opt/mt/share/morrowtone" << QString() << helperInstalled << marker;
        // Blanks and both kinds of quote are kept as given; only the working folder is put in
        // front.
        QTest::newRow("--settings with blanks and quotes")
            << true << false << "my 'alarms' \"x\".txt"
            << "/home/ann/work/my 'alarms' \"x\".txt" << exe << QString() << helperBeside << QString();
    }
    void locationRule()
    {
        QFETCH(bool, blankBeside);
        QFETCH(bool, blankInstalled);
        QFETCH(QString, settingsOption);
        // Only the three fetched columns change between rows; every other fact is the same for
        // each row.
        ProgramFileFacts facts;
        facts.executableFolder = QStringLiteral("/opt/mt/bin");
        facts.blankBesideExecutable = blankBeside;
        facts.blankInstalled = blankInstalled;
        facts.configFolder = QStringLiteral("/home/ann/.config");
        facts.workingFolder = QStringLiteral("/home/ann/work");
        facts.settingsOption = settingsOption;

        const ProgramFiles files = locateProgramFiles(facts);
        // QTEST compares each field with the column of the same name in the current row.
        QTEST(files.settingsFile, "settingsFile");
        QTEST(files.dataFolder, "dataFolder");
        QTEST(files.privateFolder, "privateFolder");
        QTEST(files.wakeHelper, "wakeHelper");
        QTEST(files.autostartMarker, "autostartMarker");
    }
};

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "test_program_files.moc"
