#pragma once

#include "network/data/shop/VipRecords.h"
#include "ui/grid/Grid.h"
#include "ui/lists/GridViewBase.h"

namespace tolvy {

/// The player's conversations with the administrators, to open or to tick and delete.
class VipInbox : public Node {
public:
    /// `onButtons` hears whether the buttons for the ticked mails show, just below the inbox.
    VipInbox(Size size, std::function<void(bool)> onButtons);

    void load();
    void untickAll();

    /// The columns and the rows follow the width; the ticks and the list's place stay.
    void setContentSize(Size size) override;

private:
    void addColumnTitles();
    void addList();
    void addButtons();
    void createMailInfoItem(TableCell* cell, int index);
    void updateMailInfoItem(TableCell* cell, int index);
    void showMails(RecordList<VipMailData> mails);
    void showInboxButton(bool show);

    bool isTicked(const VipMailData* mail) const;
    void tick(int32_t mailId, bool ticked);
    void deleteTicked();
    void removeMail(const std::vector<int32_t>& ids);
    void openMail(int index);

    RecordList<VipMailData> mails_;
    /// In ticking order. The rows' boxes are drawn from these alone.
    std::vector<int32_t> tickedIds_;
    Retained<Grid> titles_;
    Retained<Node> titlesRule_;
    Retained<GridViewBase> list_;
    Retained<Node> listArea_;
    Retained<Node> emptyLabel_;
    Retained<Node> buttons_;
    Retained<Node> shade_;
    std::function<void(bool)> onButtons_;
};

} // namespace tolvy
