// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/main_window.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <source_location>

namespace morrowtone::test {

// The window's control named `name`: its object name, which is the name the
// window's design gives it ("autoSaveBox", "tickTimer", "exitAction"). A control that is
// missing, of another type or named twice ends the test program with a
// message naming it and the line that asked, since no check after it could
// mean anything. A control of a day tab not built yet has the window build
// its tabs first (MainWindow builds each one when first shown).
template<class T>
T *control(QObject &window, const QString &name, std::source_location where = std::source_location::current())
{
    QList<T *> found = window.findChildren<T *>(name);
    if (found.isEmpty()) {
        if (auto *form = qobject_cast<MainWindow *>(&window)) {
            form->buildAllDayTabs();
            found = window.findChildren<T *>(name);
        }
    }
    if (found.size() != 1)
        qFatal("%s:%u: the window has %lld controls of type %s named \"%s\" (wanted exactly one)", where.file_name(),
               unsigned(where.line()), static_cast<long long>(found.size()), T::staticMetaObject.className(),
               qPrintable(name));
    return found.front();
}

// One day's control of a per-day array: `base` followed by "_<dayIndex>",
// as in control<QCheckBox>(form, "firstAlarmOnBox", 0) for Monday's first alarm box.
template<class T>
T *control(QObject &window, const QString &base, int dayIndex,
           std::source_location where = std::source_location::current())
{
    return control<T>(window, base + u'_' + QString::number(dayIndex), where);
}

} // namespace morrowtone::test
