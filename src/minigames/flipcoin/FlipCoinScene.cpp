/*
 * Runs the coin game as a state machine: updateGameState stores the state, sets which buttons work
 * and starts what belongs to that state, and server replies and finished clips lead to the next
 * one. A call goes from Ready or Won through Idle, Flipping and Result, then to Won or End. The
 * scene adds no prize to the gold itself; after a run it asks for the player's standing, and the
 * reply brings gold, stakes and Ready again.
 */
#include "minigames/flipcoin/FlipCoinScene.h"

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "ids/Rig.h"
#include "minigames/Pieces.h"
#include "network/connection/Wallet.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

using enum FlipCoinGameState;

// With a limit of 100, rank 100 is shown as it is and 101 as beyond 100; a negative rank means the
// player has none.
std::string rankText(int rank)
{
    if (rank < 0)
        return R::text(Text::Unranked);
    const int limit = AppSettings::getInstance()->getInt(Setting::MaxShownRank);
    return Formats::format(Text::Rank, rank > limit ? Formats::format(Text::RankBeyond, limit) : Formats::number(rank));
}

/// Asking is what makes the server pay a waiting prize, so the reply has the player's new gold.
void askForStanding(int8_t version, const Reply<FlipCoinPlayerInfo>& received)
{
    FlipcoinGetPlayerInfoCommand::send(version, [received](FlipCoinPlayerInfo* reply) {
        Wallet::setGold(reply->golds);
        // The wallet's, which the reply's is not when the money has moved since it was asked.
        reply->golds = Global::getInstance()->getPlayerInfo()->getGold();
        received(reply);
    });
}

} // namespace

void FlipCoinScene::updateGameState(FlipCoinGameState state)
{
    state_ = state;
    const bool canCall = (state == Ready || state == Won) && hasStakes();
    headsButton_->setEnabled(canCall);
    tailsButton_->setEnabled(canCall);
    claimButton_->setEnabled(state == Won);

    switch (state) {
    case Idle: break;
    case Ready: return getReady();
    // In Won the panel shows what the next right call would make of the stake, not what a claim
    // brings: after one win at 1,000 it shows 4,000, while claiming presents 2,000.
    case Won: return showPrize(prizeAfter(wins_ + 1));
    case Flipping: break;
    case Result: return showResult();
    case End: return endGame();
    }
}

void FlipCoinScene::updatePlayerInfo()
{
    Loadings::lockNode(table_);
    askForStanding(info_->gameState, guarded(this, [this](FlipCoinPlayerInfo* reply) { whenPlayerInfo(reply); }));
}

void FlipCoinScene::whenPlayerInfo(FlipCoinPlayerInfo* reply)
{
    // The server may leave out stakes that the client has already.
    if (reply->gameState == info_->gameState && hasStakes())
        reply->betLevels = info_->betLevels;
    info_ = reply;
    // The new list may be shorter: a selection of 4 among three stakes becomes 2. For an empty
    // list the inner minimum is -1, and the outer maximum turns that into 0.
    selected_ = std::max(0, std::min(selected_, static_cast<int>(info_->betLevels.size()) - 1));
    Loadings::unlockNode(table_);
    updateGameState(Ready);
}

void FlipCoinScene::getReady()
{
    // The wins and the selection are settled before anything is redrawn, because the ladder, the
    // stakes and the prize are all drawn from them.
    wins_ = 0;
    checkSelection();
    historyList_->refresh();
    ladder_->refresh();
    stakeList_->refresh();
    if (hasStakes())
        stakeList_->getTableView()->scrollTo(selected_);
    showPrize(prizeAfter(1));
    standing_->showGold(info_->golds);
    standing_->showStanding({info_->totalAmount}, rankText(info_->rank));
    restCoin();
}

// A stake the player can still pay stays selected. Otherwise the search starts over at the first
// level and ends at the last one at the latest; if that too is above the gold, the player is
// offered more.
void FlipCoinScene::checkSelection()
{
    if (!hasStakes() || stake() <= info_->golds)
        return;
    selected_ = 0;
    while (stake() >= info_->golds && selected_ + 1 < std::ssize(info_->betLevels))
        ++selected_;
    if (stake() > info_->golds)
        showAddGoldSuggest();
}

void FlipCoinScene::selectStake(int index)
{
    if (state_ != Ready || index == selected_)
        return;
    SoundMap::play(Sound::Click);
    if (info_->golds < info_->betLevels[index].stake)
        return showAddGoldSuggest();
    selected_ = index;
    // Entering Ready again runs getReady, which redraws the stakes and the prize for the new
    // selection.
    updateGameState(Ready);
}

void FlipCoinScene::startFlippingCoin(bool choice)
{
    if ((state_ != Ready && state_ != Won) || !hasStakes())
        return;
    choice_ = choice;
    // Idle is about to overwrite state_, and a refused call has to go back to the state it came
    // from. Idle also disables both buttons, so a second call cannot go out before the answer.
    const FlipCoinGameState calledFrom = state_;
    updateGameState(Idle);
    FlipcoinPlayCommand::send(choice, wins_ + 1, info_->betLevels[selected_].levelId,
                              guarded(this, [this, calledFrom](FlipResult result) { whenFlipped(result, calledFrom); }),
                              // Where the run stands is the server's to say, once the link is back.
                              guarded(this, [this] { updatePlayerInfo(); }));
}

void FlipCoinScene::whenFlipped(FlipResult result, FlipCoinGameState calledFrom)
{
    // Neither right nor wrong means that no coin was tossed, so history_ and wins_ stay as they
    // are. Going back to Ready runs checkSelection, which makes its own suggestion, so one is
    // added here for Won alone.
    if (result != FlipResult::Right && result != FlipResult::Wrong) {
        updateGameState(calledFrom);
        if (calledFrom == Won)
            showAddGoldSuggest();
        return;
    }
    updateGameState(Flipping);
    // The reply tells whether the call was right, not which side came up. Heads called and wrong
    // gives true == false, so tails; tails called and wrong gives false == false, so heads.
    history_.insert(history_.begin(), choice_ == (result == FlipResult::Right));
    ++wins_;

    heads_->setVisible(false);
    tails_->setVisible(false);
    coin_->setPosition(tossPoint());
    coin_->setVisible(true);
    landing_ = FlipCoinAnimationData::random();
    coin_->play(landing_.name);
}

void FlipCoinScene::flipping_animation_Completed()
{
    coin_->setVisible(false);
    // The clip moves the coin within its node, which itself stays at the toss point. The offset
    // stored with the clip makes up the difference: a coin tossed from x 400 with an offset of 150
    // lies at 550.
    heads_->setPosition(coin_->getPosition() + landing_.offset);
    tails_->setPosition(heads_->getPosition());
    (history_.front() ? heads_ : tails_)->setVisible(true);
    updateGameState(Result);
}

void FlipCoinScene::showResult()
{
    // history_ and wins_ changed when the reply came, but the lists are redrawn now, since doing
    // it earlier would give the result away in mid-flight.
    historyList_->refresh();
    ladder_->refresh();
    result_->setVisible(true);
    result_->play(wasLastCallRight() ? FlipCoinAnimationData::winClip() : FlipCoinAnimationData::loseClip());
    SoundMap::play(wasLastCallRight() ? Sound::CoinFlipWin : Sound::CoinFlipLose);
}

void FlipCoinScene::skipResult()
{
    // The clip may have run out between the start of the touch and its end.
    if (history_.empty() || !result_->isVisible())
        return;
    result_->stop(wasLastCallRight() ? FlipCoinAnimationData::winClip() : FlipCoinAnimationData::loseClip());
    result_animation_Completed();
}

void FlipCoinScene::result_animation_Completed()
{
    // The slot may still hold the prize label from endGame, which would otherwise show up in the
    // next win or lose clip.
    if (Node* slot = result_->getNodeBySlotName(R::text(Rig::PrizeSlot)))
        slot->removeAllChildren();
    result_->setVisible(false);
    // endGame leaves 0 once it presents a prize, while even a wrong first call counts as 1. A
    // third right call goes straight to End, as there is nothing left to call.
    if (wins_ == 0)
        updatePlayerInfo();
    else
        updateGameState(wins_ < kMaxCalls && wasLastCallRight() ? Won : End);
}

void FlipCoinScene::endGame()
{
    if (!wasLastCallRight())
        return updatePlayerInfo();
    result_->setVisible(true);
    SoundMap::play(Sound::CoinFlipEnd);
    result_->play(FlipCoinAnimationData::resultClip().name);
    if (Node* slot = result_->getNodeBySlotName(R::text(Rig::PrizeSlot)))
        pieces::put(slot, named("prizeWon", Labels::gold(Formats::number(prizeAfter(wins_)))));
    // Cleared after the label has used it; the 0 tells result_animation_Completed that the run is
    // over.
    wins_ = 0;
}

void FlipCoinScene::onBack()
{
    // In Idle, Flipping, Result and End, Back does nothing unless a dialog is open or the screen
    // is locked.
    if (state_ == Ready || getDialogManager()->getActiveDialog() || Loadings::isLockingScreen())
        TScene::onBack();
    else if (state_ == Won)
        DialogNotice::confirm(Text::FlipCoinLeaveQuestion, guarded(this, [this] { claimAndLeave(); }));
}

void FlipCoinScene::claimAndLeave()
{
    Loadings::lockScreen();
    // askForStanding has put the new gold into the wallet by the time this runs, so the reply
    // itself is not needed here.
    askForStanding(info_->gameState, guarded(this, [this](FlipCoinPlayerInfo*) {
                       // A Back that came as the claim went out has left already.
                       if (SceneManager::getInstance()->getActiveScene() != this)
                           return;
                       Loadings::unlockScreen();
                       switchBack();
                   }));
}

void FlipCoinScene::onGoldChanged(int64_t gold)
{
    // The balances that follow each call have the stake taken already.
    info_->golds = gold;
    standing_->showGold(gold);
}

void FlipCoinScene::whenGoldPressed()
{
    if (state_ == Ready)
        switchScene(SceneId::Shop);
    else
        DialogNotice::alert(Text::FlipCoinFinishFirst);
}

void FlipCoinScene::showAddGoldSuggest()
{
    DialogNotice::changeGold(Text::FlipCoinNotEnoughGold);
}

} // namespace tolvy
