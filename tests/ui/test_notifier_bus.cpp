// SPDX-License-Identifier: GPL-3.0-or-later
// The notifier against a notification service the test plays on a private
// bus: what it sends, signals that come before the answer, signals from
// another sender, a close or a second alarm while a call is on its way, the
// close and the notice at the program's end; and
// the window ringing with no service, no bus, or a service that never
// answers.
#include "tests/support/test_bus.h"
#include "window_rig.h"

#include "desktop/dbus_alarm_notifier.h"

#include <QCheckBox>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// org.freedesktop.Notifications, answering each Notify only when the test
// says so.
class FakeNotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QDBusMessage message;
        uint replacesId;
        QString appName, icon, summary, body;
        QStringList actions;
        QVariantMap hints;
        int timeout;
    };

    explicit FakeNotificationService(QDBusConnection bus) : bus_(bus) {}

    bool start()
    {
        return bus_.registerObject(kPath, this, QDBusConnection::ExportAllSlots)
            && bus_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~FakeNotificationService() override
    {
        bus_.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus_.unregisterObject(kPath);
    }

    void answer(int call, uint id) { bus_.send(calls.at(call).message.createReply(id)); }

    // Sends a signal of the service's interface, from `from` (by default
    // the service's own connection).
    void emitSignal(const QString &name, const QVariantList &arguments, std::optional<QDBusConnection> from = {})
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, name);
        signal.setArguments(arguments);
        (from ? *from : bus_).send(signal);
    }

    QList<Call> calls;
    QList<uint> closed;
    // What GetServerInformation answers (the name), how often it was asked,
    // and whether the test holds its answer back (answerServerInformation()).
    QString name = QStringLiteral("fake-notifications");
    int informationAsked = 0;
    bool holdInformation = false;
    void answerServerInformation()
    {
        bus_.send(heldInformation_.createReply(
            {name, QStringLiteral("Example"), QStringLiteral("1.0"), QStringLiteral("1.2")}));
    }

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        setDelayedReply(true);
        calls << Call{message(), replacesId, appName, icon, summary, body, actions, hints, timeout};
        return 0;
    }
    void CloseNotification(uint id) { closed << id; }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        ++informationAsked;
        if (holdInformation) {
            setDelayedReply(true);
            heldInformation_ = message();
        }
        vendor = QStringLiteral("Example");
        version = QStringLiteral("1.0");
        specVersion = QStringLiteral("1.2");
        return name;
    }

private:
    QDBusConnection bus_;
    QDBusMessage heldInformation_;
};

QDBusConnection bareBus(const QString &name)
{
    return connectTestBus(QStringLiteral(MORROWTONE_TEST_BARE_BUS_DIR), name);
}

const QDate kMonday(2026, 12, 14);

} // namespace

class TestNotifierBus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useEnglishLocale();
        QVERIFY(bareBus(QStringLiteral("service")).isConnected());
    }

    void sendsTheAlarmAndActsOnItsActions()
    {
        FakeNotificationService service(bareBus(QStringLiteral("service")));
        QVERIFY(service.start());
        DbusAlarmNotifier notifier(bareBus(QStringLiteral("program")), QStringLiteral("org.example.Icon"),
                                   QStringLiteral("org.example.Morrowtone"));
        QSignalSpy stops(&notifier, &AlarmNotifier::stopRequested);
        QSignalSpy snoozes(&notifier, &AlarmNotifier::snoozeRequested);

        notifier.showAlarm(QStringLiteral("Monday, 7:00:00 AM"));
        QTRY_COMPARE(service.calls.size(), 1);
        const FakeNotificationService::Call &call = service.calls.first();
        QCOMPARE(call.appName, QStringLiteral("Morrowtone"));
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.icon, QStringLiteral("org.example.Icon"));
        QCOMPARE(call.summary, QStringLiteral("Alarm"));
        QCOMPARE(call.body, QStringLiteral("Monday, 7:00:00 AM\nSnooze: rings again in 10 minutes"));
        QCOMPARE(call.actions, QStringList({"stop", "Stop", "snooze", "Snooze", "default", "Stop"}));
        QCOMPARE(call.hints.value("urgency").metaType(), QMetaType::fromType<uchar>());
        QCOMPARE(call.hints.value("urgency").value<uchar>(), uchar(2));
        QCOMPARE(call.hints.value("category").toString(), QStringLiteral("x-morrowtone.alarm"));
        QCOMPARE(call.hints.value("desktop-entry").toString(), QStringLiteral("org.example.Morrowtone"));
        QCOMPARE(call.timeout, 0);

        // The user is quick: the action comes before the answer does.
        service.emitSignal(QStringLiteral("ActionInvoked"), {7u, QStringLiteral("snooze")});
        QTest::qWait(100);
        QCOMPARE(snoozes.size(), 0);
        service.answer(0, 7);
        QTRY_COMPARE(snoozes.size(), 1);

        // Anyone else's signal, or one about another notification, is no
        // action of the user's.
        QDBusConnection other = bareBus(QStringLiteral("other"));
        service.emitSignal(QStringLiteral("ActionInvoked"), {7u, QStringLiteral("default")}, other);
        service.emitSignal(QStringLiteral("ActionInvoked"), {8u, QStringLiteral("default")});
        service.emitSignal(QStringLiteral("ActionInvoked"), {7u, QStringLiteral("default")});
        QTRY_COMPARE(stops.size(), 1);
        QTest::qWait(100);
        QCOMPARE(stops.size(), 1);
        QCOMPARE(snoozes.size(), 1);
        // The "Stop" button stops as the click does.
        service.emitSignal(QStringLiteral("ActionInvoked"), {7u, QStringLiteral("stop")});
        QTRY_COMPARE(stops.size(), 2);
        QCOMPARE(snoozes.size(), 1);

        notifier.closeAlarm();
        QTRY_COMPARE(service.closed, QList<uint>{7u});
    }

    // What comes while a Notify is on its way waits for its answer: a close
    // closes the id it brings, and of two more alarms only the last is
    // sent, in place of the first.
    void closeAndReplaceWaitForTheAnswer()
    {
        FakeNotificationService service(bareBus(QStringLiteral("service")));
        QVERIFY(service.start());
        DbusAlarmNotifier notifier(bareBus(QStringLiteral("program")), QStringLiteral("morrowtone"));

        notifier.showAlarm(QStringLiteral("A"));
        QTRY_COMPARE(service.calls.size(), 1);
        notifier.closeAlarm();
        service.answer(0, 3);
        QTRY_COMPARE(service.closed, QList<uint>{3u});

        notifier.showAlarm(QStringLiteral("B"));
        QTRY_COMPARE(service.calls.size(), 2);
        QCOMPARE(service.calls.at(1).replacesId, 0u);
        notifier.showAlarm(QStringLiteral("C"));
        notifier.showAlarm(QStringLiteral("D"));
        QTest::qWait(100);
        QCOMPARE(service.calls.size(), 2);
        service.answer(1, 4);
        QTRY_COMPARE(service.calls.size(), 3);
        QCOMPARE(service.calls.at(2).replacesId, 4u);
        QCOMPARE(service.calls.at(2).body, QStringLiteral("D\nSnooze: rings again in 10 minutes"));

        // Closed by the user: the next alarm is a new notification.
        service.answer(2, 4);
        service.emitSignal(QStringLiteral("NotificationClosed"), {4u, 2u});
        QTest::qWait(100);
        notifier.showAlarm(QStringLiteral("E"));
        QTRY_COMPARE(service.calls.size(), 4);
        QCOMPARE(service.calls.at(3).replacesId, 0u);
    }

    // A server that draws "default" as a button of its own gets no "stop"
    // beside it. Its name is asked once for each owner of the service,
    // without waiting: the alarm's Notify waits for the answer.
    void actionsSuitTheServer()
    {
        std::optional<FakeNotificationService> service(std::in_place, bareBus(QStringLiteral("service")));
        service->name = QStringLiteral("lxqt-notificationd");
        service->holdInformation = true;
        QVERIFY(service->start());
        DbusAlarmNotifier notifier(bareBus(QStringLiteral("program")), QStringLiteral("morrowtone"));
        QTRY_COMPARE(service->informationAsked, 1);
        notifier.showAlarm(QStringLiteral("A"));
        QTest::qWait(100);
        QCOMPARE(service->calls.size(), 0);
        service->answerServerInformation();
        QTRY_COMPARE(service->calls.size(), 1);
        QCOMPARE(service->calls.at(0).actions, QStringList({"default", "Stop", "snooze", "Snooze"}));
        service->answer(0, 1);
        notifier.showAlarm(QStringLiteral("B"));
        QTRY_COMPARE(service->calls.size(), 2);
        QCOMPARE(service->calls.at(1).actions, QStringList({"default", "Stop", "snooze", "Snooze"}));
        QCOMPARE(service->informationAsked, 1);
        service->answer(1, 1);

        // Another server takes the name: it is asked in its turn.
        service.reset();
        FakeNotificationService other(bareBus(QStringLiteral("another service")));
        QVERIFY(other.start());
        QTRY_COMPARE(other.informationAsked, 1);
        notifier.showAlarm(QStringLiteral("C"));
        QTRY_COMPARE(other.calls.size(), 1);
        QCOMPARE(other.calls.at(0).actions, QStringList({"stop", "Stop", "snooze", "Snooze", "default", "Stop"}));
        QCOMPARE(other.informationAsked, 1);
    }

    // The alarm's notification closed: by the user, reported (the window
    // stops the alarm or shows it again); expired, shown again by the
    // notifier, no sooner than a second after it was sent; by the program,
    // nothing. Only the alarm's own, from the service that showed it, and
    // a close that comes before the id does counts once the id is in.
    void closedNotification_data()
    {
        QTest::addColumn<uint>("id");
        QTest::addColumn<uint>("reason");
        QTest::addColumn<bool>("early"); // before the Notify's answer
        QTest::addColumn<bool>("fromService");
        QTest::addColumn<bool>("shownAgain");
        QTest::addColumn<bool>("reported");
        QTest::newRow("expired") << 6u << 1u << false << true << true << false;
        QTest::newRow("expired, before the id") << 6u << 1u << true << true << true << false;
        QTest::newRow("closed by the user") << 6u << 2u << false << true << false << true;
        QTest::newRow("closed by the user, before the id") << 6u << 2u << true << true << false << true;
        QTest::newRow("closed by the program") << 6u << 3u << false << true << false << false;
        QTest::newRow("another's notification") << 9u << 2u << false << true << false << false;
        QTest::newRow("said by another connection") << 6u << 2u << false << false << false << false;
        QTest::newRow("expired, said by another") << 6u << 1u << false << false << false << false;
    }
    void closedNotification()
    {
        QFETCH(uint, id);
        QFETCH(uint, reason);
        QFETCH(bool, early);
        QFETCH(bool, fromService);
        QFETCH(bool, shownAgain);
        QFETCH(bool, reported);
        FakeNotificationService service(bareBus(QStringLiteral("service")));
        QVERIFY(service.start());
        DbusAlarmNotifier notifier(bareBus(QStringLiteral("program")), QStringLiteral("morrowtone"));
        QSignalSpy closedByUser(&notifier, &AlarmNotifier::closedByUser);
        QElapsedTimer sent;
        sent.start();
        notifier.showAlarm(QStringLiteral("Monday, 7:00:00 AM"));
        QTRY_COMPARE(service.calls.size(), 1);
        if (!early) {
            service.answer(0, 6);
            QTest::qWait(100);
        }
        std::optional<QDBusConnection> from;
        if (!fromService)
            from = bareBus(QStringLiteral("other"));
        service.emitSignal(QStringLiteral("NotificationClosed"), {id, reason}, from);
        if (early) {
            QTest::qWait(100);
            QCOMPARE(closedByUser.size(), 0);
            service.answer(0, 6);
        }

        if (shownAgain) {
            QTRY_COMPARE(service.calls.size(), 2);
            QVERIFY2(sent.elapsed() >= DbusAlarmNotifier::kReshowSpacingMs,
                     qPrintable(QString::number(sent.elapsed())));
            const FakeNotificationService::Call &again = service.calls.at(1);
            QCOMPARE(again.replacesId, 0u);
            QCOMPARE(again.body, service.calls.at(0).body);
            QCOMPARE(again.actions, service.calls.at(0).actions);
        }
        if (reported)
            QTRY_COMPARE(closedByUser.size(), 1);
        QTest::qWait(DbusAlarmNotifier::kReshowSpacingMs + 200);
        QCOMPARE(service.calls.size(), shownAgain ? 2 : 1);
        QCOMPARE(closedByUser.size(), reported ? 1 : 0);
        // Nothing is left to close but what is shown.
        notifier.closeAlarm();
        if (shownAgain) {
            service.answer(1, 7);
            QTRY_COMPARE(service.closed, QList<uint>{7u});
        } else {
            QTest::qWait(100);
            QCOMPARE(service.closed, id == 6u && fromService ? QList<uint>() : QList<uint>{6u});
        }
    }

    void missedAlarmsNotice()
    {
        FakeNotificationService service(bareBus(QStringLiteral("service")));
        QVERIFY(service.start());
        DbusAlarmNotifier notifier(bareBus(QStringLiteral("program")), QStringLiteral("morrowtone"));
        notifier.showMissed(QStringLiteral("Monday, 7:00:00 AM\nTuesday, 7:00:00 AM"));
        QTRY_COMPARE(service.calls.size(), 1);
        const FakeNotificationService::Call &call = service.calls.first();
        QCOMPARE(call.summary, QStringLiteral("Missed alarms"));
        QCOMPARE(call.body, QStringLiteral("Monday, 7:00:00 AM\nTuesday, 7:00:00 AM"));
        QCOMPARE(call.actions, QStringList());
        QCOMPARE(call.hints.value("urgency").value<uchar>(), uchar(1));
        QCOMPARE(call.hints.value("suppress-sound").toBool(), true);
    }

    // At the program's end the alarm's notification is closed, waiting for
    // its id if the answer is still on its way, and the quit notice is
    // sent; a service that never answers holds the end up a second at most.
    void programEnding_data()
    {
        QTest::addColumn<QString>("answer"); // to the alarm's Notify: "before" the end, "during" it, "never"
        QTest::addColumn<bool>("tellQuit");
        QTest::newRow("shown, with the notice") << "before" << true;
        QTest::newRow("shown, without") << "before" << false;
        QTest::newRow("answer on its way") << "during" << false;
        QTest::newRow("never answered, with the notice") << "never" << true;
    }
    void programEnding()
    {
        QFETCH(QString, answer);
        QFETCH(bool, tellQuit);
        FakeNotificationService service(bareBus(QStringLiteral("service")));
        QVERIFY(service.start());
        DbusAlarmNotifier notifier(bareBus(QStringLiteral("program")), QStringLiteral("org.example.Icon"),
                                   QStringLiteral("org.example.Morrowtone"));
        notifier.showAlarm(QStringLiteral("Monday, 7:00:00 AM"));
        QTRY_COMPARE(service.calls.size(), 1);
        if (answer == u"before") {
            service.answer(0, 5);
            QTest::qWait(100);
        } else if (answer == u"during") {
            QTimer::singleShot(200, &service, [&service] { service.answer(0, 5); });
        }

        QElapsedTimer elapsed;
        elapsed.start();
        notifier.programEnding(tellQuit);
        // A second at most (the service here answers no Notify but when
        // told); the slack is the scheduler's.
        QVERIFY2(elapsed.elapsed() < DbusAlarmNotifier::kEndingWaitMs + 250,
                 qPrintable(QString::number(elapsed.elapsed())));
        QTRY_COMPARE(service.calls.size(), tellQuit ? 2 : 1);
        QTest::qWait(100);
        QCOMPARE(service.closed, answer == u"never" ? QList<uint>() : QList<uint>{5u});
        if (tellQuit) {
            const FakeNotificationService::Call &call = service.calls.last();
            QCOMPARE(call.appName, QStringLiteral("Morrowtone"));
            QCOMPARE(call.replacesId, 0u);
            QCOMPARE(call.icon, QStringLiteral("org.example.Icon"));
            QCOMPARE(call.summary, QStringLiteral("Morrowtone has quit"));
            QCOMPARE(call.body, QStringLiteral("Alarms will not ring until Morrowtone is started again."));
            QCOMPARE(call.actions, QStringList());
            QCOMPARE(call.hints.value("urgency").value<uchar>(), uchar(1));
            QCOMPARE(call.hints.value("suppress-sound").toBool(), true);
            QCOMPARE(call.hints.value("desktop-entry").toString(), QStringLiteral("org.example.Morrowtone"));
        }
    }

    // Whatever the bus does, the alarm rings at its tick, the window comes
    // back from the tray, the blink runs and a key stops it all.
    void windowRingsWhateverTheBus_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::newRow("no notification service") << "bare";
        QTest::newRow("no bus") << "none";
        QTest::newRow("a service that never answers") << "silent";
    }
    void windowRingsWhateverTheBus()
    {
        QFETCH(QString, bus);
        std::unique_ptr<FakeNotificationService> silent;
        if (bus == u"silent") {
            silent = std::make_unique<FakeNotificationService>(bareBus(QStringLiteral("service")));
            QVERIFY(silent->start());
        }
        const QDBusConnection connection = bus == u"none"
            ? QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"))
            : bareBus(QStringLiteral("program"));
        QCOMPARE(connection.isConnected(), bus != u"none");
        DbusAlarmNotifier notifier(connection, QStringLiteral("morrowtone"));
        WindowRig rig(QDateTime(kMonday, QTime(6, 59, 59)));
        rig.realNotifier = &notifier;
        MainWindow &form = rig.build();
        form.load();
        control<QCheckBox>(form, "playWaveBox", 0)->setChecked(true);
        control<QLineEdit>(form, "waveFileEdit", 0)->setText(QStringLiteral("/sounds/bell.wav"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!form.isVisible());

        rig.log.clear();
        rig.clock.set(QDateTime(kMonday, QTime(7, 0, 0)));
        form.tick();
        QVERIFY(rig.log.contains(QStringLiteral("wave loop /sounds/bell.wav")));
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
        // The event loop runs on: the prompt blinks while any call waits.
        QLabel *prompt = control<QLabel>(form, "pressAKeyPrompt");
        QTRY_VERIFY(prompt->isVisible());
        QTRY_VERIFY(prompt->isHidden());
        if (silent)
            QTRY_COMPARE(silent->calls.size(), 1);

        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.windowHandle(), Qt::Key_Shift);
        QVERIFY(!form.engine().isRinging());
        QVERIFY(rig.log.contains(QStringLiteral("wave stop")));
    }
};

QTEST_MAIN(TestNotifierBus)
#include "test_notifier_bus.moc"
