// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "find_control.h"
#include "window_rig.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>

#include <cstdint>

namespace morrowtone::test {

// The window tests' week starts on Monday, 14 December 2026.
inline const QDate kMonday(2026, 12, 14);
inline const QString kMondayAlarm = QStringLiteral("alarm Monday, 7:00:00 AM");

inline QDateTime monday(const QTime &t) { return QDateTime(kMonday, t); }
inline std::int64_t epoch(const QTime &t) { return monday(t).toSecsSinceEpoch(); }

// A loaded window whose only armed alarm is Monday's first, at 7:00:00,
// with the wave sound /sounds/bell.wav.
inline MainWindow &buildMondayAlarm(WindowRig &rig)
{
    MainWindow &form = rig.build();
    form.load();
    for (int d = 0; d < kDaysPerWeek; ++d) {
        control<QCheckBox>(form, "firstAlarmOnBox", d)->setChecked(d == 0);
        control<QCheckBox>(form, "secondAlarmOnBox", d)->setChecked(false);
    }
    control<QCheckBox>(form, "playWaveBox", 0)->setChecked(true);
    control<QLineEdit>(form, "waveFileEdit", 0)->setText(QStringLiteral("/sounds/bell.wav"));
    return form;
}

} // namespace morrowtone::test
