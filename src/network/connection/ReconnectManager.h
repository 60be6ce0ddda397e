#pragma once

#include "network/connection/NetworkScreen.h"

#include <cstdint>
#include <string>

namespace tolvy {

class BKEvent;

/// Keeps the player's seat across a broken connection: pings while at a table, retries when the connection is lost and
/// puts the player back where they were. It also counts the events that the table needs to catch up. Main thread only.
class ReconnectManager {
public:
    using Place = NetworkScreen::Place;

    static ReconnectManager* getInstance();

    /// Due after every change of scene, and when the player leaves the table.
    void switchScene();
    void reset();
    void resetScene();

    void schedulePing();
    void unschedulePing();
    /// Stops waiting for the reply to the last ping.
    void unscheduleStartReconnect();
    void unscheduleAll();

    void startReconnect();
    void reLogin();
    void gotoLogin();
    bool isReconnecting() const { return reconnecting_; }

    /// The application goes to the background, and comes back.
    void pause();
    void unpause();
    /// Whether events that piled up in the background are still to be served.
    bool isSpeedingUp() const { return speedUpCount_ > 0; }

    /// Counts an event that the scene has handled.
    void processEvent(BKEvent* event);
    int16_t getSyncIndex() const { return syncIndex_; }
    void resetSyncEvent(int index);

    void setWifiReconnect();
    void setWifiLevel(int level);

    /// Which scene is showing.
    static bool isAtScene(Place place);
    static bool isAtLoginScene() { return isAtScene(Place::Login); }
    static bool isAtTableScene() { return isAtScene(Place::Table); }
    static bool isAtRoomScene() { return isAtScene(Place::Room); }
    static bool isOutsideScene() { return !isAtTableScene() && !isAtRoomScene() && !isAtLoginScene(); }

    /// Where the server has the player, whichever scene is showing.
    static bool isAtTable();
    static bool isAtRoom();
    static bool isOutside() { return !isAtLoginScene() && !isAtTable() && !isAtRoom(); }

private:
    enum class Session { Kept, LoggedInAgain };

    ReconnectManager();

    /// Retries the reconnection at each interval, until the session is back or the player is at the login scene.
    void scheduleRetry();
    void ping();
    void whenPing();
    void reconnect();
    void scheduleNotices();
    void sendRetry();
    void logInAgain(const std::string& loginName, const std::string& password);
    void resume(Session session);
    void resumeAt(int8_t room, int32_t table);
    void returnToPlace(Session session);
    void reconnectAlert();

    bool loggingInAgain_ = false;
    int attempts_ = 0;
    bool reconnecting_ = false;
    /// Whether the retry timer carries a reconnection, which a change of scene goes on with.
    bool isRetrying_ = false;
    double pausedAt_ = 0;
    int16_t syncIndex_ = 0;
    bool alertOpen_ = false;
    double alertClosedAt_ = 0;
    int speedUpCount_ = 0;
};

} // namespace tolvy
