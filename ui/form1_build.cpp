// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of the window's controls, at the design's positions and sizes.

#include "form1.h"

#include "check_box.h"
#include "clickable_label.h"
#include "engine/time_text.h"
#include "frame_style.h"
#include "time_box.h"
#include "twips.h"
#include "up_down.h"
#include "volume_slider.h"
#include "window_fonts.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace morrowtone {

namespace {

// Design client area of the window, in twips.
constexpr int kClientWidth = 8175;
constexpr int kClientHeight = 4005;

// One tab's page. Its children are placed relative to the tab control (the
// design measures them from the control's corner, tab strip included), so
// the page shifts them by its own offset whenever it is laid out. Its
// controls are built when it is first shown (or asked for earlier).
class DayPage : public QWidget {
public:
    DayPage(QWidget *tabControl, std::function<void()> build) : tabControl_(tabControl), build_(std::move(build)) {}

    void place(QWidget *child, const QRect &inTabControl)
    {
        children_.emplace_back(child, inTabControl);
        child->setGeometry(inTabControl.translated(-offset()));
    }

protected:
    void resizeEvent(QResizeEvent *) override { layoutChildren(); }
    void showEvent(QShowEvent *) override
    {
        if (build_)
            std::exchange(build_, nullptr)();
        layoutChildren();
    }

private:
    QPoint offset() const { return mapTo(tabControl_, QPoint(0, 0)); }
    void layoutChildren()
    {
        const QPoint shift = offset();
        for (auto &[child, rect] : children_)
            child->setGeometry(rect.translated(-shift));
    }

    QWidget *tabControl_;
    std::function<void()> build_;
    std::vector<std::pair<QWidget *, QRect>> children_;
};

void colour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// A web address as shown: no scheme, no trailing slash.
QString shownAddress(const QUrl &url)
{
    QString text = url.adjusted(QUrl::RemoveScheme | QUrl::StripTrailingSlash).toString();
    if (text.startsWith(QStringLiteral("//")))
        text.remove(0, 2);
    if (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

// Lays out the about column (one-line labels whose texts share a left
// edge) so each text shows whole: a label grows to its text; when the
// longest would pass `right`, the column moves left, but not past `minLeft`.
// A text longer still is elided and shown whole in a tooltip.
void fitColumn(const std::vector<QLabel *> &labels, int minLeft, int right)
{
    auto textWidth = [](const QLabel *l) { return QFontMetrics(l->font()).horizontalAdvance(l->text()) + 1; };
    // The texts share the left edge; a label's side margins (the links keep
    // room there for their focus frame) lie outside it.
    int widest = 0;
    for (QLabel *l : labels)
        widest = std::max(widest, textWidth(l) + l->contentsMargins().right());
    const int textLeft = std::clamp(right - widest, minLeft, labels.front()->x());
    for (QLabel *l : labels) {
        const QMargins margins = l->contentsMargins();
        const QString text = l->text();
        const int x = textLeft - margins.left();
        const int need = textWidth(l) + margins.left() + margins.right();
        l->setGeometry(x, l->y(), std::clamp(need, l->width(), right - x), l->height());
        if (need > l->width()) {
            const int room = l->width() - margins.left() - margins.right();
            l->setText(QFontMetrics(l->font()).elidedText(text, Qt::ElideRight, room));
            l->setToolTip(text);
        }
    }
}

// Widens a check box to show its whole caption when there is room up to
// `right` (the next control on its line), and makes it as tall as its box
// and caption need, about the same middle line.
void fitCheck(QCheckBox *box, int right)
{
    const QSize need = box->sizeHint();
    QRect r = box->geometry();
    if (need.width() > r.width())
        r.setWidth(std::min(need.width(), right - r.x()));
    if (need.height() > r.height()) {
        r.moveTop(r.top() - (need.height() - r.height()) / 2);
        r.setHeight(need.height());
    }
    box->setGeometry(r);
}

// A span [start, end) moved or cut to lie within [low, high): it is cut
// where it crosses, as long as `need` is left; otherwise it keeps `need` and
// is moved in.
std::pair<int, int> spanWithin(int start, int end, int low, int high, int need)
{
    const int cutStart = std::max(start, low);
    const int cutEnd = std::min(end, high);
    if (cutEnd - cutStart >= need)
        return {cutStart, cutEnd};
    const int length = std::min(need, high - low);
    const int movedStart = std::clamp(start < low ? low : cutEnd - length, low, high - length);
    return {movedStart, movedStart + length};
}

// Keeps every control of a frame within the frame's contents: below the
// caption and inside the border. The design's twips place each control for
// a classic frame; this takes up the difference with the frame as actually
// drawn, cutting a control only down to the size it needs to show whole.
void keepInsideFrame(QGroupBox *frame)
{
    const QRect room = frame->contentsRect();
    for (QWidget *w : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        const QRect r = w->geometry();
        const QSize need = w->minimumSizeHint().expandedTo(QSize(0, 0));
        const auto [left, right] = spanWithin(r.left(), r.left() + r.width(), room.left(), room.left() + room.width(),
                                              std::min(need.width(), r.width()));
        const auto [top, bottom] = spanWithin(r.top(), r.top() + r.height(), room.top(), room.top() + room.height(),
                                              std::min(need.height(), r.height()));
        w->setGeometry(left, top, right - left, bottom - top);
    }
}

QGroupBox *makeFrame(const QString &caption, QWidget *parent)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setStyle(frameStyle());
    return frame;
}

QString indexedName(const char *base, int index) { return QString::fromLatin1(base) + u'_' + QString::number(index); }

template<typename W> W *named(W *widget, const char *base, int index)
{
    widget->setObjectName(indexedName(base, index));
    return widget;
}

template<typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The name a screen reader gives a control whose own caption says nothing
// (a text or time box, the slider, the "... " buttons, the hidden button):
// mostly the caption of the label beside it.
void spoken(QWidget *widget, const QString &name) { widget->setAccessibleName(name); }

// Widens a button to show its whole caption when there is room up to
// `right`.
void fitButton(QPushButton *button, int right)
{
    const int need = button->sizeHint().width();
    if (need > button->width())
        button->resize(std::min(need, right - button->x()), button->height());
}

// Makes a word-wrapped label's font smaller, from its design size, until its
// text fits the label's box.
void fitWrapped(QLabel *label)
{
    QFont font = label->font();
    const auto fits = [&] {
        const QRect bounds = QFontMetrics(font).boundingRect(QRect(0, 0, label->width(), 100000),
                                                             Qt::TextWordWrap | Qt::AlignCenter, label->text());
        return bounds.width() <= label->width() && bounds.height() <= label->height();
    };
    while (!fits() && font.pointSizeF() > 8.25)
        font.setPointSizeF(font.pointSizeF() - 0.75);
    label->setFont(font);
}

} // namespace

void Form1::buildControls()
{
    const TwipScale tw(logicalDpiX());
    captions_ = WindowCaptions::translated();

    Tab1 = named(new QTabWidget(this), "Tab1");
    QStringList tabCaptions;
    for (int d = 0; d < kDaysPerWeek; ++d)
        tabCaptions << dayTabCaption(d);
    room_ = CaptionRoom::measure(this, Tab1, tabCaptions, captions_, locale_, tw);
    setFixedSize(tw.px(kClientWidth) + room_.page + room_.options, tw.px(kClientHeight));
    Tab1->setGeometry(tw.rect(45, 120, 6375, 3855).adjusted(0, 0, room_.page, 0));
    Tab1->setUsesScrollButtons(false);
    Tab1->setElideMode(Qt::ElideNone);
    spoken(Tab1, tr("Days"));
    static const char *const dayNames[kDaysPerWeek]
        = {QT_TR_NOOP("Monday"), QT_TR_NOOP("Tuesday"),  QT_TR_NOOP("Wednesday"), QT_TR_NOOP("Thursday"),
           QT_TR_NOOP("Friday"), QT_TR_NOOP("Saturday"), QT_TR_NOOP("Sunday")};
    for (int d = 0; d < kDaysPerWeek; ++d) {
        // Empty until first shown: a tab that is never opened costs no time
        // at start-up and no memory.
        auto *page = new DayPage(Tab1, [this, d] { ensureDayTab(d); });
        page->setObjectName(indexedName("Tab1Page", d));
        spoken(page, tr(dayNames[d]));
        Tab1->addTab(page, QStringLiteral("Tab %1").arg(d));
    }

    buildOptions();

    // Lies wholly below the client area: never seen, yet it takes the focus.
    Command2 = named(new QPushButton(QStringLiteral("Command2"), this), "Command2");
    Command2->setGeometry(tw.rect(3840, 5040, 615, 735));
    Command2->setAutoDefault(false);
    Command2->setDefault(false);
    // Its caption stays as designed; a screen reader says what it does.
    spoken(Command2, tr("Stop Alarm"));

    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(250);

    mPopUp = named(new QMenu(QStringLiteral("popup"), this), "mPopUp");
    mRestore = mPopUp->addAction(tr("Restore"));
    mRestore->setObjectName(QStringLiteral("mRestore"));
    mStartAtLogin = mPopUp->addAction(tr("Start at Login"));
    mStartAtLogin->setObjectName(QStringLiteral("mStartAtLogin"));
    mStartAtLogin->setCheckable(true);
    mExit = mPopUp->addAction(tr("Exit"));
    mExit->setObjectName(QStringLiteral("mExit"));
}

void Form1::buildDayTab(int d)
{
    const TwipScale tw(logicalDpiX());
    const auto i = static_cast<std::size_t>(d);
    auto *page = static_cast<DayPage *>(Tab1->widget(d));

    // "Wake Up Settings"
    const CaptionRoom &room = room_;
    Frame3[i] = named(makeFrame(captions_.wakeUpSettings, page), "Frame3", d);
    page->place(Frame3[i], tw.rect(120, 480, 6135, 1455).adjusted(0, 0, room.page, 0));
    QGroupBox *wake = Frame3[i];

    Check4[i] = named(new CheckBox(captions_.firstAlarmTime, wake), "Check4", d);
    Check4[i]->setGeometry(tw.rect(120, 360, 1815, 195));
    TimeBox1[i] = named(new TimeBox(QTime(7, 0, 0), locale_, wake), "TimeBox1", d);
    spoken(TimeBox1[i], tr("First Alarm Time"));
    TimeBox1[i]->setGeometry(tw.rect(2040, 240, 1425, 315).translated(room.wakeChecks, 0));
    Check5[i] = named(new CheckBox(captions_.secondAlarmTime, wake), "Check5", d);
    Check5[i]->setGeometry(tw.rect(120, 840, 1815, 195));
    TimeBox2[i] = named(new TimeBox(QTime(7, 15, 0), locale_, wake), "TimeBox2", d);
    spoken(TimeBox2[i], tr("Second Alarm Time"));
    TimeBox2[i]->setGeometry(tw.rect(2040, 720, 1425, 315).translated(room.wakeChecks, 0));

    Label8[i] = named(new QLabel(clockLine(formatLongTime(QTime(0, 0), locale_)), wake), "Label8", d);
    Label8[i]->setGeometry(tw.rect(120, 1150, 3375, 255).adjusted(0, 0, room.clockLine, 0));
    Label8[i]->setFont(heavyFont(9.75));

    Label4[i] = named(new QLabel(QStringLiteral("Morrowtone"), wake), "Label4", d);
    Label4[i]->setGeometry(tw.rect(3960, 240, 2055, 255).translated(room.wakeShift(), 0));
    Label4[i]->setFont(windowFont(9.75, true));
    colour(Label4[i], QColor(192, 0, 0));

    Label5[i] = named(new QLabel(captions_.developers, wake), "Label5", d);
    Label5[i]->setGeometry(tw.rect(3960, 480, 2055, 255).translated(room.wakeShift(), 0));

    const QColor linkBlue(0, 0, 192);
    Label6[i] = named(new ClickableLabel(services_.links.mailAddress, wake), "Label6", d);
    Label6[i]->setGeometry(tw.rect(3960, 720, 1695, 255).translated(room.wakeShift(), 0));
    colour(Label6[i], linkBlue);
    Label7[i] = named(new ClickableLabel(shownAddress(services_.links.webPage), wake), "Label7", d);
    Label7[i]->setGeometry(tw.rect(3960, 960, 1935, 255).translated(room.wakeShift(), 0));
    colour(Label7[i], linkBlue);
    Label2[i] = named(new ClickableLabel(captions_.donate, wake), "Label2", d);
    Label2[i]->setGeometry(tw.rect(3960, 1200, 1935, 255).translated(room.wakeShift(), 0));
    colour(Label2[i], linkBlue);
    // The about texts are set at build time; keep each within the frame.
    fitColumn({Label4[i], Label5[i], Label6[i], Label7[i], Label2[i]}, tw.px(3540) + room.wakeShift(),
              Frame3[i]->width() - tw.px(60));
    fitCheck(Check4[i], TimeBox1[i]->x() - tw.px(30));
    fitCheck(Check5[i], TimeBox2[i]->x() - tw.px(30));
    keepInsideFrame(wake);

    // "Alarm Actions"
    Frame2[i] = named(makeFrame(captions_.alarmActions, page), "Frame2", d);
    page->place(Frame2[i], tw.rect(120, 2040, 6135, 1695).adjusted(0, 0, room.page, 0));
    // Beside the check boxes: moved by their growth; the file boxes take
    // the rest of the frame's growth.
    const int shift = room.actionChecks;
    const int boxGrowth = room.page - shift;
    QGroupBox *act = Frame2[i];

    Check1[i] = named(new CheckBox(captions_.playWave, act), "Check1", d);
    Check1[i]->setGeometry(tw.rect(120, 240, 1815, 255));
    Text1[i] = named(new QLineEdit(act), "Text1", d);
    spoken(Text1[i], tr("Wave File"));
    Text1[i]->setGeometry(tw.rect(2040, 200, 3615, 285).translated(shift, 0).adjusted(0, 0, boxGrowth, 0));
    Command1[i] = named(new QPushButton(QStringLiteral("... "), act), "Command1", d);
    spoken(Command1[i], tr("Choose Wave File"));
    Command1[i]->setGeometry(tw.rect(5700, 240, 375, 255).translated(room.page, 0));
    Command1[i]->setFont(windowFont(8.25, true));
    Command1[i]->setAutoDefault(false);

    Check2[i] = named(new CheckBox(captions_.playCd, act), "Check2", d);
    Check2[i]->setGeometry(tw.rect(120, 790, 1815, 255));
    Label9[i] = named(new QLabel(captions_.trackToPlay, act), "Label9", d);
    Label9[i]->setGeometry(tw.rect(2040, 790, 1095, 255).translated(shift, 0).adjusted(0, 0, room.trackLabel, 0));
    Text2[i] = named(new QLineEdit(QStringLiteral("1"), act), "Text2", d);
    spoken(Text2[i], tr("Track To Play"));
    Text2[i]->setGeometry(tw.rect(3120, 740, 375, 285).translated(shift + room.trackLabel, 0));
    UpDown1[i] = named(new UpDown(act), "UpDown1", d);
    spoken(UpDown1[i], tr("Track To Play"));
    UpDown1[i]->setGeometry(tw.rect(3480, 735, 255, 285).translated(shift + room.trackLabel, 0));
    UpDown1[i]->setBuddy(Text2[i]);
    UpDown1[i]->setMinimum(1);
    UpDown1[i]->setMaximum(10);

    Check3[i] = named(new CheckBox(captions_.runFile, act), "Check3", d);
    Check3[i]->setGeometry(tw.rect(120, 1365, 1815, 255));
    Text3[i] = named(new QLineEdit(act), "Text3", d);
    spoken(Text3[i], tr("File To Run"));
    Text3[i]->setGeometry(tw.rect(2040, 1320, 3615, 285).translated(shift, 0).adjusted(0, 0, boxGrowth, 0));
    Command3[i] = named(new QPushButton(QStringLiteral("... "), act), "Command3", d);
    spoken(Command3[i], tr("Choose File To Run"));
    Command3[i]->setGeometry(tw.rect(5700, 1365, 375, 255).translated(room.page, 0));
    Command3[i]->setFont(windowFont(8.25, true));
    Command3[i]->setAutoDefault(false);
    fitCheck(Check1[i], Text1[i]->x() - tw.px(30));
    fitCheck(Check2[i], Label9[i]->x() - tw.px(30));
    fitCheck(Check3[i], Text3[i]->x() - tw.px(30));
    keepInsideFrame(act);
}

void Form1::buildOptions()
{
    const TwipScale tw(logicalDpiX());
    const CaptionRoom &room = room_;
    Frame1 = named(makeFrame(captions_.options, this), "Frame1");
    Frame1->setGeometry(tw.rect(6550, 120, 1575, 3855).translated(room.page, 0).adjusted(0, 0, room.options, 0));

    Label3 = named(new QLabel(captions_.alarmVolume, Frame1), "Label3");
    Label3->setGeometry(tw.rect(120, 240, 1095, 255).adjusted(0, 0, room.volumeLabel, 0));
    Slider1 = named(new VolumeSlider(Frame1), "Slider1");
    spoken(Slider1, tr("Alarm Volume"));
    Slider1->setGeometry(tw.rect(1200, 120, 255, 2535).translated(room.volumeLabel, 0));

    Label1 = named(new QLabel(captions_.pressAKey, Frame1), "Label1");
    Label1->setGeometry(tw.rect(120, 720, 1095, 1455).adjusted(0, 0, room.volumeLabel, 0));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(windowFont(19.5));
    colour(Label1, QColor(255, 0, 0));
    fitWrapped(Label1);
    Label1->hide();

    Check7 = named(new CheckBox(captions_.fadeVolume, Frame1), "Check7");
    Check7->setGeometry(tw.rect(120, 2640, 1335, 255));
    Check6 = named(new CheckBox(captions_.autoSave, Frame1), "Check6");
    Check6->setGeometry(tw.rect(120, 3000, 1095, 255));
    fitCheck(Check7, Frame1->width() - tw.px(60));
    fitCheck(Check6, Frame1->width() - tw.px(60));
    Command4 = named(new QPushButton(captions_.saveSettings, Frame1), "Command4");
    Command4->setGeometry(tw.rect(120, 3360, 1335, 375));
    Command4->setAutoDefault(false);
    fitButton(Command4, Frame1->width() - tw.px(60));
    keepInsideFrame(Frame1);
}

} // namespace morrowtone
