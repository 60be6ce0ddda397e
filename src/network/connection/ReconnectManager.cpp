/*
 * Detects a dead link by unanswered pings or a disconnect event, then retries until the session is
 * back or the attempts run out. `startReconnect` resets the connection and starts the retry timer,
 * whose ticks run `reconnect`: that resumes the session, signs in again once resuming was refused,
 * or gives up through `gotoLogin`. Success leads to `resume`, which stops the timers and compares
 * the place that the server gives the player with the scene showing. The timers lie on the scene,
 * so `switchScene` must follow a change of scene to set the needed ones again.
 */
#include "network/connection/ReconnectManager.h"

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/text/R.h"
#include "core/util/GameTime.h"
#include "core/util/Log.h"
#include "ids/Text.h"
#include "network/commands/PasswordChange.h"
#include "network/commands/SessionCommands.h"
#include "network/connection/MoneyRequests.h"
#include "network/connection/NetworkHandlerDefault.h"
#include "network/connection/NetworkManager.h"
#include "network/connection/SceneTimer.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/Wallet.h"
#include "network/entities/ServerEntities.h"
#include "network/wire/BKEvent.h"
#include "network/wire/Events.h"

namespace tolvy {
namespace {

constexpr SceneTimer kPingTimer(Key::Ping);
constexpr SceneTimer kWatchdogTimer(Key::PingWatchdog);
constexpr SceneTimer kRetryTimer(Key::ReconnectRetry);
constexpr SceneTimer kBadgeTimer(Key::ReconnectBadgeDelay);
constexpr SceneTimer kAlertTimer(Key::ReconnectAlertDelay);

const AppSettings& settings()
{
    return *AppSettings::getInstance();
}

NetworkScreen& screen()
{
    return NetworkScreen::get();
}

PlayerLocation& location()
{
    return *Global::getInstance()->getLocation();
}

const LoginData* loginRecord()
{
    return Global::getInstance()->getPlayerInfo()->getData();
}

/// The settings give a time in seconds or, from 500 up, in milliseconds.
float convertTime(float time)
{
    // For example 3000 becomes 3 seconds and 500 becomes half a second, while 5 stays 5 seconds.
    constexpr float kLeastMilliseconds = 500;
    return time >= kLeastMilliseconds ? time / 1000 : time;
}

float pingSeconds()
{
    return convertTime(settings().getFloat(Setting::PingInterval));
}

} // namespace

ReconnectManager::ReconnectManager()
{
    // Both callbacks capture `this`, which holds because the single instance is never deleted.
    NetworkManager::getInstance()->onDisconnected([this] { startReconnect(); });
    ServerAPI::global(Event::Ping, [this](BufferReader*) { whenPing(); });
}

ReconnectManager* ReconnectManager::getInstance()
{
    static auto* instance = new ReconnectManager;
    return instance;
}

void ReconnectManager::switchScene()
{
    // `reset` leaves `attempts_` alone, so a reconnection that goes on in the new scene does not
    // get its full number of attempts back.
    reset();
    resetScene();
    unscheduleAll();
    // The login screen ends the session, and the reconnection that was resuming it: a retry from it would cut the next
    // sign-in's link.
    if (isAtLoginScene())
        isRetrying_ = loggingInAgain_ = false;
    // The timers lay on the scene that has gone, but the session that they were resuming outlives it.
    if (isRetrying_)
        scheduleRetry();
    else if (isAtTable())
        schedulePing();
}

void ReconnectManager::scheduleRetry()
{
    isRetrying_ = true;
    kRetryTimer.repeat(convertTime(settings().getFloat(Setting::ReconnectInterval)), [this] { reconnect(); });
}

void ReconnectManager::reset()
{
    speedUpCount_ = 0;
    reconnecting_ = false;
    alertClosedAt_ = 0;
}

void ReconnectManager::resetScene()
{
    alertOpen_ = false;
    screen().forgetWidgets();
}

void ReconnectManager::schedulePing()
{
    kPingTimer.repeat(pingSeconds(), [this] { ping(); });
}

void ReconnectManager::unschedulePing()
{
    kPingTimer.cancel();
}

void ReconnectManager::unscheduleStartReconnect()
{
    kWatchdogTimer.cancel();
}

void ReconnectManager::unscheduleAll()
{
    for (const SceneTimer& timer : {kPingTimer, kWatchdogTimer, kRetryTimer, kBadgeTimer, kAlertTimer})
        timer.cancel();
}

void ReconnectManager::ping()
{
    PingCommand::send();
    // The reply has one ping interval to come: `whenPing` cancels this timer, and otherwise it
    // starts a reconnection.
    kWatchdogTimer.repeat(pingSeconds(), [this] { startReconnect(); });
}

void ReconnectManager::whenPing()
{
    if (!reconnecting_)
        unscheduleStartReconnect();
}

void ReconnectManager::startReconnect()
{
    // A disconnect event and the watchdog can both report the same loss; the second must not set
    // `attempts_` back to 0.
    if (reconnecting_)
        return;
    MoneyRequests::linkLost();
    attempts_ = 0;
    reconnecting_ = true;
    loggingInAgain_ = false;
    unscheduleAll();
    if (isAtLoginScene())
        return;

    // This clears `reconnecting_` again: from here on the retry timer carries the reconnection.
    NetworkManager::getInstance()->reset();
    scheduleRetry();
    // The first attempt goes at once, and the timer brings the later ones.
    reconnect();
}

void ReconnectManager::reconnect()
{
    debug("ReconnectManager::reconnect %d", attempts_);
    // Must come before the increment below, since it counts the attempts already made.
    scheduleNotices();
    // With a limit of 5, calls one to five each make an attempt and the sixth goes to the login
    // scene. Without a login record there is nothing to resume or sign in with.
    if (++attempts_ > settings().getInt(Setting::ReconnectAttempts) || !loginRecord())
        gotoLogin();
    else if (loggingInAgain_)
        reLogin();
    else
        sendRetry();
}

// Plans the badge and the alert half an interval ahead; `resume` cancels both timers, so an
// attempt that succeeds sooner shows neither. With a badge attempt of 1, the badge is due on the
// second call (`attempts_` is 1) and the alert from the fourth (`attempts_` is 3), unless it is
// open or was closed too recently.
void ReconnectManager::scheduleNotices()
{
    const float interval = settings().getFloat(Setting::ReconnectInterval);
    const float delay = convertTime(interval / 2);
    const int badgeAttempt = settings().getInt(Setting::ReconnectBadgeAttempt);
    if (attempts_ == badgeAttempt)
        kBadgeTimer.once(delay, [this] { setWifiReconnect(); });
    if (attempts_ - 1 > badgeAttempt && !alertOpen_ && GameTime::getTime() - alertClosedAt_ > interval)
        kAlertTimer.once(delay, [this] { reconnectAlert(); });
}

void ReconnectManager::sendRetry()
{
    const auto accepted = [this] { resume(Session::Kept); };
    const auto refused = [this] { reLogin(); };
    // Only this reply says where the player is now. The other two commands leave the stored room
    // and table as they were.
    if (settings().getBool(Setting::ResumeMode))
        ResumeCommand::send([this](ResumeData* place) { resumeAt(place->roomId, place->tableId); }, refused);
    else if (isAtTable())
        ReconnectCommand::send(accepted, refused);
    else
        MakeNewConnectionCommand::send(accepted, refused);
}

void ReconnectManager::reLogin()
{
    const LoginData* record = loginRecord();
    if (!record) {
        gotoLogin();
        return;
    }
    // Stays set until `resume` or a new `startReconnect`, so later retries sign in directly
    // instead of trying to resume a session that was refused.
    loggingInAgain_ = true;
    logInAgain(record->loginName, record->loginPassword);
}

void ReconnectManager::logInAgain(const std::string& loginName, const std::string& password)
{
    const auto loggedIn = [this](LoginData* login) {
        Wallet::signInAgain(login);
        // The seat must be stored before `resume`, which reads it to choose the scene. A player
        // who is not in a game gets neither room nor table, whatever ids the reply holds.
        location().room = login->isInGame ? login->roomId : PlayerLocation::kNoRoom;
        location().table = login->isInGame ? login->tableId : PlayerLocation::kNoTable;
        resume(Session::LoggedInAgain);
    };
    // A change of password whose answer the link lost may have gone through.
    const auto refused = [this, loginName, password](LoginFailureData*) {
        if (const std::optional<std::string> other = PasswordChange::otherThan(password))
            logInAgain(loginName, *other);
        else
            gotoLogin();
    };
    LoginCommand::send(loginName, password, Global::getInstance()->getDeviceInfo()->clientInfo, loggedIn, refused, {});
}

void ReconnectManager::gotoLogin()
{
    debug("ReconnectManager::gotoLogin");
    reconnecting_ = false;
    isRetrying_ = false;
    screen().switchTo(Place::Login, R::text(Text::ConnectionLost));
}

void ReconnectManager::resumeAt(int8_t room, int32_t table)
{
    location().room = room;
    location().table = table;
    resume(Session::Kept);
}

void ReconnectManager::resume(Session session)
{
    reconnecting_ = false;
    loggingInAgain_ = false;
    isRetrying_ = false;
    // Has to precede `returnToPlace`, which may start the ping again; cancelling afterwards would
    // leave the table without it.
    unscheduleAll();
    screen().hideBadge();
    if (std::exchange(alertOpen_, false))
        screen().closeReconnectAlert();
    PasswordChange::sessionBack();
    returnToPlace(session);
    CheckUpdatesCommand::send(ServerEntities::getInstance()->getVersions());
    MoneyRequests::linkBack();
}

// The stored location says where the server has the player, and the scene may differ. A player
// with a seat is taken to it; one who still sees a table or room without having one goes to the
// lobby; anyone else stays, and waiting requests are sent again unless the friends area has to be
// entered anew.
void ReconnectManager::returnToPlace(Session session)
{
    if (isAtTable() || isAtRoom()) {
        const Place place = isAtTable() ? Place::Table : Place::Room;
        if (!isAtScene(place)) {
            // No ping is started on this path: `switchScene`, due after the change, does it for a
            // table.
            screen().switchTo(place, {});
            return;
        }
        if (place == Place::Table)
            schedulePing();
        screen().resumeReconnect();
    } else if (isAtTableScene() || isAtRoomScene()) {
        screen().switchTo(Place::MainLobby, R::text(Text::SeatLostWhileAway));
    } else if (session == Session::LoggedInAgain && isAtScene(Place::Friends)) {
        SwitchSceneCommand::send(SwitchSceneCommand::kFriendsArea);
    } else {
        ServerAPI::redoPendingEvents();
    }
}

void ReconnectManager::pause()
{
    pausedAt_ = GameTime::getTime();
    ServerAPI::appAway();
}

void ReconnectManager::unpause()
{
    ServerAPI::appBack();
    if (isAtScene(Place::None) || isAtLoginScene())
        return;
    // A link lost in the background goes straight to signing in, without a resume attempt first.
    if (NetworkHandlerDefault::isDisconnected()) {
        reLogin();
        return;
    }
    // The events already queued are the backlog. With 3 of them, `isSpeedingUp` holds until
    // `processEvent` has counted the third.
    speedUpCount_ = NetworkHandlerDefault::count();
    screen().resumePause();
}

void ReconnectManager::processEvent(BKEvent* event)
{
    if (!event)
        return;
    if (Events::isSync(event->getType()))
        syncIndex_ = static_cast<int16_t>(syncIndex_ + 1);
    if (isSpeedingUp())
        --speedUpCount_;
}

void ReconnectManager::resetSyncEvent(int index)
{
    debug("ReconnectManager::resetSyncEvent %d", index);
    syncIndex_ = static_cast<int16_t>(index);
}

void ReconnectManager::setWifiReconnect()
{
    // At a table the badge shows whatever the setting says.
    if (isAtTableScene() || !settings().getBool(Setting::HideBadgeOutsideTable))
        screen().showSearchingBadge();
}

void ReconnectManager::setWifiLevel(int level)
{
    screen().showLevelBadge(level);
}

void ReconnectManager::reconnectAlert()
{
    alertOpen_ = true;
    const auto closed = [this] {
        alertOpen_ = false;
        // `scheduleNotices` measures from this moment, so that a closed alert does not come back
        // at the next retry straight away.
        alertClosedAt_ = GameTime::getTime();
    };
    screen().openReconnectAlert([this] { gotoLogin(); }, closed);
}

bool ReconnectManager::isAtScene(Place place)
{
    return screen().place() == place;
}

bool ReconnectManager::isAtTable()
{
    // Both must be set, and 0 is a valid id: room 3 with table 0 is a seat at a table, while room
    // 3 with a negative table means the room alone, as `isAtRoom` has it.
    return location().room >= 0 && location().table >= 0;
}

bool ReconnectManager::isAtRoom()
{
    return location().room >= 0 && location().table < 0;
}

} // namespace tolvy
