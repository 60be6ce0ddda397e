#pragma once

#include "network/entities/VipLevels.h"
#include "ui/grid/GridView.h"
#include "ui/richtext/RichText.h"

namespace tolvy {

/// The player's own VIP card, above the list of all the levels.
class VipInfoTab : public Node {
public:
    explicit VipInfoTab(Size size);

    void updateMyVipInfo(int level);
    void showChargedCoins(int coins);

    /// The card, the list and its rows follow the width, and the list stays scrolled as far.
    void setContentSize(Size size) override;

private:
    void addLevelList();
    void addLevelRows();
    Node* createVipInfoItem(const VipLevel& level) const;
    void showNextVipLevel();

    Node* createMyVipGrid(int level);
    Node* createBadgeBlock(int level);
    Node* createOffer(const VipLevel& level);
    void buyOffer(const VipLevel& level);

    Retained<Node> card_;
    Retained<Node> panel_;
    Retained<Node> panelTitle_;
    Retained<Node> shade_;
    Retained<Node> myVip_;
    Retained<Grid> badgeGrid_;
    Retained<RichText> chargedCoins_;
    Retained<GridView> levels_;
    std::vector<VipLevel> shownLevels_;
};

} // namespace tolvy
