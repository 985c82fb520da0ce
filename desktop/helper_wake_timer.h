// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/wake_timer.h"

#include <QProcess>
#include <QStringList>

#include <deque>

namespace morrowtone {

// The wake timer held by the helper morrowtone-wake (see its source for the
// protocol). The helper is started once, without a shell, at the first turn
// of the event loop after construction (at start-up, once the window is
// shown): `program` with `arguments` (none, for the helper itself). A wake
// time asked for before then is sent as it starts. It answers each
// command; "cannot" means it may not wake the computer (it lacks the
// capability), and so does a helper that is missing, fails or ends. Writes
// and answers go through the event loop; nothing waits for the helper,
// except the destructor, which closes the helper's input and gives it a
// moment to end.
class HelperWakeTimer final : public WakeTimer {
    Q_OBJECT
public:
    explicit HelperWakeTimer(const QString &program, const QStringList &arguments = {}, QObject *parent = nullptr);
    ~HelperWakeTimer() override;

    void wakeAt(std::optional<std::int64_t> epochSecond) override;
    void forgetWakeTime() override { sentKnown_ = false; }
    WakeSupport support() const override { return support_; }

private:
    void startHelper();
    void readAnswers();
    void answer(const QByteArray &line);
    void helperGone();
    void setSupport(WakeSupport support);

    QProcess helper_;
    bool running_ = true;
    bool started_ = false;
    WakeSupport support_ = WakeSupport::Unknown;
    // The wake time asked for before the helper started.
    std::optional<std::optional<std::int64_t>> beforeStart_;
    // What the helper was last told, if anything yet.
    bool sentKnown_ = false;
    std::optional<std::int64_t> sent_;
    // Commands sent and not answered yet, oldest first.
    std::deque<QByteArray> awaiting_;
};

} // namespace morrowtone
