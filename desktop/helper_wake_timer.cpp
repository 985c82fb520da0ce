// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/helper_wake_timer.h"

#include <QDebug>
#include <QTimer>

#include <utility>

namespace morrowtone {

namespace {

// Longer lines are no answer of the helper's.
constexpr qint64 kMaxAnswer = 64;

} // namespace

HelperWakeTimer::HelperWakeTimer(const QString &program, const QStringList &arguments, QObject *parent)
    : WakeTimer(parent)
{
    helper_.setProgram(program);
    helper_.setArguments(arguments);
    helper_.setProcessChannelMode(QProcess::SeparateChannels);
    // Only standard output is read for answers; the helper's error output is thrown away.
    helper_.setStandardErrorFile(QProcess::nullDevice());
    // It reads none of it; an empty environment keeps it from inheriting any.
    helper_.setProcessEnvironment(QProcessEnvironment());
    connect(&helper_, &QProcess::readyReadStandardOutput, this, &HelperWakeTimer::readAnswers);
    connect(&helper_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError) { helperGone(); });
    // A failed start and an exit both end in helperGone(), which acts only once because it clears
    // running_.
    connect(&helper_, &QProcess::finished, this, [this] { helperGone(); });
    // With no program, nothing is ever started. Support is set to CannotWake directly, so
    // supportChanged() is not emitted, and wakeAt() returns early from then on.
    if (program.isEmpty()) {
        running_ = false;
        support_ = WakeSupport::CannotWake;
        return;
    }
    // Not a fork on the way to the window's first picture.
    QTimer::singleShot(0, this, &HelperWakeTimer::startHelper);
}

void HelperWakeTimer::startHelper()
{
    if (started_ || !running_)
        return;
    started_ = true;
    helper_.start(QIODevice::ReadWrite);
    // The outer optional tells "nothing asked" apart from "asked to disarm" (an inner nullopt). It
    // is cleared before wakeAt() runs, and wakeAt() now sends because started_ is set.
    if (const auto asked = std::exchange(beforeStart_, std::nullopt))
        wakeAt(*asked);
}

HelperWakeTimer::~HelperWakeTimer()
{
    disconnect(&helper_, nullptr, this, nullptr);
    if (helper_.state() == QProcess::NotRunning)
        return;
    // End of input ends the helper; the wake time goes with it.
    helper_.closeWriteChannel();
    if (!helper_.waitForFinished(1000)) {
        helper_.kill();
        helper_.waitForFinished(1000);
    }
}

void HelperWakeTimer::wakeAt(std::optional<std::int64_t> epochSecond)
{
    // A repeat of the last value sent is skipped; for example, two calls with 5000 send one "arm
    // 5000". forgetWakeTime() clears sentKnown_, so the next call is sent again.
    if (!running_ || (sentKnown_ && sent_ == epochSecond))
        return;
    if (!started_) {
        beforeStart_ = epochSecond;
        return;
    }
    const QByteArray command = epochSecond ? "arm " + QByteArray::number(*epochSecond) : QByteArray("disarm");
    helper_.write(command + '\n');
    // Answers come back in order, so each answer is paired with the oldest command still waiting.
    awaiting_.push_back(command);
    sentKnown_ = true;
    sent_ = epochSecond;
}

void HelperWakeTimer::readAnswers()
{
    while (helper_.canReadLine()) {
        QByteArray line = helper_.readLine();
        // canReadLine() guarantees a full line, so the last byte is the newline.
        line.chop(1);
        if (line.size() <= kMaxAnswer) // longer ones are none of the helper's
            answer(line);
    }
}

void HelperWakeTimer::answer(const QByteArray &line)
{
    // "fired" answers no command, so nothing is popped from the queue. With sent_ cleared but
    // sentKnown_ still true, a later disarm is skipped while any new time is sent.
    if (line.startsWith("fired ")) {
        sent_.reset();
        emit fired();
        return;
    }
    const QByteArray command = awaiting_.empty() ? QByteArray() : awaiting_.front();
    if (!awaiting_.empty())
        awaiting_.pop_front();
    if (line == "ok")
        setSupport(WakeSupport::Wakes);
    else if (line.startsWith("cannot "))
        setSupport(WakeSupport::CannotWake);
    else
        qWarning("morrowtone-wake refused \"%s\": %s", command.constData(), line.constData());
}

void HelperWakeTimer::helperGone()
{
    if (!running_)
        return;
    running_ = false;
    // Pending commands will never be answered; running_ false also blocks later wakeAt() calls.
    awaiting_.clear();
    qWarning("morrowtone-wake: %s", qPrintable(helper_.errorString()));
    setSupport(WakeSupport::CannotWake);
}

void HelperWakeTimer::setSupport(WakeSupport support)
{
    // supportChanged() fires only on a real change, not on every "ok".
    if (support == support_)
        return;
    support_ = support;
    emit supportChanged();
}

} // namespace morrowtone
