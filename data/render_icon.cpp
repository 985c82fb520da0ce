// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the application icon as a PNG of the given size, drawn
// by the same code that draws the window's icon.
// Usage: morrowtone_render_icon SIZE OUTPUT.png
#include "ui/icon_drawing.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    bool ok = false;
    const int size = QByteArray(argv[1]).toInt(&ok);
    if (!ok || size <= 0) {
        std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[1]);
        return 2;
    }
    const QImage image = morrowtone::alarmClockImage(size);
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
