#pragma once

#include "ui/components/RadioBase.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// Lets a table's owner pick another of the channel's bets. It sends nothing.
class DialogChangeTableMoney : public DialogCommon {
public:
    DialogChangeTableMoney(int64_t currentBet, std::function<void(int64_t)> onChosen);

protected:
    void initContent(Node* panel) override;

private:
    void addOptions(Node* frame);
    Node* createBetOption(int64_t bet, float width);
    void confirm();

    std::vector<int64_t> bets_;
    std::function<void(int64_t)> onChosen_;
    Retained<RadioGroupBase> options_;
};

} // namespace tolvy
