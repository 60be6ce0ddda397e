#pragma once

#include "game/logic/Hand.h"
#include "network/data/table/GameRecords.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

class Grid;
class TableData;

/// Lists the players of a finished game from best to worst, with what each won or lost and the cards left in each hand.
class DialogGameResult : public DialogCommon {
public:
    /// Sorts the result's players.
    DialogGameResult(TableData* table, FinishGameData* result);

    /// Null beyond the fourth place.
    static Node* getRankIcon(int index);
    /// The cards that cost a penalty come first; the others are faded.
    static Node* createCards(const CardList& cards, bool first);
    /// Names the groups that cost a penalty; empty when there is nothing to name.
    static std::string getThoiText(const HandList& groups);

protected:
    void initContent(Node* panel) override;
    void onOpened() override;
    bool onClosing(bool dismissed) override;

private:
    void addPlayer(Grid* list, const FinishGamePlayerData* player, int index);

    Retained<TableData> table_;
    Retained<FinishGameData> result_;
};

} // namespace tolvy
