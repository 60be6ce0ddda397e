/*
 * Declares a dialog that is built empty and filled later: initContent and onInit prepare it,
 * onOpened asks for the bets of the player with playerId_, and whenListed shows the reply.
 */
#pragma once

#include "network/data/minigames/FootballBetRecords.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/dialog/DialogCommon.h"
#include "ui/grid/GridView.h"

namespace tolvy {

/// Lists one player's football bets.
class DialogPlayerCuoc : public DialogCommon {
public:
    explicit DialogPlayerCuoc(int32_t playerId);

protected:
    void initContent(Node* frame) override;
    void onInit() override;
    void onOpened() override;

private:
    void initSummary(Node* frame);
    void initCuocGrid(Node* head);
    void whenListed(PlayerCuocData* player);
    void showInfo();
    Node* createCuocItem(const CuocData* bet, int index) const;

    int32_t playerId_;
    // Null until the reply arrives, which is why showInfo checks it before touching the labels.
    Retained<PlayerCuocData> player_;
    Retained<AvatarFrame> avatar_;
    Retained<Label> nameLabel_;
    Retained<Label> countLabel_;
    Retained<Label> amountLabel_;
    Retained<GridView> list_;
    Retained<Label> emptyLabel_;
    Retained<Node> busySpot_;
};

} // namespace tolvy
