// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/application_bus_service.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QVariantMap>

#include <unistd.h>

namespace morrowtone {

namespace {

const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

// RequestName's flag and answers.
constexpr uint kDoNotQueue = 4;
// With the do-not-queue flag the bus never puts this connection in line for the name; any answer
// other than these two means the name is held elsewhere.
constexpr uint kPrimaryOwner = 1;
constexpr uint kAlreadyOwner = 4;

QDBusMessage busCall(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, method);
    call.setArguments(arguments);
    return call;
}

// A value that fails the well-formedness check is passed on empty rather than as it came.
LaunchToken tokenFrom(const QVariantMap &platformData)
{
    LaunchToken token;
    token.startupId = platformData.value(QStringLiteral("desktop-startup-id")).toString().toUtf8();
    token.activationToken = platformData.value(QStringLiteral("activation-token")).toString().toUtf8();
    if (!isWellFormedLaunchToken(token.startupId))
        token.startupId.clear();
    if (!isWellFormedLaunchToken(token.activationToken))
        token.activationToken.clear();
    return token;
}

} // namespace

// The object on the bus. Each call is answered once its caller is known to
// run as this process's user; then the service reports the request.
class ApplicationBusObject final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    // Parented to the service, so it is destroyed along with the service.
    explicit ApplicationBusObject(ApplicationBusService &service) : QObject(&service), service_(service) {}

    // Refuses the calls still waiting for their check, and any later one.
    void refuseWaiting()
    {
        // Set first, so that take() refuses any call that arrives after this one.
        closed_ = true;
        for (auto at = waiting_.begin(); at != waiting_.end(); at = waiting_.erase(at)) {
            // Deleting the watcher also drops its connection, so its handler never answers the
            // call a second time; erase moves on to the next entry.
            delete at.key();
            at->bus.send(at->call.createErrorReply(QDBusError::Failed, QStringLiteral("The program is ending")));
        }
    }

public slots:
    void Activate(const QVariantMap &platformData) { take(LaunchAction::ShowWindow, platformData); }
    void Open(const QStringList &uris, const QVariantMap &platformData)
    {
        // The program opens no documents: it shows its window.
        Q_UNUSED(uris);
        take(LaunchAction::ShowWindow, platformData);
    }
    void ActivateAction(const QString &name, const QVariantList &parameter, const QVariantMap &platformData)
    {
        // The actions are plain triggers: a parameter is refused rather than ignored.
        if (!parameter.isEmpty()) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("The action %1 takes no parameter").arg(name));
            return;
        }
        if (name == u"stop-alarm")
            take(LaunchAction::StopAlarm, platformData);
        else if (name == u"snooze")
            take(LaunchAction::Snooze, platformData);
        else
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No action %1").arg(name));
    }

private:
    // Calls that are closed out or over the limit are answered at once; any other call is answered
    // only after GetConnectionUnixUser names the caller's user.
    void take(LaunchAction action, const QVariantMap &platformData)
    {
        if (closed_) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("The program is ending"));
            return;
        }
        if (waiting_.size() >= ApplicationBusService::kMaxPendingCalls) {
            sendErrorReply(QDBusError::LimitsExceeded, QStringLiteral("Too many calls at once"));
            return;
        }
        // Tells Qt not to reply when the slot returns; the reply or the error is sent later from
        // the check's handler.
        setDelayedReply(true);
        // message() and connection() are only valid while the slot runs, so both are copied here
        // for the later reply.
        const QDBusMessage call = message();
        const QDBusConnection bus = connection();
        const LaunchToken token = tokenFrom(platformData);
        auto *check = new QDBusPendingCallWatcher(
            bus.asyncCall(busCall(QStringLiteral("GetConnectionUnixUser"), {call.service()})), this);
        // Kept so that refuseWaiting() can still answer this call if the program ends first.
        waiting_.insert(check, {bus, call});
        connect(check, &QDBusPendingCallWatcher::finished, this,
                [this, bus, call, action, token](QDBusPendingCallWatcher *finished) {
                    waiting_.remove(finished);
                    // deleteLater rather than delete, since the watcher is still emitting this
                    // signal.
                    finished->deleteLater();
                    const QDBusPendingReply<uint> user = *finished;
                    // A failed check counts the same as another user: the call is refused.
                    if (user.isError() || user.value() != ::geteuid()) {
                        bus.send(call.createErrorReply(QDBusError::AccessDenied,
                                                       QStringLiteral("Only the program's own user may call it")));
                        return;
                    }
                    // The caller gets its reply before the service reports the request.
                    bus.send(call.createReply());
                    emit service_.requested(action, token);
                });
    }

    struct Waiting {
        QDBusConnection bus;
        QDBusMessage call;
    };

    ApplicationBusService &service_;
    QHash<QDBusPendingCallWatcher *, Waiting> waiting_;
    bool closed_ = false;
};

ApplicationBusService::ApplicationBusService(const QDBusConnection &bus, const QString &applicationId, QObject *parent)
    : LaunchRequests(parent), bus_(bus), applicationId_(applicationId)
{}

ApplicationBusService::~ApplicationBusService() { stopListening(); }

QString ApplicationBusService::objectPath(const QString &applicationId)
{
    // Hyphens become underscores because object path elements allow neither dots nor hyphens:
    // "org.my-app.Clock" gives "/org/my_app/Clock".
    QString path = QLatin1Char('/') + applicationId;
    path.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

bool ApplicationBusService::listen()
{
    // A second call changes nothing and reports success.
    if (listening_)
        return true;
    if (!bus_.isConnected())
        return false;
    object_ = new ApplicationBusObject(*this);
    // ExportAllSlots puts only Activate, Open and ActivateAction on the bus; refuseWaiting and
    // take are not slots.
    if (!bus_.registerObject(objectPath(applicationId_), object_, QDBusConnection::ExportAllSlots)) {
        // Registration failed, so the object is removed at once and a later listen() starts over.
        delete object_;
        object_ = nullptr;
        return false;
    }
    listening_ = true;
    // The object first, then the name: a call that comes as soon as the name
    // is ours finds the object there.
    auto *request = new QDBusPendingCallWatcher(
        bus_.asyncCall(busCall(QStringLiteral("RequestName"), {applicationId_, kDoNotQueue})), this);
    connect(request, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint> answer = *finished;
        if (answer.isError())
            emit nameRequestAnswered(false, answer.error().message());
        else if (answer.value() == kPrimaryOwner || answer.value() == kAlreadyOwner)
            emit nameRequestAnswered(true, QString());
        else
            emit nameRequestAnswered(false, QStringLiteral("another program owns it"));
    });
    // True means only that the object is on the bus; whether the name was won comes later through
    // nameRequestAnswered.
    return true;
}

void ApplicationBusService::stopListening()
{
    if (!listening_)
        return;
    // Cleared first, so that a repeated call, including the one from the destructor, does nothing.
    listening_ = false;
    // Calls still waiting are answered with an error before the object leaves the bus.
    object_->refuseWaiting();
    bus_.unregisterObject(objectPath(applicationId_));
    // Sent without waiting for the answer; the name would go with the
    // connection at the program's end in any case.
    bus_.send(busCall(QStringLiteral("ReleaseName"), {applicationId_}));
}

} // namespace morrowtone

#include "application_bus_service.moc"
