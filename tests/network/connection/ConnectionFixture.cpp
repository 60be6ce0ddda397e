/*
 * Gives network tests a screen without widgets and a client aimed at a local peer. Each scene has
 * a scheduled pump that runs when the driver steps, so nothing is served unless a test steps it,
 * usually through await. A served event reaches onCustomEvent, which notes its frame and passes it
 * to ServerAPI. Changing the place resets ServerAPI and starts a new scene with its own pump.
 */
#include "network/connection/ConnectionFixture.h"

#include "JavaHost.h"
#include "network/connection/AsyncManager.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/ServerAPI.h"
#include "network/wire/ApiVersion.h"
#include "network/wire/BKEvent.h"

namespace tolvy {

using namespace std::chrono_literals;

void PlainScreen::switchTo(Place place, const std::string& text)
{
    // Going to the present place does nothing at all: no reset of ServerAPI, no new scene and no
    // toast.
    if (place == place_)
        return;
    ServerAPI::reset();
    if (scene_)
        scene_->unscheduleAll();
    place_ = place;
    toast = text;
    scene_ = make<Node>();
    scene_->schedule("pump", 0, [this] {
        if (!isPumping)
            return;
        AsyncManager::getInstance()->next();
        serveNextEvent();
    });
    Director::getInstance()->replaceScene(scene_);
    ReconnectManager::getInstance()->switchScene();
}

void PlainScreen::openReconnectAlert(std::function<void()> onGiveUp, std::function<void()> closed)
{
    giveUp = std::move(onGiveUp);
    alertClosed_ = std::move(closed);
}

void PlainScreen::forgetWidgets()
{
    showsBadge = false;
    alertClosed_ = nullptr;
}

void PlainScreen::onCustomEvent(BKEvent* event)
{
    served.push_back(event->getSource()->getFrame());
    ServerAPI::processEvent(event);
}

ConnectionFixture::ConnectionFixture(Peer::Mood mood) : peer(mood)
{
    settings->set(Setting::ServerHostOverride, "127.0.0.1");
    settings->set(Setting::ServerPort, peer.port());
    // A failed connect asks for the web settings, which must not leave this machine.
    for (const Setting source :
         {Setting::WebSettingsSource, Setting::WebSettingsMoreSources, Setting::WebSettingsLastUrl})
        settings->set(source, "http://127.0.0.1:1/");
    ApiVersion::set(1);
    NetworkScreen::install(&screen);
    enter(Place::MainLobby);
}

ConnectionFixture::~ConnectionFixture()
{
    // The manager is shared and outlives this fixture, so the connection and the pointer to
    // `screen` are given up before the members are destroyed.
    network->disconnect();
    NetworkScreen::install(nullptr);
}

void ConnectionFixture::startHost()
{
    std::string why;
    if (!JavaHost::start(why))
        throw std::runtime_error(why);
}

Bytes ConnectionFixture::frame(uint8_t code, const Bytes& payload)
{
    // The length counts the code and the two index bytes but not itself: an empty payload gives 3.
    const size_t length = 3 + payload.size();
    Bytes bytes{static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length), code, 0xFF, 0xFF};
    std::ranges::copy(payload, std::back_inserter(bytes));
    return bytes;
}

void ConnectionFixture::arrive(uint8_t code, const Bytes& payload)
{
    NetworkHandlerDefault::enqueue(BKEvent::fromFrame(frame(code, payload)));
}

void ConnectionFixture::await(const std::function<bool()>& condition)
{
    // The limit is in real time, while step(0) leaves the test's own clock where it is.
    for (const auto end = std::chrono::steady_clock::now() + 20s; !condition(); driver.step(0)) {
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(1ms);
    }
}

void ConnectionFixture::linger()
{
    await([end = std::chrono::steady_clock::now() + 200ms] { return std::chrono::steady_clock::now() > end; });
}

void ConnectionFixture::connect()
{
    startHost();
    network->connectSync("127.0.0.1", peer.port(), {}, {});
    await([&] { return peer.accept(); });
}

Bytes ConnectionFixture::awaitFrame()
{
    Bytes next;
    // Taking a frame removes it from the peer, so the condition itself keeps it. Empty means none
    // has come yet.
    await([&] { return !(next = peer.takeFrame()).empty(); });
    return next;
}

void ConnectionFixture::enter(Place place)
{
    screen.switchTo(place, {});
    driver.step(0);
}

} // namespace tolvy
