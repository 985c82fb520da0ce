// SPDX-License-Identifier: GPL-3.0-or-later
// Minimising with and without a system tray, on a real X server with a
// window manager (openbox), as the desktop sees it: without a tray the
// window stays an ordinary minimised window (WM_STATE Iconic, in the window
// manager's client list); a tray that appears takes the minimised window,
// and one that goes away gives it back. A tray counts only when the X
// server has one and it embeds the icon, whatever Qt remembers.
#include "tests/support/x11_session.h"
#include "window_rig.h"

#include "desktop/tray_availability.h"

#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// An XEmbed tray only as far as the tray selection goes: a window of a
// connection of its own owns _NET_SYSTEM_TRAY_S0 and announces it, but
// embeds nothing; it may give the selection up without a word (its window
// stays), which is all a tray that went away looks like to a client that
// could not watch it.
class SelectionOnlyTray {
public:
    SelectionOnlyTray() : connection_(xcb_connect(nullptr, &screenNumber_)) {}
    ~SelectionOnlyTray() { xcb_disconnect(connection_); }
    SelectionOnlyTray(const SelectionOnlyTray &) = delete;
    SelectionOnlyTray &operator=(const SelectionOnlyTray &) = delete;

    bool claim()
    {
        if (xcb_connection_has_error(connection_))
            return false;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber_; ++i)
            xcb_screen_next(&screens);
        const xcb_window_t root = screens.data->root;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        selection_ = atom("_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber_));
        xcb_set_selection_owner(connection_, window_, selection_, XCB_CURRENT_TIME);
        if (owner() != window_)
            return false;
        xcb_client_message_event_t manager{};
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.format = 32;
        manager.window = root;
        manager.type = atom("MANAGER");
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = selection_;
        manager.data.data32[2] = window_;
        xcb_send_event(connection_, false, root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&manager));
        xcb_flush(connection_);
        return true;
    }

    bool giveUp()
    {
        xcb_set_selection_owner(connection_, XCB_WINDOW_NONE, selection_, XCB_CURRENT_TIME);
        return owner() == XCB_WINDOW_NONE;
    }

private:
    xcb_atom_t atom(const QByteArray &name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, false, name.size(), name.constData()), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return atom;
    }

    xcb_window_t owner()
    {
        xcb_get_selection_owner_reply_t *reply
            = xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection_), nullptr);
        const xcb_window_t owner = reply ? reply->owner : XCB_WINDOW_NONE;
        std::free(reply);
        return owner;
    }

    int screenNumber_ = 0;
    xcb_connection_t *connection_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
};

} // namespace

class TestNoTrayXvfb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useEnglishLocale();
        // No session bus, hence no StatusNotifier host: Qt makes XEmbed icons.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        QVERIFY2(startWindowManager(windowManager_), "openbox did not start");
    }

    // A start at login with a tray that does not hold the icon: one that
    // owns the tray selection but embeds nothing, and one that gave the
    // selection up after Qt had found it (Qt still names it as the tray).
    // The window comes back as a minimised window within the check that
    // the tray took the icon, or is never hidden.
    void trayThatHoldsNoIcon_data()
    {
        QTest::addColumn<bool>("givesUp");
        QTest::newRow("embeds nothing") << false;
        QTest::newRow("gone without a word") << true;
    }
    void trayThatHoldsNoIcon()
    {
        QFETCH(bool, givesUp);
        // Qt has seen the tray of the case before go.
        QTRY_VERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        SelectionOnlyTray tray;
        QVERIFY(tray.claim());
        SystemTrayAvailability availability;
        QTRY_VERIFY(availability.isAvailable());
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        if (givesUp) {
            QVERIFY(tray.giveUp());
            QTest::qWait(100);
            QVERIFY(QSystemTrayIcon::isSystemTrayAvailable()); // as Qt remembers it
        }
        WindowRig rig;
        rig.trayInUse = &availability;
        MainWindow &form = rig.build();
        form.load();
        form.startHidden();
        QTRY_VERIFY_WITH_TIMEOUT(form.isVisible(), MainWindow::kTrayAcceptanceMs + 1000);
        QVERIFY(form.isMinimized());
        QVERIFY(!form.isInTray());
        QTRY_COMPARE_WITH_TIMEOUT(wmState(form.winId()), QStringLiteral("Iconic"), 10000);
        QVERIFY(listedWindows().contains(form.winId()));
        QTest::qWait(500); // and it stays so
        QVERIFY(form.isVisible());
    }

    // Qt still names a tray that gave the selection up when another comes:
    // Qt would dock the icon into the one that is gone, so the new tray
    // cannot hold it and does not take the minimised window, not even for
    // the time of the check.
    void aTrayQtDoesNotKnowTakesNothing()
    {
        QTRY_VERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        SelectionOnlyTray gone;
        QVERIFY(gone.claim());
        SystemTrayAvailability availability;
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        QVERIFY(gone.giveUp());
        WindowRig rig;
        rig.trayInUse = &availability;
        MainWindow &form = rig.build();
        form.load();
        form.startHidden();
        QTRY_COMPARE_WITH_TIMEOUT(wmState(form.winId()), QStringLiteral("Iconic"), 10000);

        SelectionOnlyTray later;
        QVERIFY(later.claim());
        QVERIFY(!availability.isAvailable());
        for (int sample = 0; sample < 30; ++sample) {
            QTest::qWait(100);
            QVERIFY2(form.isVisible() && !form.isInTray(), qPrintable(QStringLiteral("sample %1").arg(sample)));
        }
    }

    void minimisingFollowsTheTray()
    {
        SystemTrayAvailability availability;
        QVERIFY(!availability.isAvailable());
        WindowRig rig;
        rig.trayInUse = &availability;
        MainWindow &form = rig.build();
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const quint64 window = form.winId();
        QTRY_COMPARE(wmState(window), QStringLiteral("Normal"));

        // No tray: the user's minimise leaves a minimised window, listed.
        QVERIFY(xTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window)}));
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Iconic"), 10000);
        QTest::qWait(300); // and it stays so
        QCOMPARE(wmState(window), QStringLiteral("Iconic"));
        QVERIFY(listedWindows().contains(window));
        QVERIFY(form.isMinimized());
        // No icon is made before there is a tray (Qt settles on the kind of
        // tray with the first icon).
        QVERIFY(!form.findChild<QSystemTrayIcon *>(QStringLiteral("trayIcon")));

        // A tray appears: the minimised window goes into it, as with a tray
        // from the start.
        XHelper tray;
        QVERIFY2(startTray(tray, [&] { return availability.isAvailable(); }), "trayer did not start");
        QTRY_VERIFY_WITH_TIMEOUT(form.isHidden(), 10000);
        QSystemTrayIcon *icon = control<QSystemTrayIcon>(form, "trayIcon");
        QVERIFY(icon->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!listedWindows().contains(window), 10000);
        QCOMPARE(availability.iconKind(), TrayIconKind::XEmbed);
        // The tray embedded the icon: the window stays in it past the check.
        QTest::qWait(MainWindow::kTrayAcceptanceMs + 500);
        QVERIFY(form.isHidden());
        QVERIFY(form.isInTray());
        QVERIFY(availability.acceptsIcon());

        // The tray goes away with the window in it: the window comes back as
        // a minimised window.
        tray.stop();
        QTRY_VERIFY_WITH_TIMEOUT(form.isVisible(), 10000);
        QVERIFY(form.isMinimized());
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Iconic"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(listedWindows().contains(window), 10000);
        QVERIFY(!icon->isVisible());

        // From there the user restores it as any other window.
        QVERIFY(xTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(window)}));
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Normal"), 10000);
        QTRY_VERIFY(!form.isMinimized());
    }

private:
    XHelper windowManager_;
};

QTEST_MAIN(TestNoTrayXvfb)
#include "test_no_tray_xvfb.moc"
