// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm-time boxes as a screen reader meets them: through at-spi2-core's
// accessibility bus (tests/support/atspi-server.sh), with Qt's AT-SPI bridge
// live in the window's process, read by a pyatspi client
// (read_time_boxes.py) that opens each day tab by its own action. Every box
// on every tab is heard as its name and its time, offers no numeric value,
// and steps by the screen reader's Increase and Decrease, each step an edit
// of the alarm. Each case runs the window in a process of its own (this
// program, started with --window), so that its first time box is the first
// the process makes, whichever day is today and whichever box has the focus
// first.
#include "window_rig.h"

#include "engine/time_text.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QString kFirst = QStringLiteral("First Alarm Time");
const QString kSecond = QStringLiteral("Second Alarm Time");
const QStringList kTabs = {"Mon", "Tues", "Wed", "Thurs", "Fri", "Sat", "Sun"};

// Each box's own time, so that a box heard with another's shows.
QTime firstTime(int day) { return QTime(5 + day, 10 + day, 20 + day); }
QTime secondTime(int day) { return QTime(13 + day, 40 + day, 50 + day); }

QString readFixture(const char *name)
{
    QFile file(QStringLiteral(MORROWTONE_TEST_ATSPI_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : QString();
}

// The window's side: started with the settings holding each box's own time
// and today's date, the box named `focus` (if any) given the focus, it says
// "ready"; a line on its input then has it write each day's two alarm times
// as the model holds them, and end.
int runWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    useEnglishLocale();
    const QDate today = QDate::fromString(QString::fromLatin1(argv[2]), Qt::ISODate);
    const QString focus = QString::fromLatin1(argv[3]);
    WindowRig rig(QDateTime(today, QTime(4, 0)));
    ScheduleModel stored;
    for (int d = 0; d < kDaysPerWeek; ++d) {
        stored.week[d].firstAlarmTime = firstTime(d);
        stored.week[d].secondAlarmTime = secondTime(d);
    }
    if (!rig.settings.SaveSettings(stored))
        return 3;
    MainWindow &form = rig.build();
    form.load();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 4;
    if (focus != QLatin1String("-")) {
        // Its tab shown first: a tab's boxes are made as it is first shown.
        control<QTabWidget>(form, QStringLiteral("dayTabs"))->setCurrentIndex(focus.section(u'_', 1).toInt());
        QWidget *box = form.findChild<QWidget *>(focus);
        if (!box)
            return 5;
        box->setFocus(Qt::TabFocusReason);
    }
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        input.setEnabled(false);
        for (int d = 0; d < kDaysPerWeek; ++d)
            std::printf("%s %s\n", qPrintable(rig.model.week[d].firstAlarmTime.toString(Qt::ISODate)),
                        qPrintable(rig.model.week[d].secondAlarmTime.toString(Qt::ISODate)));
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}

QString describe(const QJsonObject &heard) { return QString::fromUtf8(QJsonDocument(heard).toJson()); }

} // namespace

class TestTimeBoxScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        busAddress_ = readFixture("address");
        a11yAddress_ = readFixture("a11y-address");
        if (busAddress_.isEmpty() || a11yAddress_.isEmpty())
            QSKIP("no accessibility bus (run through ctest)");
    }

    void everyBoxOnEveryTab_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("focus"); // the box given the focus first, "-" for none
        QTest::newRow("Monday, nothing focused") << QDate(2026, 12, 14) << "-";
        QTest::newRow("Monday, its second box focused") << QDate(2026, 12, 14) << "secondAlarmTimeBox_0";
        QTest::newRow("Thursday, Monday's first box focused") << QDate(2026, 12, 17) << "firstAlarmTimeBox_0";
        QTest::newRow("Sunday, its second box focused") << QDate(2026, 12, 20) << "secondAlarmTimeBox_6";
    }
    void everyBoxOnEveryTab()
    {
        QFETCH(QDate, today);
        QFETCH(QString, focus);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);

        // The window finds the accessibility bus as in a desktop session,
        // through the session bus, and Qt's bridge runs whether or not the
        // desktop asks for one. (Qt 6.4's bridge never starts when given
        // the bus's address in AT_SPI_BUS_ADDRESS.)
        QProcess window;
        QProcessEnvironment windowEnv = env;
        windowEnv.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        windowEnv.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        window.setProcessEnvironment(windowEnv);
        window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--window"), today.toString(Qt::ISODate), focus});
        QVERIFY(window.waitForStarted());
        while (!window.canReadLine() && window.waitForReadyRead(30000)) {}
        QCOMPARE(window.readLine(), QByteArray("ready\n"));

        // The screen reader sees no display: it finds the bus by its address.
        QProcess reader;
        QProcessEnvironment readerEnv = env;
        readerEnv.remove(QStringLiteral("DISPLAY"));
        readerEnv.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), a11yAddress_);
        reader.setProcessEnvironment(readerEnv);
        reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reader.start(QStringLiteral(MORROWTONE_TEST_PYTHON),
                     {QStringLiteral(MORROWTONE_TEST_SOURCE_DIR "/read_time_boxes.py"),
                      QString::number(window.processId()), kFirst, kSecond});
        QVERIFY(reader.waitForFinished(120000));
        QCOMPARE(reader.exitCode(), 0);
        const QJsonArray heard = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();

        window.write("report\n");
        QList<QByteArray> held;
        while (held.size() < kDaysPerWeek && (window.canReadLine() || window.waitForReadyRead(30000)))
            held << window.readLine().trimmed();
        QVERIFY(window.waitForFinished(30000));
        QCOMPARE(window.exitCode(), 0);
        QCOMPARE(held.size(), kDaysPerWeek);

        // Tab by tab, the first box and then the second.
        QCOMPARE(heard.size(), 2 * kDaysPerWeek);
        for (int i = 0; i < heard.size(); ++i) {
            const int day = i / 2;
            const bool first = i % 2 == 0;
            const QJsonObject box = heard[i].toObject();
            const QString what = describe(box);
            QVERIFY2(box["tab"].toString() == kTabs[day], qPrintable(what));
            QVERIFY2(box["role"].toString() == QLatin1String("spin button"), qPrintable(what));
            QVERIFY2(box["name"].toString() == (first ? kFirst : kSecond), qPrintable(what));
            const QString time = formatLongTime(first ? firstTime(day) : secondTime(day), kUs);
            QVERIFY2(box["text"].toString() == time, qPrintable(what));
            QVERIFY2(!box["value"].toBool(), qPrintable(what));
            const QJsonArray actions = box["actions"].toArray();
            QVERIFY2(actions.contains(QStringLiteral("Increase")) && actions.contains(QStringLiteral("Decrease")),
                     qPrintable(what));

            // Up, up again, down: each step shows, and the last one is the
            // alarm's time now.
            const QJsonArray steps = box["steps"].toArray();
            QCOMPARE(steps.size(), 3);
            for (const QJsonValue &step : steps)
                QVERIFY2(step["done"].toBool(), qPrintable(what));
            const QString up = steps[0]["text"].toString(), upAgain = steps[1]["text"].toString();
            QVERIFY2(up != time && upAgain != up, qPrintable(what));
            QVERIFY2(steps[2]["text"].toString() == up, qPrintable(what));
            const QTime stored
                = QTime::fromString(QString::fromLatin1(held[day].split(' ').value(first ? 0 : 1)), Qt::ISODate);
            QVERIFY2(formatLongTime(stored, kUs) == up, qPrintable(what + held[day]));
        }
    }

private:
    QString busAddress_;
    QString a11yAddress_;
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--window") == 0)
        return runWindow(argc, argv);
    QCoreApplication app(argc, argv);
    TestTimeBoxScreenReader test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_time_box_screen_reader.moc"
