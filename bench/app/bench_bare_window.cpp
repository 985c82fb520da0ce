// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the program's start-up, memory and idle figures are held
// against: a bare Qt Widgets window, a QWidget with one label, of the
// program's window size, on the same Qt and the same platform.
//
//   bench_bare_window [--hidden]
//
// --hidden shows it minimised and then hides it, as the program does when
// it starts into the tray.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool hidden = argc > 1 && std::strcmp(argv[1], "--hidden") == 0;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(545, 267);
    auto *label = new QLabel(QStringLiteral("A bare Qt window"), &window);
    label->move(20, 20);
    if (hidden) {
        window.showMinimized();
        QTimer::singleShot(0, &window, &QWidget::hide);
    } else {
        window.show();
    }
    return app.exec();
}
