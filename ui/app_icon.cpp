// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace morrowtone {

namespace {

QPixmap drawClock(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    const QColor rim(150, 0, 0);
    const QColor bell(192, 0, 0);
    // Bells and feet.
    p.setPen(QPen(rim, 1.0));
    p.setBrush(bell);
    p.drawPie(QRectF(2, 2, 12, 12), 45 * 16, 180 * 16);
    p.drawPie(QRectF(18, 2, 12, 12), -45 * 16, 180 * 16);
    p.setPen(QPen(rim, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 27), QPointF(6, 30));
    p.drawLine(QPointF(23, 27), QPointF(26, 30));
    // Face.
    p.setPen(QPen(rim, 2.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(5, 6, 22, 22));
    // Hands at seven o'clock.
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 17), QPointF(12.5, 22));
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 17), QPointF(16, 9.5));
    return pixmap;
}

} // namespace

QIcon alarmClockIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(drawClock(size));
    return icon;
}

} // namespace morrowtone
