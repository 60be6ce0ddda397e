#pragma once

#include "core/session/GlobalEvents.h"
#include "minigames/StandingBar.h"
#include "minigames/flipcoin/FlipCoinAnimationData.h"
#include "network/commands/MiniGameCommands.h"
#include "ui/components/BitmapLabel.h"
#include "ui/lists/GridViewBase.h"
#include "ui/scene/TScene.h"

namespace tolvy {

enum class FlipCoinGameState {
    /// Waiting for the server.
    Idle,
    Ready,
    /// The last call was right; the player may call again or claim.
    Won,
    Flipping,
    Result,
    End,
};

/// Double or stop: each right call of the coin doubles the prize, three times at most, and a wrong one loses the
/// stake. The server keeps the money, and pays a prize when it is next asked for the player's standing.
class FlipCoinScene : public TScene, public GlobalEvents {
public:
    FlipCoinScene() : TScene(SceneId::FlipCoin) {}

    FlipCoinGameState getGameState() const { return state_; }
    void updateGameState(FlipCoinGameState state);
    /// True calls heads.
    void startFlippingCoin(bool choice);
    void updatePlayerInfo();

    void onBack() override;
    void onGoldChanged(int64_t gold) override;

protected:
    void initBackground(Node*) override;
    void initContent(Node* content) override;

private:
    static constexpr int kMaxCalls = 3;

    // The game
    void whenPlayerInfo(FlipCoinPlayerInfo* reply);
    void getReady();
    void checkSelection();
    void selectStake(int index);
    void whenFlipped(FlipResult result, FlipCoinGameState calledFrom);
    void flipping_animation_Completed();
    void showResult();
    void skipResult();
    void result_animation_Completed();
    void endGame();
    void claimAndLeave();
    void showAddGoldSuggest();
    void whenGoldPressed();

    bool hasStakes() const { return !info_->betLevels.empty(); }
    int64_t stake() const { return hasStakes() ? info_->betLevels[selected_].stake : 0; }
    int64_t prizeAfter(int wins) const { return stake() << wins; }
    bool wasLastCallRight() const { return !history_.empty() && history_.front() == choice_; }

    // The screen
    void initCabinet(Node* inside);
    void initPlayerInfo(Node* panel, AvatarData* avatar, const std::string& name);
    void initGameLog(Node* panel);
    void initGameBet(Node* panel);
    void initClaimButtons(Node* panel);
    void initKaraokeLight(Node* stage);
    void initGameTable(Node* table);
    void initLadder(Node* table);
    void initCoin(Node* table);
    void initBottomInfo(Node* bar);
    void karaokeToTheShow();
    void showPrize(int64_t prize);
    void restCoin();
    /// Where the coin lies, brought back far enough that no landing leaves the stage.
    Vec2 tossPoint() const;
    PictureName ladderPicture(int step) const;

    FlipCoinGameState state_ = FlipCoinGameState::Ready;
    Retained<FlipCoinPlayerInfo> info_ = makePart<FlipCoinPlayerInfo>();
    int selected_ = 0;
    /// The answered calls of this run, a wrong one included.
    int wins_ = 0;
    bool choice_ = false;
    /// The sides that came up, newest first.
    std::vector<bool> history_;
    FlipCoinAnimationData::ClipData landing_;

    Retained<Node> table_;
    Retained<BitmapLabel> prizeLabel_;
    Retained<Sprite> heads_;
    Retained<Sprite> tails_;
    Retained<DBNode> coin_;
    Retained<DBNode> result_;
    Retained<ButtonBase> headsButton_;
    Retained<ButtonBase> tailsButton_;
    Retained<ButtonBase> claimButton_;
    Retained<GridViewBase> ladder_;
    Retained<GridViewBase> historyList_;
    Retained<GridViewBase> stakeList_;
    Retained<StandingBar> standing_;
    Retained<Sprite> leftLight_;
    Retained<Sprite> rightLight_;
};

} // namespace tolvy
