#pragma once

#include "core/session/GlobalEvents.h"
#include "dialogs/ranking/RankingRow.h"
#include "ui/dialog/TDialog.h"
#include "ui/grid/GridView.h"

#include <map>

namespace tolvy {

/// The richest of all players, or of the player's friends, under the player's own row.
class DialogRanking : public TDialog, public GlobalEvents {
public:
    void onGoldChanged(int64_t gold) override;

protected:
    Node* createMask() override;
    Node* createContent() override;
    void onOpened() override;

private:
    enum class Tab { Friends, Everyone };

    void addList(Node* panel);
    void uploadFacebookFriends();
    void initTab(Tab tab);
    void showTabBar();
    void initData(RankingData* ranking);
    static RankingRow* initGridRowItem(const PlayerData* player, int rank);
    void invite();

    Tab tab_ = Tab::Everyone;
    /// The server is asked once for each tab.
    std::map<Tab, Retained<RankingData>> rankings_;
    Retained<Node> tabBar_;
    Retained<Node> ownPlace_;
    /// Null until the tab's ranking has arrived.
    Retained<RankingRow> ownRow_;
    Retained<GridView> list_;
};

} // namespace tolvy
