// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_captions.h"

#include "check_box.h"
#include "engine/time_text.h"
#include "main_window_geometry.h"
#include "window_fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <initializer_list>

namespace morrowtone {

namespace {

// The captions, each made by `text` from its English source.
template<typename Text> WindowCaptions captionsFrom(Text text)
{
    WindowCaptions c;
    c.options = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Options"));
    c.alarmVolume = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Alarm Volume:"));
    c.pressAKey = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Press A Key"));
    c.fadeVolume = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Fade Volume"));
    c.autoSave = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "AutoSave"));
    c.saveSettings = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Save Settings"));
    c.wakeUpSettings = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Wake Up Settings"));
    c.firstAlarmTime = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "First Alarm Time:"));
    c.secondAlarmTime = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Second Alarm Time:"));
    c.developers = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "by the Morrowtone developers"));
    c.donate = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Donate Money!"));
    c.alarmActions = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Alarm Actions"));
    c.playWave = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Play A Wave Sound"));
    c.playCd = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Play An Audio CD"));
    c.trackToPlay = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Track To Play:"));
    c.runFile = text(QT_TRANSLATE_NOOP("morrowtone::MainWindow", "Run A File"));
    return c;
}

// The widest size hint of `texts` on a widget of type W, made in `window`
// so that it has the window's font and style.
template<typename W> int widestHint(QWidget *window, std::initializer_list<QString> texts)
{
    int widest = 0;
    for (const QString &text : texts) {
        W probe(text, window);
        widest = std::max(widest, probe.sizeHint().width());
    }
    return widest;
}

int shortfall(int need, int room) { return std::max(0, need - room); }

// A caption and the control in the design that shows it.
struct Caption {
    const QString &text;
    design::Control control;
};

// How much wider than its row the widest of `captions` needs a control of
// type W to be, when each may grow up to the clearance before the control
// beside it.
template<typename W> int shortfallBeside(QWidget *window, const TwipScale &tw, std::initializer_list<Caption> captions)
{
    int most = 0;
    for (const Caption &caption : captions) {
        const TwipRect &own = design::place(caption.control);
        const int room = tw.px(design::place(design::row(caption.control).beside).left)
            - tw.px(design::kCaptionClearance) - tw.px(own.left);
        most = std::max(most, shortfall(widestHint<W>(window, {caption.text}), room));
    }
    return most;
}

// What a caption's text needs within `room` (up to the control it names)
// to keep the gap the English caption leaves there.
int withEnglishGap(QWidget *window, const QString &caption, const QString &english, int room)
{
    const QFontMetrics text(window->font());
    return text.horizontalAdvance(caption) + std::max(0, room - text.horizontalAdvance(english));
}

} // namespace

WindowCaptions WindowCaptions::translated()
{
    return captionsFrom(
        [](const char *source) { return QCoreApplication::translate("morrowtone::MainWindow", source); });
}

WindowCaptions WindowCaptions::english()
{
    return captionsFrom([](const char *source) { return QString::fromLatin1(source); });
}

CaptionRoom CaptionRoom::measure(QWidget *window, QTabWidget *tabs, const QStringList &tabCaptions,
                                 const WindowCaptions &captions, const QLocale &locale, const TwipScale &tw)
{
    using namespace design;
    const WindowCaptions english = WindowCaptions::english();
    CaptionRoom room;
    // Wake Up Settings: a check box reaches to the clearance before its time
    // box.
    room.wakeChecks = shortfallBeside<CheckBox>(
        window, tw, {{captions.firstAlarmTime, firstAlarmOnBox}, {captions.secondAlarmTime, secondAlarmOnBox}});
    // The clock line at its widest: times with wide digits, either half-day.
    const QFontMetrics clockFont(heavyFont(9.75));
    int clockNeed = 0;
    for (const QTime &t : {QTime(0, 0, 0), QTime(10, 58, 58), QTime(12, 0, 0), QTime(23, 58, 58)})
        clockNeed
            = std::max(clockNeed, clockFont.horizontalAdvance(morrowtone::clockLine(formatLongTime(t, locale))) + 1);
    room.clockLine = shortfall(clockNeed, tw.px(place(clockLineLabel).width));
    // The about column may move left as far as its leftmost place before it
    // needs more room; the links keep a focus frame's room on both sides.
    const QFontMetrics about(window->font());
    const int linkMargins = 2 * 2; // ClickableLabel's
    const int aboutNeed = std::max(about.horizontalAdvance(captions.developers) + 1,
                                   about.horizontalAdvance(captions.donate) + 1 + linkMargins);
    room.about
        = shortfall(aboutNeed, tw.px(place(wakeUpFrame).width) - tw.px(kFrameInside) - tw.px(kAboutColumnLeftmost));
    const int wakeGrowth = room.wakeShift() + room.about;

    // Alarm Actions: each check box reaches to the clearance before the box
    // beside it; the track label's text keeps English's gap to the track
    // box, and the track row may move right into the room the file boxes
    // above and below leave.
    room.actionChecks = shortfallBeside<CheckBox>(
        window, tw, {{captions.playWave, playWaveBox}, {captions.playCd, playCdBox}, {captions.runFile, runFileBox}});
    const int trackRoom = tw.px(place(trackEdit).left) - tw.px(place(trackToPlayLabel).left);
    room.trackLabel = shortfall(std::max(widestHint<QLabel>(window, {captions.trackToPlay}),
                                         withEnglishGap(window, captions.trackToPlay, english.trackToPlay, trackRoom)),
                                trackRoom);
    const int trackRowSpare = tw.px(place(waveFileEdit).right()) - tw.px(place(trackArrows).right());
    const int actionGrowth = room.actionChecks + shortfall(room.trackLabel, trackRowSpare);

    // The tab strip holds the seven day captions in one row.
    QTabBar strip(window);
    strip.setFont(tabs->tabBar()->font());
    strip.setElideMode(Qt::ElideNone);
    for (const QString &caption : tabCaptions)
        strip.addTab(caption);
    const int tabNeed = strip.sizeHint().width() + 4;
    room.page = std::max({wakeGrowth, actionGrowth, shortfall(tabNeed, tw.px(place(dayTabs).width))});

    // Options: the volume label reaches to the slider, its text keeping
    // English's gap; the check boxes and the button below the slider span
    // the panel, to the frame's inside; the button keeps on either side of
    // its caption the room English has.
    const int volumeRoom = tw.px(place(alarmVolumeSlider).left) - tw.px(place(alarmVolumeLabel).left);
    room.volumeLabel = std::max(
        shortfall(widestHint<QLabel>(window, {captions.alarmVolume}), tw.px(place(alarmVolumeLabel).width)),
        shortfall(withEnglishGap(window, captions.alarmVolume, english.alarmVolume, volumeRoom), volumeRoom));
    const int rowRoom
        = tw.px(place(optionsFrame).width) - tw.px(kFrameInside) - tw.px(place(fadeVolumeBox).left) + room.volumeLabel;
    const int buttonWidth = tw.px(place(saveSettingsButton).width);
    room.saveButton
        = shortfall(std::max(widestHint<QPushButton>(window, {captions.saveSettings}),
                             withEnglishGap(window, captions.saveSettings, english.saveSettings, buttonWidth)),
                    buttonWidth);
    const int rowNeed = std::max(widestHint<CheckBox>(window, {captions.fadeVolume, captions.autoSave}),
                                 buttonWidth + room.saveButton);
    const int titleNeed = QFontMetrics(window->font()).horizontalAdvance(captions.options) + tw.px(kFrameCaptionExtra);
    room.options = std::max(room.volumeLabel + shortfall(rowNeed, rowRoom),
                            shortfall(titleNeed, tw.px(place(optionsFrame).width)));
    return room;
}

} // namespace morrowtone
