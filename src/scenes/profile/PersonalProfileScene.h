#pragma once

#include "core/session/GlobalEvents.h"
#include "network/data/account/ProfileRecords.h"
#include "platform/engine/nodes/Label.h"
#include "ui/chrome/SubScene.h"
#include "ui/grid/Grid.h"

namespace tolvy {

/// The player's own profile: avatar, money, wins and losses, and the figures of each game.
class PersonalProfileScene : public SubScene, public GlobalEvents {
public:
    PersonalProfileScene();

    void onGoldChanged(int64_t gold) override { showMoney(gold_, gold); }
    void onCoinChanged(int coin) override { showMoney(coins_, coin); }

protected:
    void initFooter(Node* /*content*/) override {}
    void onInit() override;

private:
    void showProfile(ProfileData* profile);
    static Node* initAvatar(ProfileData* profile);
    Node* initPlayerInfo(ProfileData* profile);
    static Node* initAppList(ProfileData* profile);
    void showMoney(Label* label, int64_t amount);

    // Null until the profile has arrived.
    Retained<Label> gold_;
    Retained<Label> coins_;
    Retained<Grid> info_;
};

} // namespace tolvy
