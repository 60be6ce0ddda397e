#pragma once

#include "core/settings/AppSettings.h"
#include "network/connection/NetworkHandlerDefault.h"
#include "network/connection/NetworkManager.h"
#include "network/connection/NetworkScreen.h"
#include "network/connection/Peer.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace tolvy {

/// A screen made of plain nodes that pump the network as scenes do. It notes down what is asked of it.
class PlainScreen : public NetworkScreen, public NetworkHandlerDefault {
public:
    Node* activeScene() const override { return scene_; }
    Place place() const override { return place_; }
    void switchTo(Place place, const std::string& toast) override;
    void resumeReconnect() override
    {
        asked.emplace_back("resumeReconnect");
        if (onResume)
            onResume();
    }
    void resumePause() override { asked.emplace_back("resumePause"); }
    void showSearchingBadge() override { showsBadge = true; }
    void showLevelBadge(int) override { showsBadge = true; }
    void hideBadge() override { showsBadge = false; }
    void openReconnectAlert(std::function<void()> giveUp, std::function<void()> closed) override;
    void closeReconnectAlert() override { std::exchange(alertClosed_, {})(); }
    void forgetWidgets() override;
    void onCustomEvent(BKEvent* event) override;

    bool showsAlert() const { return alertClosed_ != nullptr; }

    bool isPumping = true;
    bool showsBadge = false;
    std::string toast;
    std::function<void()> giveUp;
    std::vector<std::string> asked;
    /// What the scene asks for as it resumes after a reconnection.
    std::function<void()> onResume;
    /// Every frame served so far.
    std::vector<Bytes> served;

private:
    Retained<Node> scene_;
    Place place_ = Place::None;
    std::function<void()> alertClosed_;
};

/// The client's connection in the main lobby, on the test's clock, with its settings aimed at `peer`.
class ConnectionFixture : public testing::Test {
protected:
    using Place = NetworkScreen::Place;

    /// Without its host, the client believes that there is no network.
    static void startHost();
    /// An indexed frame.
    static Bytes frame(uint8_t code, const Bytes& payload = {});
    /// Puts a frame in the queue as the input thread would.
    static void arrive(uint8_t code, const Bytes& payload = {});

    explicit ConnectionFixture(Peer::Mood mood = Peer::Mood::Accepts);
    ~ConnectionFixture() override;

    /// Runs frames while the clock stands still, so that a slow machine cannot make anything time out.
    void await(const std::function<bool()>& condition);
    /// Gives the threads time for whatever they should not do.
    void linger();
    void connect();
    Bytes awaitFrame();
    void enter(Place place);

    Driver driver;
    PlainScreen screen;
    Peer peer;
    AppSettings* settings = AppSettings::getInstance();
    NetworkManager* network = NetworkManager::getInstance();
};

} // namespace tolvy
