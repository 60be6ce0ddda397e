#pragma once

#include "network/data/account/NoticeRecords.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// Tells the player that an administrator has changed their money.
class DialogAdminChangeMoney : public DialogCommon {
public:
    explicit DialogAdminChangeMoney(AdminMoneyChangeData* change) : DialogCommon(change->title), change_(change) {}

private:
    void initContent(Node* panel) override;

    Retained<AdminMoneyChangeData> change_;
};

} // namespace tolvy
