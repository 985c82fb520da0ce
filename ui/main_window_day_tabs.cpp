// SPDX-License-Identifier: GPL-3.0-or-later
// The day tabs, built when first shown: each one's controls take the
// model's values, the latest clock line and the CD probe's result as they
// are built, and write every edit back to the model from then on.

#include "main_window.h"

#include "clickable_label.h"
#include "control_binding.h"
#include "time_box.h"
#include "up_down.h"
#include "volume_slider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace morrowtone {

bool MainWindow::isDayTabBuilt(int dayIndex) const
{
    return wakeUpFrame.at(static_cast<std::size_t>(dayIndex)) != nullptr;
}

void MainWindow::buildAllDayTabs()
{
    for (int d = 0; d < kDaysPerWeek; ++d)
        ensureDayTab(d);
}

void MainWindow::ensureDayTab(int d)
{
    if (isDayTabBuilt(d))
        return;
    const auto i = static_cast<std::size_t>(d);
    buildDayTab(d);
    // Values first, bindings after: showing the model's values writes
    // nothing back and tells no one of an edit.
    showDay(d);
    if (!clockTexts_[i].isEmpty())
        clockLineLabel[i]->setText(clockTexts_[i]);
    if (cdTrackCount_ >= 0)
        applyCdProbeToDay(d);
    bindDay(d);
    connectDay(d);
    keepOptionsLastInTabOrder(d);
    // Built while its page is shown, the frames must be shown themselves;
    // otherwise they appear with the page.
    wakeUpFrame[i]->show();
    actionsFrame[i]->show();
}

void MainWindow::showDay(int d)
{
    const auto i = static_cast<std::size_t>(d);
    const DaySchedule day = model_.week[d]; // a copy: each set writes back
    firstAlarmTimeBox[i]->setTime(day.firstAlarmTime);
    showCheck(firstAlarmOnBox[i], day.firstAlarmOn);
    secondAlarmTimeBox[i]->setTime(day.secondAlarmTime);
    showCheck(secondAlarmOnBox[i], day.secondAlarmOn);
    showCheck(playWaveBox[i], day.playWave);
    waveFileEdit[i]->setText(day.waveFile);
    showCheck(playCdBox[i], day.playCd);
    trackEdit[i]->setText(day.cdTrack);
    showCheck(runFileBox[i], day.runFile);
    runFileEdit[i]->setText(day.runFilePath);
}

void MainWindow::bindDay(int d)
{
    const auto i = static_cast<std::size_t>(d);
    DaySchedule &day = model_.week[d];
    bindTime(firstAlarmTimeBox[i], day.firstAlarmTime);
    bindCheck(firstAlarmOnBox[i], day.firstAlarmOn);
    bindTime(secondAlarmTimeBox[i], day.secondAlarmTime);
    bindCheck(secondAlarmOnBox[i], day.secondAlarmOn);
    // After the bindings above, so the model already holds the edit.
    connect(firstAlarmTimeBox[i], &QTimeEdit::timeChanged, this, &MainWindow::alarmTimesEdited);
    connect(firstAlarmOnBox[i], &QCheckBox::stateChanged, this, &MainWindow::alarmTimesEdited);
    connect(secondAlarmTimeBox[i], &QTimeEdit::timeChanged, this, &MainWindow::alarmTimesEdited);
    connect(secondAlarmOnBox[i], &QCheckBox::stateChanged, this, &MainWindow::alarmTimesEdited);
    bindCheck(playWaveBox[i], day.playWave);
    bindText(waveFileEdit[i], day.waveFile);
    bindCheck(playCdBox[i], day.playCd);
    bindText(trackEdit[i], day.cdTrack);
    bindCheck(runFileBox[i], day.runFile);
    bindText(runFileEdit[i], day.runFilePath);
}

void MainWindow::connectDay(int d)
{
    const auto i = static_cast<std::size_t>(d);
    connect(pickWaveButton[i], &QPushButton::clicked, this, [this, d, i] {
        if (const auto path = pickers_.pickWaveFile(this, d))
            waveFileEdit[i]->setText(*path);
    });
    connect(pickRunFileButton[i], &QPushButton::clicked, this, [this, d, i] {
        if (const auto path = pickers_.pickRunFile(this, d))
            runFileEdit[i]->setText(*path);
    });
    connect(mailAddressLink[i], &ClickableLabel::clicked, this,
            [this] { services_.linkOpener.openLink(mailLink(services_.links)); });
    connect(webPageLink[i], &ClickableLabel::clicked, this,
            [this] { services_.linkOpener.openLink(webLink(services_.links)); });
    connect(donateLink[i], &ClickableLabel::clicked, this,
            [this] { services_.linkOpener.openLink(donationLink(services_.links)); });
}

void MainWindow::applyCdProbeToDay(int d)
{
    const auto i = static_cast<std::size_t>(d);
    if (cdTrackCount_ <= 0) {
        playCdBox[i]->setEnabled(false);
        trackEdit[i]->setEnabled(false);
        trackArrows[i]->setEnabled(false);
        trackToPlayLabel[i]->setEnabled(false);
    }
    trackEdit[i]->setText(QStringLiteral("1"));
    trackArrows[i]->setMaximum(cdTrackCount_);
}

// A new control joins the end of the window's Tab order; the options and
// the hidden button go back behind the day's controls, as when every tab
// was built before them.
void MainWindow::keepOptionsLastInTabOrder(int d)
{
    QWidget *previous = pickRunFileButton.at(static_cast<std::size_t>(d));
    for (QWidget *next : {static_cast<QWidget *>(alarmVolumeSlider), static_cast<QWidget *>(fadeVolumeBox),
                          static_cast<QWidget *>(autoSaveBox), static_cast<QWidget *>(saveSettingsButton),
                          static_cast<QWidget *>(hiddenStopButton)}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace morrowtone
