// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSystemTrayIcon>

#include <optional>

namespace morrowtone {

// What the tray icon's activations mean to the window.
inline constexpr int kTrayLeftButtonUp = 514;    // restore
inline constexpr int kTrayLeftDoubleClick = 515; // restore
inline constexpr int kTrayRightButtonUp = 517;   // open the popup menu

// The one mapping from Qt's activation reasons to those codes; any other
// reason means nothing.
constexpr std::optional<int> trayNotificationCode(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return kTrayLeftButtonUp;
    case QSystemTrayIcon::DoubleClick:
        return kTrayLeftDoubleClick;
    case QSystemTrayIcon::Context:
        return kTrayRightButtonUp;
    default:
        return std::nullopt;
    }
}

} // namespace morrowtone
