// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the application icon as a PNG of the given size, drawn
// by the same code that draws the window's icon; with --raw, as bare
// premultiplied ARGB32 pixels, row after row, which the program takes as
// they are, with no image reader.
// Usage: morrowtone_render_icon [--raw] SIZE OUTPUT
#include "ui/icon_drawing.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const bool raw = argc == 4 && QByteArray(argv[1]) == "--raw";
    if (argc != 3 && !raw) {
        std::fprintf(stderr, "usage: %s [--raw] SIZE OUTPUT\n", argv[0]);
        return 2;
    }
    const char *sizeText = argv[argc - 2];
    const char *output = argv[argc - 1];
    bool ok = false;
    const int size = QByteArray(sizeText).toInt(&ok);
    if (!ok || size <= 0) {
        std::fprintf(stderr, "%s: not a size: %s\n", argv[0], sizeText);
        return 2;
    }
    const QImage image = morrowtone::alarmClockImage(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool written = false;
    if (!image.isNull() && raw) {
        QFile file(QString::fromLocal8Bit(output));
        written = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (int y = 0; written && y < size; ++y)
            written = file.write(reinterpret_cast<const char *>(image.constScanLine(y)), qint64(size) * 4)
                == qint64(size) * 4;
        written = written && file.flush();
    } else if (!image.isNull()) {
        written = image.save(QString::fromLocal8Bit(output), "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], output);
        return 1;
    }
    return 0;
}
