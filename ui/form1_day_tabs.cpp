// SPDX-License-Identifier: GPL-3.0-or-later
// The day tabs, built when first shown: each one's controls take the
// model's values, the latest clock line and the CD probe's result as they
// are built, and write every edit back to the model from then on.

#include "form1.h"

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

bool Form1::isDayTabBuilt(int dayIndex) const { return Frame3.at(static_cast<std::size_t>(dayIndex)) != nullptr; }

void Form1::buildAllDayTabs()
{
    for (int d = 0; d < kDaysPerWeek; ++d)
        ensureDayTab(d);
}

void Form1::ensureDayTab(int d)
{
    if (isDayTabBuilt(d))
        return;
    const auto i = static_cast<std::size_t>(d);
    buildDayTab(d);
    // Values first, bindings after: showing the model's values writes
    // nothing back and tells no one of an edit.
    showDay(d);
    if (!clockTexts_[i].isEmpty())
        Label8[i]->setText(clockTexts_[i]);
    if (cdTrackCount_ >= 0)
        applyCdProbeToDay(d);
    bindDay(d);
    connectDay(d);
    keepOptionsLastInTabOrder(d);
    // Built while its page is shown, the frames must be shown themselves;
    // otherwise they appear with the page.
    Frame3[i]->show();
    Frame2[i]->show();
}

void Form1::showDay(int d)
{
    const auto i = static_cast<std::size_t>(d);
    const DaySchedule day = model_.week[d]; // a copy: each set writes back
    TimeBox1[i]->setTime(day.firstAlarmTime);
    showCheck(Check4[i], day.firstAlarmOn);
    TimeBox2[i]->setTime(day.secondAlarmTime);
    showCheck(Check5[i], day.secondAlarmOn);
    showCheck(Check1[i], day.playWave);
    Text1[i]->setText(day.waveFile);
    showCheck(Check2[i], day.playCd);
    Text2[i]->setText(day.cdTrack);
    showCheck(Check3[i], day.runFile);
    Text3[i]->setText(day.runFilePath);
}

void Form1::bindDay(int d)
{
    const auto i = static_cast<std::size_t>(d);
    DaySchedule &day = model_.week[d];
    bindTime(TimeBox1[i], day.firstAlarmTime);
    bindCheck(Check4[i], day.firstAlarmOn);
    bindTime(TimeBox2[i], day.secondAlarmTime);
    bindCheck(Check5[i], day.secondAlarmOn);
    // After the bindings above, so the model already holds the edit.
    connect(TimeBox1[i], &QTimeEdit::timeChanged, this, &Form1::alarmTimesEdited);
    connect(Check4[i], &QCheckBox::stateChanged, this, &Form1::alarmTimesEdited);
    connect(TimeBox2[i], &QTimeEdit::timeChanged, this, &Form1::alarmTimesEdited);
    connect(Check5[i], &QCheckBox::stateChanged, this, &Form1::alarmTimesEdited);
    bindCheck(Check1[i], day.playWave);
    bindText(Text1[i], day.waveFile);
    bindCheck(Check2[i], day.playCd);
    bindText(Text2[i], day.cdTrack);
    bindCheck(Check3[i], day.runFile);
    bindText(Text3[i], day.runFilePath);
}

void Form1::connectDay(int d)
{
    const auto i = static_cast<std::size_t>(d);
    connect(Command1[i], &QPushButton::clicked, this, [this, d, i] {
        if (const auto path = pickers_.pickWaveFile(this, d))
            Text1[i]->setText(*path);
    });
    connect(Command3[i], &QPushButton::clicked, this, [this, d, i] {
        if (const auto path = pickers_.pickRunFile(this, d))
            Text3[i]->setText(*path);
    });
    connect(Label6[i], &ClickableLabel::clicked, this,
            [this] { services_.linkOpener.openLink(mailLink(services_.links)); });
    connect(Label7[i], &ClickableLabel::clicked, this,
            [this] { services_.linkOpener.openLink(webLink(services_.links)); });
    connect(Label2[i], &ClickableLabel::clicked, this,
            [this] { services_.linkOpener.openLink(donationLink(services_.links)); });
}

void Form1::applyCdProbeToDay(int d)
{
    const auto i = static_cast<std::size_t>(d);
    if (cdTrackCount_ <= 0) {
        Check2[i]->setEnabled(false);
        Text2[i]->setEnabled(false);
        UpDown1[i]->setEnabled(false);
        Label9[i]->setEnabled(false);
    }
    Text2[i]->setText(QStringLiteral("1"));
    UpDown1[i]->setMaximum(cdTrackCount_);
}

// A new control joins the end of the window's Tab order; the options and
// the hidden button go back behind the day's controls, as when every tab
// was built before them.
void Form1::keepOptionsLastInTabOrder(int d)
{
    QWidget *previous = Command3.at(static_cast<std::size_t>(d));
    for (QWidget *next :
         {static_cast<QWidget *>(Slider1), static_cast<QWidget *>(Check7), static_cast<QWidget *>(Check6),
          static_cast<QWidget *>(Command4), static_cast<QWidget *>(Command2)}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace morrowtone
