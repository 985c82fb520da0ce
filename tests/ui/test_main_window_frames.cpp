// SPDX-License-Identifier: GPL-3.0-or-later
// The window as drawn: every control lies wholly inside its frame (below the
// caption line, inside the border) or inside its parent, no check box is cut
// off, and each frame's caption sits on its top line. CTest runs this at 1x
// and again with QT_SCALE_FACTOR=2.
#include "window_rig.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The style's own rectangles of a frame: its border and its caption.
QRect groupBoxPart(QGroupBox *box, QStyle::SubControl part)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box->alignment();
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, part, box);
}

} // namespace

class TestForm1Frames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    // On every tab, every widget lies inside the part of its parent meant
    // for children: a frame's contents (below the caption line, inside the
    // border), any other parent's whole rectangle. Only the hidden button
    // lies outside, below the client area, as designed.
    void everyControlInsideItsFrame()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        form.load();
        form.show();
        control<QWidget>(form, "pressAKeyPrompt")->show(); // the prompt, as while an alarm rings
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The scale the run asked for is the scale drawn at.
        const double scale
            = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
        QCOMPARE(form.devicePixelRatioF(), scale);
        auto *tabs = control<QTabWidget>(form, "dayTabs");
        QWidget *hidden = control<QPushButton>(form, "hiddenStopButton");
        QStringList outside;
        for (int d = 0; d < tabs->count(); ++d) {
            tabs->setCurrentIndex(d);
            for (QWidget *w : form.findChildren<QWidget *>()) {
                if (w->isWindow() || w == hidden || !w->isVisible())
                    continue;
                QWidget *parent = w->parentWidget();
                auto *frame = qobject_cast<QGroupBox *>(parent);
                const QRect room = frame ? frame->contentsRect() : parent->rect();
                if (!room.contains(w->geometry()))
                    outside << QStringLiteral("%1 %2 lies outside %3 %4")
                                   .arg(w->objectName(), describe(w->geometry()), parent->objectName(), describe(room));
            }
        }
        outside.removeDuplicates();
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
    }

    // A check box is at least as large as it asks to be, so neither its box
    // nor its caption is cut off.
    void checkBoxesWhole()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        form.buildAllDayTabs();
        QStringList cut;
        for (QCheckBox *c : form.findChildren<QCheckBox *>()) {
            const QSize need = c->sizeHint();
            if (c->width() < need.width() || c->height() < need.height())
                cut << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                           .arg(c->objectName(), c->text())
                           .arg(need.width())
                           .arg(need.height())
                           .arg(c->width())
                           .arg(c->height());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // Each frame's caption interrupts its top line: the line runs through
    // the caption's middle, and the contents begin below the caption.
    void captionsOnTheFrameLine()
    {
        WindowRig rig;
        MainWindow &form = rig.build();
        form.buildAllDayTabs();
        const QList<QGroupBox *> frames = form.findChildren<QGroupBox *>();
        QCOMPARE(frames.size(), 15);
        for (QGroupBox *box : frames) {
            const QRect border = groupBoxPart(box, QStyle::SC_GroupBoxFrame);
            const QRect caption = groupBoxPart(box, QStyle::SC_GroupBoxLabel);
            const QString what = box->objectName() + u' ' + describe(border) + u' ' + describe(caption);
            QVERIFY2(caption.top() < border.top() && border.top() < caption.bottom(), qPrintable(what));
            QVERIFY2(qAbs(caption.center().y() - border.top()) <= 1, qPrintable(what));
            QVERIFY2(border.contains(QRect(caption.left(), border.top(), caption.width(), 1)), qPrintable(what));
            QVERIFY2(box->contentsRect().top() > caption.bottom(), qPrintable(what));
            QVERIFY2(border.bottom() == box->height() - 1, qPrintable(what));
        }
    }
};

QTEST_MAIN(TestForm1Frames)
#include "test_main_window_frames.moc"
