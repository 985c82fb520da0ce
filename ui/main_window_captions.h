// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>

class QTabWidget;
class QWidget;

namespace morrowtone {

class TwipScale;

// The captions of the window's frames, labels, check boxes and buttons, in
// the user's language (as MainWindow's own texts).
struct WindowCaptions {
    // The options panel.
    QString options, alarmVolume, pressAKey, fadeVolume, autoSave, saveSettings;
    // Each day tab.
    QString wakeUpSettings, firstAlarmTime, secondAlarmTime, developers, donate;
    QString alarmActions, playWave, playCd, trackToPlay, runFile;

    static WindowCaptions translated();
    // The English source texts, whose room the design fits.
    static WindowCaptions english();
};

// How many pixels wider than designed parts of the window must be for their
// captions to show whole. The design's twips fit the English captions;
// a longer translation widens its column, moves what lies to its right and
// widens the frame, the tab control and the window to match. A label keeps
// the gap English leaves between its text and the control it names, a
// button the room English leaves on either side of its caption. All zero
// when every caption fits, as in English: then the window is exactly as
// designed.
struct CaptionRoom {
    int wakeChecks = 0;   // "First/Second Alarm Time:": the time boxes move right
    int clockLine = 0;    // the clock line widens
    int about = 0;        // the about column ("by the ...", "Donate Money!") widens
    int actionChecks = 0; // "Play A Wave Sound", ...: the boxes and buttons beside them move right
    int trackLabel = 0;   // "Track To Play:" widens: the track box and its arrows move right
    int page = 0;         // the tab control, its pages and their two frames widen
    int volumeLabel = 0;  // "Alarm Volume:" (and the prompt below it) widens: the slider moves right
    int saveButton = 0;   // "Save Settings" widens
    int options = 0;      // the options panel widens (volumeLabel included)

    // The room the captions need in `window`'s fonts and style; the strip
    // of `tabs`, the day tab control, must hold `tabCaptions` in one row.
    static CaptionRoom measure(QWidget *window, QTabWidget *tabs, const QStringList &tabCaptions,
                               const WindowCaptions &captions, const QLocale &locale, const TwipScale &tw);

    // The part the about column must grow after the space in front of it.
    int wakeShift() const { return std::max(wakeChecks, clockLine); }
};

} // namespace morrowtone
