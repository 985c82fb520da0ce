// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "twips.h"

#include <array>
#include <cstddef>

// The window as designed: where each control lies, in twips, in one table.
// Building the window places every control from its row
// (ui/main_window_build.cpp), and fitting a translation's captions
// (CaptionRoom, ui/main_window_captions.cpp) measures each caption's room
// from the same rows, so moving or resizing a control is one edit here.
// The English captions fit the rows as they are, and the English window
// is exactly this design.
namespace morrowtone::design {

// The controls, named as MainWindow names them. A per-day control has one
// row for all seven tabs.
enum Control {
    window, // the client area
    dayTabs,
    optionsFrame,
    hiddenStopButton,
    // Each day tab.
    wakeUpFrame,
    firstAlarmOnBox,
    firstAlarmTimeBox,
    secondAlarmOnBox,
    secondAlarmTimeBox,
    clockLineLabel,
    programNameLabel,
    developersLabel,
    mailAddressLink,
    webPageLink,
    donateLink,
    actionsFrame,
    playWaveBox,
    waveFileEdit,
    pickWaveButton,
    playCdBox,
    trackToPlayLabel,
    trackEdit,
    trackArrows,
    runFileBox,
    runFileEdit,
    pickRunFileButton,
    // The options panel.
    alarmVolumeLabel,
    alarmVolumeSlider,
    pressAKeyPrompt,
    fadeVolumeBox,
    autoSaveBox,
    saveSettingsButton,
    none // no control: the window's container, or nothing beside a control
};

struct Row {
    Control control;
    // What `place` is measured from: the frame, the panel or the window the
    // control lies in (a frame on a day tab is measured from the tab
    // control's corner, its strip included).
    Control container;
    TwipRect place;
    // The next control to its right on the same line (for a caption, the
    // control it names): what grows here must end before it, or move it.
    // `none` when the line runs on to the container's edge.
    Control beside;
};

// clang-format off
inline constexpr std::array<Row, none> kRows{{
    // control           container      left   top  width height   beside
    {window,             none,         {   0,    0, 8175, 4005},  none},
    {dayTabs,            window,       {  45,  120, 6375, 3855},  optionsFrame},
    {optionsFrame,       window,       {6550,  120, 1575, 3855},  none},
    // Wholly below the client area: never seen, yet it takes the focus.
    {hiddenStopButton,   window,       {3840, 5040,  615,  735},  none},

    {wakeUpFrame,        dayTabs,      { 120,  480, 6135, 1455},  none},
    {firstAlarmOnBox,    wakeUpFrame,  { 120,  360, 1815,  195},  firstAlarmTimeBox},
    {firstAlarmTimeBox,  wakeUpFrame,  {2040,  240, 1425,  315},  none},
    {secondAlarmOnBox,   wakeUpFrame,  { 120,  840, 1815,  195},  secondAlarmTimeBox},
    {secondAlarmTimeBox, wakeUpFrame,  {2040,  720, 1425,  315},  none},
    {clockLineLabel,     wakeUpFrame,  { 120, 1150, 3375,  255},  none},
    // The about column: its texts share a left edge.
    {programNameLabel,   wakeUpFrame,  {3960,  240, 2055,  255},  none},
    {developersLabel,    wakeUpFrame,  {3960,  480, 2055,  255},  none},
    {mailAddressLink,    wakeUpFrame,  {3960,  720, 1695,  255},  none},
    {webPageLink,        wakeUpFrame,  {3960,  960, 1935,  255},  none},
    {donateLink,         wakeUpFrame,  {3960, 1200, 1935,  255},  none},

    {actionsFrame,       dayTabs,      { 120, 2040, 6135, 1695},  none},
    {playWaveBox,        actionsFrame, { 120,  240, 1815,  255},  waveFileEdit},
    {waveFileEdit,       actionsFrame, {2040,  200, 3615,  285},  pickWaveButton},
    {pickWaveButton,     actionsFrame, {5700,  240,  375,  255},  none},
    {playCdBox,          actionsFrame, { 120,  790, 1815,  255},  trackToPlayLabel},
    {trackToPlayLabel,   actionsFrame, {2040,  790, 1095,  255},  trackEdit},
    {trackEdit,          actionsFrame, {3120,  740,  375,  285},  trackArrows},
    {trackArrows,        actionsFrame, {3480,  735,  255,  285},  none},
    {runFileBox,         actionsFrame, { 120, 1365, 1815,  255},  runFileEdit},
    {runFileEdit,        actionsFrame, {2040, 1320, 3615,  285},  pickRunFileButton},
    {pickRunFileButton,  actionsFrame, {5700, 1365,  375,  255},  none},

    {alarmVolumeLabel,   optionsFrame, { 120,  240, 1095,  255},  alarmVolumeSlider},
    {alarmVolumeSlider,  optionsFrame, {1200,  120,  255, 2535},  none},
    {pressAKeyPrompt,    optionsFrame, { 120,  720, 1095, 1455},  none},
    {fadeVolumeBox,      optionsFrame, { 120, 2640, 1335,  255},  none},
    {autoSaveBox,        optionsFrame, { 120, 3000, 1095,  255},  none},
    {saveSettingsButton, optionsFrame, { 120, 3360, 1335,  375},  none},
}};
// clang-format on

constexpr const Row &row(Control c) { return kRows[static_cast<std::size_t>(c)]; }
constexpr const TwipRect &place(Control c) { return row(c).place; }

// The room the design leaves after a control on its line: up to the
// control beside it, or else to its container's right edge. Negative where
// the design lays a caption's box a little under the box it names.
constexpr int gapAfter(Control c)
{
    const Row &r = row(c);
    if (r.container == none)
        return 0;
    const int end = r.beside != none ? place(r.beside).left : place(r.container).width;
    return end - r.place.right();
}

// What fitting a longer caption keeps clear, in twips. A caption that grows
// ends this far before the control beside it:
inline constexpr int kCaptionClearance = 30; // 2 px
// and a control on a frame's right side this far inside the frame's edge:
inline constexpr int kFrameInside = 60; // 4 px
// A frame's caption takes this much beyond its text (the line's ends and
// the gaps around the text):
inline constexpr int kFrameCaptionExtra = 300; // 20 px
// The about column may move left to make room for its texts, as far as
// 3 px after the clock line's end.
inline constexpr int kAboutColumnLeftmost = place(clockLineLabel).right() + 45;

namespace checks {

constexpr bool rowsInOrder()
{
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].control != static_cast<Control>(i))
            return false;
    return true;
}

constexpr bool insideContainers()
{
    for (const Row &r : kRows)
        if (r.container != none && r.control != hiddenStopButton && !place(r.container).contains(r.place))
            return false;
    return true;
}

constexpr bool besideOnSameSide()
{
    for (const Row &r : kRows)
        if (r.beside != none && (row(r.beside).container != r.container || place(r.beside).left <= r.place.left))
            return false;
    return true;
}

} // namespace checks

static_assert(checks::rowsInOrder(), "each row stands at its control's place in the enum");
static_assert(checks::insideContainers(), "every control lies inside its container");
static_assert(checks::besideOnSameSide(), "a control's neighbour shares its container and lies to its right");
static_assert(place(hiddenStopButton).top >= place(window).height, "the hidden button lies below the client area");

} // namespace morrowtone::design
