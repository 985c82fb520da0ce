// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/no_display_guard.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace morrowtone {

namespace {

// The file, function and category are copied into byte arrays because the context passed to the
// handler only points at them. A null pointer stays a null array, so the destructor can hand a
// null pointer back.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// Only one guard at a time: the handler has nowhere else to keep them.
QtMessageHandler previousHandler = nullptr;
QByteArray failureLine;
QList<HeldMessage> heldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // A fatal message ends the process here with the prepared line and status 1. _Exit skips
    // destructors and exit handlers, and the held messages are never printed.
    if (type == QtFatalMsg) {
        std::fwrite(failureLine.constData(), 1, static_cast<std::size_t>(failureLine.size()), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

NoDisplayGuard::NoDisplayGuard(const QString &line)
{
    // Both the prepared line and the held messages are replaced by each new guard, since they live
    // in shared file-level state.
    failureLine = line.toLocal8Bit();
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(holdMessage);
}

NoDisplayGuard::~NoDisplayGuard()
{
    // The old handler goes back first, so the replayed messages are not held a second time.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        const QMessageLogContext context(held.file.isNull() ? nullptr : held.file.constData(), held.line,
                                         held.function.isNull() ? nullptr : held.function.constData(),
                                         held.category.isNull() ? nullptr : held.category.constData());
        // A null previous handler means Qt's default was in place, which qt_message_output
        // reaches.
        if (previousHandler)
            previousHandler(held.type, context, held.text);
        else
            qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

} // namespace morrowtone
