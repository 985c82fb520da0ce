// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into a time box, as a user does: a whole time over the selected
// text, committed by Enter, Tab or leaving the box, and field by field with
// Tab between the fields. Keys go to the shown window and reach the box
// through the focus, under four locales.
#include "engine/time_text.h"
#include "ui/time_box.h"
#include "window_rig.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// A shown, active window holding a line edit, the time box and another line
// edit, so the focus has somewhere to come from and to go to.
struct BoxWindow {
    explicit BoxWindow(const QLocale &locale, const QTime &initial)
    {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        box = new TimeBox(initial, locale, &window);
        after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
    }

    bool ready() { return QTest::qWaitForWindowActive(&window); }

    // Tabs into the box from the line edit before it, as a user would.
    void tabIn()
    {
        before->setFocus(Qt::OtherFocusReason);
        key(Qt::Key_Tab);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    // Types text to whatever has the focus; "\t" is the Tab key.
    void type(const QString &text)
    {
        for (const QChar c : text) {
            if (c == u'\t') {
                key(Qt::Key_Tab);
                continue;
            }
            const auto code = c.unicode() < 0x80 ? QTest::asciiToKey(char(c.unicode())) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, window.windowHandle(), code, QString(c), Qt::NoModifier);
        }
    }

    QWidget window;
    QLineEdit *before = nullptr;
    TimeBox *box = nullptr;
    QLineEdit *after = nullptr;
};

const QTime kInitial(7, 15, 30);

} // namespace

class TestTimeBoxTyping : public QObject {
    Q_OBJECT
private slots:
    // A whole time typed over the selected text (or into an emptied box) sets
    // exactly that time when committed, and nothing before; text that is no
    // time leaves the previous time and shows it again.
    void wholeTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("commit"); // enter, tab, leave (focus moves away) or escape
        QTest::addColumn<QTime>("expected");

        const QTime none = kInitial;
        struct Row {
            const char *locale;
            const char *typed;
            const char *commit;
            QTime expected;
        };
        const Row rows[] = {
            // en_US: long format "h:mm:ss AP", short "h:mm AP".
            {"en_US", "11:45:10 PM", "enter", QTime(23, 45, 10)},
            {"en_US", "6:30:00 AM", "enter", QTime(6, 30, 0)},
            {"en_US", "11:45:10 pm", "leave", QTime(23, 45, 10)},
            {"en_US", "11:45:10PM", "tab", QTime(23, 45, 10)},
            {"en_US", "6:30am", "enter", QTime(6, 30, 0)},
            {"en_US", "6:30 AM", "enter", QTime(6, 30, 0)},
            {"en_US", "12:00:00 AM", "enter", QTime(0, 0, 0)},
            {"en_US", "12:30 pm", "leave", QTime(12, 30, 0)},
            {"en_US", "18:05", "enter", QTime(18, 5, 0)},
            {"en_US", "0:00:09", "enter", QTime(0, 0, 9)},
            {"en_US", "7:15:30 AM", "enter", QTime(7, 15, 30)},
            {"en_US", "abc", "enter", none},
            {"en_US", "25:00", "enter", none},
            {"en_US", "11:61 PM", "leave", none},
            {"en_US", "7:30 XM", "tab", none},
            {"en_US", "", "enter", none},
            {"en_US", "9:00 PM", "escape", none},
            // de_DE: long "HH:mm:ss", short "HH:mm".
            {"de_DE", "06:30:00", "enter", QTime(6, 30, 0)},
            {"de_DE", "6:30", "leave", QTime(6, 30, 0)},
            {"de_DE", "23:45:10", "tab", QTime(23, 45, 10)},
            {"de_DE", "11:45 PM", "enter", QTime(23, 45, 0)},
            {"de_DE", "ab:cd", "enter", none},
            // ja_JP: long "H時mm分ss秒", short "H:mm".
            {"ja_JP", "23時45分10秒", "enter", QTime(23, 45, 10)},
            {"ja_JP", "6:30", "enter", QTime(6, 30, 0)},
            {"ja_JP", "6:30:15", "leave", QTime(6, 30, 15)},
            {"ja_JP", "11:45:10 PM", "tab", QTime(23, 45, 10)},
            {"ja_JP", "午後", "enter", none},
            // fr_FR: long "HH:mm:ss", short "HH:mm".
            {"fr_FR", "23:45:10", "enter", QTime(23, 45, 10)},
            {"fr_FR", "06:30", "leave", QTime(6, 30, 0)},
            {"fr_FR", "6:30:00", "tab", QTime(6, 30, 0)},
            {"fr_FR", "11:45 pm", "enter", QTime(23, 45, 0)},
            {"fr_FR", "--:--", "enter", none},
        };
        for (const Row &r : rows)
            QTest::addRow("%s \"%s\" %s", r.locale, r.typed, r.commit)
                << QString::fromLatin1(r.locale) << QString::fromUtf8(r.typed) << QString::fromLatin1(r.commit)
                << r.expected;
    }
    void wholeTime()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, commit);
        QFETCH(QTime, expected);
        const QLocale loc(locale);
        BoxWindow w(loc, kInitial);
        QVERIFY(w.ready());
        QSignalSpy changes(w.box, &QTimeEdit::timeChanged);

        w.tabIn();
        QCOMPARE(QApplication::focusWidget(), w.box);
        w.key(Qt::Key_A, Qt::ControlModifier);
        if (typed.isEmpty())
            w.key(Qt::Key_Backspace);
        else
            w.type(typed);
        // Nothing reaches the value while the time is being typed.
        QCOMPARE(w.box->time(), kInitial);
        QCOMPARE(changes.count(), 0);

        if (commit == u"enter")
            w.key(Qt::Key_Return);
        else if (commit == u"tab")
            w.key(Qt::Key_Tab);
        else if (commit == u"escape")
            w.key(Qt::Key_Escape);
        else
            w.after->setFocus(Qt::MouseFocusReason);

        QCOMPARE(w.box->time(), expected);
        QCOMPARE(w.box->text(), formatLongTime(expected, loc));
        // One change, straight to the new time, or none at all.
        if (expected == kInitial) {
            QCOMPARE(changes.count(), 0);
        } else {
            QCOMPARE(changes.count(), 1);
            QCOMPARE(changes.at(0).at(0).toTime(), expected);
        }
        if (commit == u"tab")
            QCOMPARE(QApplication::focusWidget(), w.after);
        if (commit == u"enter" || commit == u"escape")
            QCOMPARE(QApplication::focusWidget(), w.box);
        // The same box takes a second typed time after Enter selected it all.
        if (commit == u"enter" && expected != kInitial) {
            w.key(Qt::Key_A, Qt::ControlModifier);
            w.type(QStringLiteral("5:04:03"));
            w.key(Qt::Key_Return);
            QCOMPARE(w.box->time(), QTime(5, 4, 3));
        }
    }

    // Field by field: digits fill the selected field, the box moves on by
    // itself after a completed field, and a Tab right after that move goes
    // to the next field, not past it. Each completed field counts at once;
    // leaving the box completes the rest.
    void fieldByField_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QTime>("expected");
        // Where the keys leave the user: "box" (in the box, which shows its
        // time), "half" (in the box, a field half typed) or "left" (Tab left
        // the box).
        QTest::addColumn<QString>("where");

        QTest::newRow("en_US 2 Tab 02 Tab 00") << "en_US"
                                               << "2\t02\t00" << QTime(2, 2, 0) << "box";
        QTest::newRow("de_DE 2 Tab 02 Tab 00") << "de_DE"
                                               << "2\t02\t00" << QTime(2, 2, 0) << "box";
        QTest::newRow("ja_JP 2 Tab 02 Tab 00") << "ja_JP"
                                               << "2\t02\t00" << QTime(2, 2, 0) << "box";
        QTest::newRow("fr_FR 2 Tab 02 Tab 00") << "fr_FR"
                                               << "2\t02\t00" << QTime(2, 2, 0) << "box";
        QTest::newRow("en_US fields and p, no Tab") << "en_US"
                                                    << "114510p" << QTime(23, 45, 10) << "box";
        QTest::newRow("en_US day half as pm") << "en_US"
                                              << "114510pm" << QTime(23, 45, 10) << "box";
        QTest::newRow("en_US day half as A") << "en_US"
                                             << "9\t\t\tA" << QTime(9, 15, 30) << "box";
        QTest::newRow("de_DE fields, no Tab") << "de_DE"
                                              << "234510" << QTime(23, 45, 10) << "box";
        QTest::newRow("de_DE 1 Tab moves on") << "de_DE"
                                              << "1\t05" << QTime(1, 5, 30) << "box";
        QTest::newRow("de_DE 1 Tab 5, completed by leaving") << "de_DE"
                                                             << "1\t5" << QTime(1, 5, 30) << "half";
        QTest::newRow("de_DE Tab Tab 09") << "de_DE"
                                          << "\t\t09" << QTime(7, 15, 9) << "box";
        QTest::newRow("fr_FR last field, then Tab leaves") << "fr_FR"
                                                           << "06\t45\t10\t" << QTime(6, 45, 10) << "left";
        QTest::newRow("en_US Tab after PM leaves") << "en_US"
                                                   << "8\t20\t05\tp\t" << QTime(20, 20, 5) << "left";
    }
    void fieldByField()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(QTime, expected);
        QFETCH(QString, where);
        BoxWindow w{QLocale(locale), kInitial};
        QVERIFY(w.ready());
        QSignalSpy changes(w.box, &QTimeEdit::timeChanged);

        w.tabIn();
        w.type(keys);
        QCOMPARE(QApplication::focusWidget() == w.box, where != u"left");
        QVERIFY(w.after->text().isEmpty());
        if (where == u"box")
            QCOMPARE(w.box->text(), formatLongTime(w.box->time(), QLocale(locale)));
        w.after->setFocus(Qt::MouseFocusReason);
        QCOMPARE(w.box->time(), expected);
        QCOMPARE(changes.last().at(0).toTime(), expected);
        QCOMPARE(w.box->text(), formatLongTime(expected, QLocale(locale)));
    }

    // The arrows still step the selected field; a typed time not yet
    // committed is committed first, then stepped.
    void arrowsAfterTyping()
    {
        BoxWindow w{QLocale(QStringLiteral("en_US")), kInitial};
        QVERIFY(w.ready());
        w.tabIn();
        w.key(Qt::Key_Up);
        QCOMPARE(w.box->time(), QTime(8, 15, 30));
        w.key(Qt::Key_A, Qt::ControlModifier);
        w.type(QStringLiteral("9:00 PM"));
        w.key(Qt::Key_Up);
        QCOMPARE(w.box->time(), QTime(22, 0, 0));
        QCOMPARE(w.box->text(), formatLongTime(w.box->time(), QLocale(QStringLiteral("en_US"))));
    }

    // In the window, a typed time reaches the day's schedule when it is
    // committed, and not before.
    void typedTimeReachesTheSchedule()
    {
        useEnglishLocale();
        WindowRig rig;
        MainWindow &form = rig.build();
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *box = control<TimeBox>(form, "secondAlarmTimeBox", 0);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : QStringLiteral("11:45:10 pm"))
            QTest::keyClick(form.windowHandle(), c.toLatin1());
        QCOMPARE(rig.model.week[0].secondAlarmTime, QTime(7, 15, 0));
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        QCOMPARE(rig.model.week[0].secondAlarmTime, QTime(23, 45, 10));
        QCOMPARE(box->text(), QStringLiteral("11:45:10 PM"));
    }
};

QTEST_MAIN(TestTimeBoxTyping)
#include "test_time_box_typing.moc"
