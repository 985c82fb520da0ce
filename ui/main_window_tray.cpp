// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the tray. The icon is up whenever a tray is there, so a
// click on it can put a shown window into the tray even where the
// compositor cannot minimise. The window is always reachable: shown, in a
// tray whose host holds its icon, or (with no tray, or one that did not take
// the icon within kTrayAcceptanceMs) a minimised window in the task bar.
// Where it is follows from what the program knows for certain, the tray
// host and whether it took the icon, never from a minimised state, which a
// Wayland compositor does not report back.

#include "main_window.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

namespace morrowtone {

void MainWindow::setUpTray()
{
    trayToolTip_ = QStringLiteral("Morrowtone");
    trayCheck_ = new QTimer(this);
    trayCheck_->setSingleShot(true);
    trayCheck_->setInterval(kTrayAcceptanceMs);
    connect(trayCheck_, &QTimer::timeout, this, [this] {
        if (inTray_ && !services_.tray.acceptsIcon())
            leaveTray();
    });
    connect(&services_.tray, &TrayAvailability::changed, this, &MainWindow::followTray);
    // The icon is made with the window (Qt picks the kind of tray icon as it
    // makes one) and shown right after it: the window's first picture does
    // not wait for the tray's round trips. A start into the tray shows it at
    // once.
    if (!unloaded_ && services_.tray.isAvailable())
        trayIcon();
    QTimer::singleShot(0, this, &MainWindow::showTrayIconIfTray);
}

void MainWindow::showTrayIconIfTray()
{
    if (!unloaded_ && services_.tray.isAvailable()) {
        startAtLoginAction->setChecked(services_.autostart.isEnabled());
        trayIcon()->show();
        // Qt has now settled on the kind of icon for the process (told
        // after every showing; only the first counts).
        services_.tray.iconMade(*tray_);
    } else if (tray_) {
        tray_->hide();
    }
}

QSystemTrayIcon *MainWindow::trayIcon()
{
    // Made only once a tray is there: Qt settles on the kind of tray (D-Bus
    // or XEmbed) when it makes the first icon.
    if (!tray_) {
        tray_ = new QSystemTrayIcon(windowIcon(), this);
        tray_->setObjectName(QStringLiteral("trayIcon"));
        tray_->setToolTip(trayToolTip_);
        // Exported over D-Bus (com.canonical.dbusmenu) on a StatusNotifier
        // tray; an XEmbed tray's right click opens it here.
        tray_->setContextMenu(trayMenu);
        connect(tray_, &QSystemTrayIcon::activated, this, &MainWindow::trayActivated);
    }
    return tray_;
}

void MainWindow::showTrayToolTip(const QString &text)
{
    trayToolTip_ = text;
    if (tray_)
        tray_->setToolTip(text);
}

void MainWindow::startHidden()
{
    if (services_.tray.isAvailable()) {
        moveToTray();
        return;
    }
    // Many sessions start the panel after the autostart programs: until a
    // tray comes, a minimised window in the task bar (on a compositor that
    // cannot minimise, a shown one).
    trayWait_ = QDeadlineTimer(kTrayWaitAtStartMs);
    showMinimized();
}

void MainWindow::moveToTray()
{
    trayWait_ = QDeadlineTimer();
    inTray_ = true;
    showTrayIconIfTray();
    trayCheck_->start();
    if (!isMinimized()) {
        hide();
        return;
    }
    // Hiding inside the state change confuses some window managers; do it
    // right after, unless the window was restored in between.
    QTimer::singleShot(0, this, [this] {
        if (inTray_)
            hide();
    });
}

void MainWindow::leaveTray()
{
    leaveTrayState();
    showMinimized();
}

void MainWindow::leaveTrayState()
{
    inTray_ = false;
    trayCheck_->stop();
}

void MainWindow::removeTrayIcon()
{
    // A firing alarm shows the window; the icon stays up while a tray is
    // there.
    leaveTrayState();
    showTrayIconIfTray();
}

void MainWindow::endTray()
{
    trayCheck_->stop();
    trayWait_ = QDeadlineTimer();
    if (tray_)
        tray_->hide();
}

void MainWindow::trayActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        // A click puts the window the user is looking at, shown and active,
        // into the tray (the only way there on a compositor without
        // minimise). Any other window comes back in front, with one click:
        // one in the tray, a minimised one, and one out of sight or behind
        // others, which is how a Wayland compositor that minimised it
        // without telling the program leaves it.
        if (isVisible() && !isMinimized() && isActiveWindow() && services_.tray.isAvailable())
            moveToTray();
        else
            restoreFromTray();
        break;
    case QSystemTrayIcon::DoubleClick:
        restoreFromTray();
        break;
    case QSystemTrayIcon::Context:
        setForeground();
        // An XEmbed tray's icon has opened the menu at the pointer already;
        // a StatusNotifier host that asks for the menu (ContextMenu) is
        // answered at the pointer, where the right click was.
        if (!trayMenu->isVisible())
            trayMenu->popup(QCursor::pos());
        break;
    default:
        break;
    }
}

void MainWindow::restoreFromTray()
{
    if (unloaded_)
        return;
    trayWait_ = QDeadlineTimer();
    leaveTrayState();
    const bool wasShown = isVisible();
    showNormal();
    // No Wayland window may bring itself to the front; a window mapped anew
    // comes up in front. So one that is shown but not active (out of sight,
    // or minimised by the compositor without a word) is mapped again.
    if (wasShown && !isActiveWindow() && QGuiApplication::platformName() == u"wayland") {
        hide();
        show();
    }
    setForeground();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && !unloaded_) {
        // Without a tray the window stays an ordinary minimised window, in
        // the task bar, rather than hide where nothing could bring it back.
        if (isMinimized() && !inTray_ && isVisible() && services_.tray.isAvailable())
            moveToTray();
    }
    QWidget::changeEvent(event);
}

void MainWindow::followTray()
{
    if (unloaded_)
        return;
    const bool available = services_.tray.isAvailable();
    showTrayIconIfTray();
    if (inTray_) {
        // The tray went away with the window in it, or its host dropped the
        // icon (once it had time to take it).
        if (!available || (!trayCheck_->isActive() && !services_.tray.acceptsIcon()))
            leaveTray();
        return;
    }
    if (!available || isHidden())
        return;
    if (isMinimized() || !trayWait_.hasExpired())
        moveToTray();
}

} // namespace morrowtone
