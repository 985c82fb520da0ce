// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"

namespace morrowtone {

QIcon alarmClockIcon()
{
    QIcon icon;
    for (int size : {MORROWTONE_ICON_SIZES}) {
        icon.addFile(QStringLiteral(":/morrowtone/icons/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace morrowtone
