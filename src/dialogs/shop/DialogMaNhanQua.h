#pragma once

#include "network/data/ErrorRecords.h"
#include "network/data/shop/ShopRecords.h"
#include "ui/components/TextboxBase.h"
#include "ui/dialog/DialogCommon.h"
#include "ui/lists/GridViewBase.h"

namespace tolvy {

/// Checks and redeems a gift code, which the player types or picks from the server's offers.
class DialogMaNhanQua : public DialogCommon {
public:
    DialogMaNhanQua();

private:
    void initContent(Node* frame) override;
    void onInit() override;

    void createInputGiftTab();
    void createListGiftTab();
    void createTableItem(TableCell* cell, int index);
    void updateMaNhanQuaList(const RecordList<MaNhanQuaData>& offers);

    void onGetGiftInfo();
    void onClaimGift();
    void showInfo(const Words& text);
    void showMaNhanQuaInfo(MaNhanQuaData* gift);
    void showMaNhanQuaError(MaNhanQuaInvalidData* refusal);
    static void showMaNhanQuaResult(const MaNhanQuaData* gift);

    RecordList<MaNhanQuaData> offers_;
    Retained<Node> panel_;
    Retained<TextboxBase> codeBox_;
    /// What is known of the code: its reward, or why it has none.
    Retained<Node> info_;
    Retained<GridViewBase> list_;
    Retained<Label> listTitle_;
    Retained<Label> emptyLabel_;
};

} // namespace tolvy
