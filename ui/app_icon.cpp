// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace morrowtone {

QIcon alarmClockIcon()
{
    // Bare pixels, drawn at build time: no image reader (and no search of
    // its plugins) at every start.
    QIcon icon;
    for (int size : {MORROWTONE_ICON_SIZES}) {
        const QResource pixels(QStringLiteral(":/morrowtone/icons/%1.argb32").arg(size));
        if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression
            || pixels.size() != qint64(size) * size * 4)
            continue;
        const QImage image(pixels.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace morrowtone
