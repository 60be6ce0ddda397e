#pragma once

#include "network/connection/NetworkScreen.h"
#include "ui/Words.h"
#include "ui/grid/Grid.h"

namespace tolvy {

class Label;
class TDialog;
class WifiIcon;

/// The screen as the connection sees it: the active scene, the connection badge and the reconnect alert.
class ConnectionScreen : public NetworkScreen {
public:
    Node* activeScene() const override;
    Place place() const override;
    void switchTo(Place place, const std::string& toast) override;
    void resumeReconnect() override;
    void resumePause() override;

    void showSearchingBadge() override;
    void showLevelBadge(int level) override;
    void hideBadge() override;
    void openReconnectAlert(std::function<void()> giveUp, std::function<void()> closed) override;
    void closeReconnectAlert() override;
    void forgetWidgets() override;

private:
    void initWifiStatus();
    void showBadge(const Words& text);

    Retained<Grid> badge_;
    Weak<WifiIcon> icon_;
    Weak<Label> label_;
    Weak<TDialog> alert_;
};

} // namespace tolvy
