/*
 * Holds the one screen pointer that the connection reaches the UI through, and hands out a
 * do-nothing screen while that pointer is null, so callers of `get` need no null check.
 */
#include "network/connection/NetworkScreen.h"

namespace tolvy {
namespace {

/// Stands in until the interface installs the real screen, and does nothing.
class NoScreen : public NetworkScreen {
    Node* activeScene() const override { return nullptr; }
    Place place() const override { return Place::None; }
    void switchTo(Place, const std::string&) override {}
    void resumeReconnect() override {}
    void resumePause() override {}
    void showSearchingBadge() override {}
    void showLevelBadge(int) override {}
    void hideBadge() override {}
    void openReconnectAlert(std::function<void()>, std::function<void()>) override {}
    void closeReconnectAlert() override {}
    void forgetWidgets() override {}
};

NetworkScreen* installed = nullptr;

} // namespace

void NetworkScreen::install(NetworkScreen* screen)
{
    installed = screen;
}

NetworkScreen& NetworkScreen::get()
{
    // Built on first use and never deleted, so the reference stays valid however late it is used.
    static NetworkScreen* none = new NoScreen;
    return installed ? *installed : *none;
}

} // namespace tolvy
