#pragma once

#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// A dialog that is locked until the server has sent its list, and then shows the list or says that it is empty.
class DialogWaitingList : public DialogCommon {
protected:
    using DialogCommon::DialogCommon;

    void onInit() override;
    void initContent(Node* panel) override;
    /// Puts the still empty list into its frame.
    virtual void initList(Node* frame) = 0;
    void showList(bool hasEntries);

private:
    Retained<Node> frame_;
    Retained<Label> emptyLabel_;
};

} // namespace tolvy
