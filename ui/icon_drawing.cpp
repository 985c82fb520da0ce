// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_drawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace morrowtone {

QImage alarmClockImage(int size)
{
    QSvgRenderer renderer(QStringLiteral(":/morrowtone/morrowtone.svg"));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first; render() then scales the
    // drawing to fill the whole image.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace morrowtone
