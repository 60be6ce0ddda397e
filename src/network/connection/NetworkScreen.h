#pragma once

#include <functional>
#include <string>

namespace tolvy {

class Node;

/// What the connection needs of the screen, which lies above it. The UI implements it and installs it once.
class NetworkScreen {
public:
    /// The scenes as far as the connection tells them apart. `Friends` covers the friends, chat and nearby scenes.
    enum class Place { None, Login, MainLobby, Room, Table, Friends, Other };

    virtual ~NetworkScreen() = default;

    /// The screen stays its caller's. Until one is installed, `get` gives one with no scene.
    static void install(NetworkScreen* screen);
    static NetworkScreen& get();

    /// The node that carries the connection's timers, or null.
    virtual Node* activeScene() const = 0;
    virtual Place place() const = 0;
    /// Goes to the login scene, the main lobby, the room or the table; a toast that is not empty is shown there.
    virtual void switchTo(Place place, const std::string& toast) = 0;
    virtual void resumeReconnect() = 0;
    virtual void resumePause() = 0;

    /// The connection badge, built when a scene first needs it: searching, or standing at a signal level.
    virtual void showSearchingBadge() = 0;
    virtual void showLevelBadge(int level) = 0;
    virtual void hideBadge() = 0;

    /// Unlocks the screen and opens the alert that lets the player give up. `closed` is due however it closes.
    virtual void openReconnectAlert(std::function<void()> giveUp, std::function<void()> closed) = 0;
    virtual void closeReconnectAlert() = 0;

    /// Forgets the badge and the alert, which belong to a scene that has been left.
    virtual void forgetWidgets() = 0;
};

} // namespace tolvy
