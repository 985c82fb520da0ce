// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>

struct xcb_connection_t;

namespace morrowtone {

// The X11 system tray (XEmbed) of the primary screen, as the X server has it
// at the moment of asking: never Qt's remembered answer alone, which can name
// a tray that is gone. Qt keeps a tray window it could not watch (one
// destroyed while Qt was starting to watch it, as at a panel's restart), and
// docks its icon into that window for the rest of the process; so a tray
// counts only when it owns the tray selection now and is the one Qt names.
//
// Qt's X11 platform plugin reports a tray that announces itself and the end
// of the tray window it watches, through a signal of its native interface
// (not part of Qt's API; the one place the program uses it). That signal
// drives changed(); each answer is asked of the X server anew. Off X11 there
// is no such tray.
class XEmbedTray : public QObject {
    Q_OBJECT
public:
    explicit XEmbedTray(QObject *parent = nullptr);

    // A client owns the tray's selection (_NET_SYSTEM_TRAY_S<screen>) now,
    // and Qt would dock its icon there.
    bool isPresent() const;
    // The program's XEmbed icon is embedded in a tray that is present: its
    // window has been taken out of the root window into the tray's.
    bool holdsIcon() const;

signals:
    // A tray announced itself, or the tray Qt watched went away.
    void changed();

private:
    xcb_connection_t *connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint32_t selection_ = 0;
};

} // namespace morrowtone
