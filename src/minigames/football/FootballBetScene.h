#pragma once

#include "core/session/GlobalEvents.h"
#include "minigames/StandingBar.h"
#include "network/data/minigames/FootballBetRecords.h"
#include "ui/controls/RGTabView.h"
#include "ui/grid/GridView.h"
#include "ui/scene/TScene.h"

namespace tolvy {

/// Football betting, in four lists: the open matches, the player's bets, everyone's latest bets, and the winnings.
class FootballBetScene : public TScene, public GlobalEvents {
public:
    FootballBetScene() : TScene(SceneId::FootballBet) {}

    /// Leaving a scene drops its requests. This keeps the gold right when a bet or a claim is accepted after that.
    static std::string getRankText(int rank);
    /// A width of 0 or less is what its pictures need.
    static ButtonBase* createFooterButton(const Words& text, const PictureName& icon, float width);

    /// Adds to the two totals; only a rank above 0 replaces the one shown.
    void updateBetInfo(int64_t firstDelta, int64_t secondDelta, int rank);
    void onGoldChanged(int64_t gold) override { standing_->showGold(gold); }
    /// Does nothing: a row claims through its own button.
    void onClaimWinCuoc(WinCuocData*, Grid*) {}

protected:
    void initBackground(Node*) override;
    void initContent(Node* content) override;
    void onInit() override;

    virtual void initHeader();
    virtual void initMain();
    virtual void initFooter();
    virtual void createMatchTab(Node* strip);
    virtual void createOwnerCuocTab(Node* strip);
    virtual void createSysCuocTab(Node* strip);
    virtual void createWinCuocTab(Node* strip);

private:
    enum Tab { Matches, OwnBets, LatestBets, Winnings, TabCount };

    /// Returns the tab's caption.
    Label* createTab(Tab tab, Node* strip, const std::string& name, Text caption,
                     const std::vector<std::pair<Text, float>>& columns);
    void whenSummary(FootballBetInfoData* summary);
    void loadTab(int tab);
    template <class Entry>
    void showList(Tab tab, const RecordList<Entry>& entries, Node* (FootballBetScene::*createItem)(Entry*));
    void showUnclaimed(int count);
    void openBet(KeoKind kind, FootballMatchData* match);
    /// `markRow` shows in the row that its winnings have been claimed.
    void claim(int32_t cuocId, Callback markRow);
    /// Pays the win and says so, wherever the player is.
    static void settleClaim(const ClaimWinCuocData* paid);
    void whenClaimed(const ClaimWinCuocData* paid);

    Node* createMatchItem(FootballMatchData* match);
    Node* createOwnerCuocItem(CuocData* bet);
    Node* createSysCuocItem(CuocData* bet);
    Node* createWinCuocItem(WinCuocData* win);
    Node* createBetButton(KeoKind kind, FootballMatchData* match);

    Retained<FootballBetInfoData> summary_ = makePart<FootballBetInfoData>();
    int unclaimed_ = 0;

    Retained<Node> header_;
    Retained<Node> tabStrip_;
    Retained<RGTabView> tabs_;
    Retained<Node> listArea_;
    std::array<Retained<GridView>, TabCount> lists_;
    Retained<Label> emptyLabel_;
    Retained<Node> badge_;
    Retained<Label> badgeLabel_;
    Retained<StandingBar> standing_;
};

} // namespace tolvy
