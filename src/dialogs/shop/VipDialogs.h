#pragma once

#include "core/session/GlobalEvents.h"
#include "network/data/shop/VipRecords.h"
#include "ui/Words.h"
#include "ui/dialog/TDialog.h"
#include "ui/grid/GridView.h"
#include "ui/layout/TSprite.h"

namespace tolvy {

/// A dialog on a panel of its own, with a title and a close button.
class DialogVipPanel : public TDialog {
protected:
    Node* createMask() override;
    Node* addPanel(Picture picture, Text title);
};

/// Congratulates the player on a new VIP level.
class DialogIncreaseVipLevel : public DialogVipPanel {
public:
    DialogIncreaseVipLevel(int level, int addedCoins, int chargedCoins)
        : level_(level), addedCoins_(addedCoins), chargedCoins_(chargedCoins)
    {}

private:
    Node* createContent() override;

    int level_;
    int addedCoins_;
    int chargedCoins_;
};

/// Lists the VIP members, with the player's own row pinned above them.
class DialogVipRanking : public DialogVipPanel, public GlobalEvents {
public:
    void onGoldChanged(int64_t gold) override;

private:
    Node* createContent() override;
    void onInit() override;
    void onOpened() override;
    void onVipRanking(VipMemberListData* ranking);
    Grid* initRowItem(VipMemberData* member, int rank);

    Retained<GridView> list_;
    Retained<Grid> ownRow_;
};

} // namespace tolvy
