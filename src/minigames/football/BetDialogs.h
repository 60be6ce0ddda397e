#pragma once

#include "network/data/minigames/FootballMatchData.h"
#include "ui/components/TextboxBase.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// What the two dialogs that place a bet share: the match in the header, the stake with its winnings, and the request.
class DialogBet : public DialogCommon {
public:
    using OnPlaced = std::function<void(int64_t amount)>;

    DialogBet(KeoData* keo, OnPlaced onPlaced) : DialogCommon(""), keo_(keo), onPlaced_(std::move(onPlaced)) {}

protected:
    void addMatchHead(Node* frame);
    /// Both add a caption at `top` with a field under it, and return the field.
    Node* addStakeField(Node* panel, float top, float gap);
    Node* addWinningsField(Node* panel, float top, float gap);
    void addConfirmButton(Node* frame, float rise, Callback onClick);
    /// Sends the bet, or says in a toast what is wrong with the amount.
    void place(const std::string& amountText, int score1, int score2);

    Retained<KeoData> keo_;
    Retained<TextboxBase> stakeBox_;

private:
    void showWinnings(const std::string& amountText);

    OnPlaced onPlaced_;
    Retained<Label> winningsLabel_;
};

/// Places a bet on a team with its handicap, or over or under the goal line.
class DialogPlaceCuoc : public DialogBet {
public:
    using DialogBet::DialogBet;

    void onProcessCuoc(const std::string& amountText) { place(amountText, -1, -1); }

protected:
    void initContent(Node* frame) override;

private:
    void addTerms(Node* frame);
};

/// Places a bet on the exact score.
class DialogInputTyso : public DialogBet {
public:
    using DialogBet::DialogBet;

    void onProcessCuoc(const std::string& score1Text, const std::string& score2Text, const std::string& amountText);

protected:
    void initContent(Node* frame) override;

private:
    Retained<TextboxBase> score1Box_;
    Retained<TextboxBase> score2Box_;
};

} // namespace tolvy
