#pragma once

#include "network/data/table/TableRecords.h"
#include "ui/avatars/TableIcons.h"
#include "ui/components/TextboxBase.h"
#include "ui/controls/RGTabView.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// Asks for a new table's bet, seats, password and mode. It checks and sends nothing, and stays open.
class DialogCreateTable : public DialogCommon {
public:
    DialogCreateTable(int8_t channel, std::function<void(CreateTableData*)> onCreate);

    /// The highest level, from 1, whose bet the player can cover three times.
    int getRecommendBetIndex() const;
    void setBetMoneyIndex(int level);

protected:
    void initContent(Node* panel) override;

private:
    void addBetRow(Node* panel);
    void addSeatsRow(Node* panel);
    void addModeRow(Node* panel);
    void confirm();

    std::vector<int64_t> bets_;
    std::function<void(CreateTableData*)> onCreate_;
    int64_t bet_ = 0;
    std::vector<Retained<MoneyIcon>> icons_;
    Retained<Sprite> fill_;
    Retained<RGTabView> seats_;
    Retained<RGTabView> mode_;
    Retained<TextboxBase> password_;
};

} // namespace tolvy
