#pragma once

#include "network/data/shop/VipRecords.h"
#include "ui/chrome/SubScene.h"
#include "ui/components/Tabs.h"
#include "ui/components/TextboxBase.h"
#include "ui/grid/GridView.h"

namespace tolvy {

/// One conversation with the administrators, which the player can answer, and rate once.
class MailScene : public SubScene {
public:
    MailScene();

    void switchBack() override;

private:
    void initContent(Node* content) override;
    void initFooter(Node*) override {}
    void onInit() override;

    void addTitle();
    void addMessageList(Node* content);
    void addReplyBar(Node* content);
    void addRatingPanel(Node* content);
    Node* initRateTab();
    Node* initRowItem(const VipMailItemData* message) const;

    void onGetMail(VipMailContentData* thread);
    void addMessages(const RecordList<VipMailItemData>& messages);
    /// Makes the rows again for the list's width.
    void rewrapMessages();
    void clearReply();
    void onReply();
    void sendReply(const std::string& text);
    /// The reply's answer was lost: sends it again only if the thread does not hold it.
    void checkReply(const std::string& text, size_t before);
    static bool holdsReply(const RecordList<VipMailItemData>& thread, const std::string& text, size_t before);
    void showThread(const RecordList<VipMailItemData>& messages);
    void rateAdmin(int rating);

    Retained<GridView> messages_;
    RecordList<VipMailItemData> shown_;
    Retained<TextboxBase> replyBox_;
    Retained<Node> clearButton_;
    Retained<Tabs> ratingTabs_;
    int32_t mailId_ = 0;
    int8_t rating_ = Tabs::kNone; ///< As the server sent it: -1 until the answer is rated.
};

} // namespace tolvy
