#pragma once

#include "core/session/GlobalEvents.h"
#include "dialogs/DialogPanel.h"
#include "network/data/shop/VipRecords.h"
#include "ui/grid/GridView.h"
#include "ui/richtext/RichText.h"

namespace tolvy {

/// Congratulates the player on a new VIP level.
class DialogIncreaseVipLevel : public DialogPanel {
public:
    DialogIncreaseVipLevel(int level, int addedCoins) : level_(level), addedCoins_(addedCoins)
    {
        // It follows a purchase, whose own answer is read first.
        waitsItsTurn = true;
    }

private:
    Node* createContent() override;
    /// Once it has waited its turn, the purchase's own answer has counted the coins into the total.
    void onOpened() override;
    std::string describe() const;

    int level_;
    int addedCoins_;
    Retained<RichText> message_;
};

/// Lists the VIP members, with the player's own row pinned above them.
class DialogVipRanking : public DialogPanel, public GlobalEvents {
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
