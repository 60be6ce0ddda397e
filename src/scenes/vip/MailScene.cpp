/*
 * Shows one mail thread with the administrators and lets the player answer and rate it. The
 * scene's parameters give the mail id and title; onInit asks for the thread and onGetMail turns
 * the answer into rows. shown_ holds the same messages as the grid, in the same order, so that the
 * rows can be made again for a new width. A reply locks the screen until its fate is known: if the
 * answer is lost, the thread is fetched again before anything is sent twice.
 */
#include "scenes/vip/MailScene.h"

#include "core/content/SoundMap.h"
#include "core/session/Global.h"
#include "core/util/Convention.h"
#include "core/util/Formats.h"
#include "core/util/Utf8.h"
#include "dialogs/shop/ShopWidgets.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "network/commands/VipCommands.h"
#include "scenes/vip/VIPScene.h"
#include "scenes/vip/VipMailForm.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kMargin = 20;
constexpr float kGap = 10;
constexpr float kIconGap = 30;
constexpr float kTitleFontSize = 52;
constexpr float kFontSize = 44;
constexpr float kSmallFontSize = 40;

constexpr float kListHeight = 695;
constexpr float kRowHeight = 216;
constexpr Vec2 kRowIconCorner{25, 18};
constexpr Vec2 kRowTextCorner{105, 88};
// The text starts at 105, so 200 leaves 95 free on its right: in a list 1920 wide the row is 1880
// and the text wraps at 1680.
constexpr float kRowTextMargins = 200;
constexpr Color kPlayerColor{206, 159, 242};
constexpr Color kAdminColor{148, 153, 253};
constexpr Color kTimeColor{142, 126, 160};

constexpr float kReplyBarHeight = 136;
constexpr float kReplyBarGap = 5;
constexpr float kSendInset = 4;

constexpr Color kPromptColor = Color::hex(0x5BD6A0);
constexpr float kRatingTabWidth = 280;
constexpr float kRatingCaptionShift = 25;
constexpr float kRatingIconInset = 35;
constexpr int kSelectionTag = 1;

struct Rating {
    Text tab;
    Text name;
    Picture icon;
};

// The position in this table is the rating itself: the tab's index, the number compared with
// rating_ and the one sent to the server. Reordering the entries would change what the ratings
// that come back mean.
constexpr Rating kRatings[] = {
    {Text::RatingGoodTab, Text::RatingGood, Picture::MailRatingGood},
    {Text::RatingFairTab, Text::RatingFair, Picture::MailRatingFair},
    {Text::RatingPoorTab, Text::RatingPoor, Picture::MailRatingPoor},
};

Node* ratingHeader(int rating, const std::string& caption)
{
    NineSlice* selection = TSprite::scaleSprite(Picture::MenuTab);
    TUI::width(selection, kRatingTabWidth);
    Node* header = named("rating" + std::to_string(rating), Node::create());
    header->setContentSize(TUI::size(selection));
    place(header, selection, Align::TopLeft)->setTag(kSelectionTag);
    place(header, Labels::text(caption, kSmallFontSize), Align::MiddleCenter, {kRatingCaptionShift, 0});
    place(header, TSprite::sprite(kRatings[rating].icon), Align::MiddleLeft, {kRatingIconInset, 0});
    place(header, TSprite::sprite(Picture::MenuSeparator), Align::MiddleRight);
    // A header brings the separator on its right, so the first one alone adds the left edge: three
    // tabs make four lines, none doubled.
    if (rating == 0)
        place(header, TSprite::sprite(Picture::MenuSeparator), Align::MiddleLeft);
    return header;
}

Tabs::HeaderHook showSelection(bool shown)
{
    return [shown](int, Node* header) { header->getChildByTag(kSelectionTag)->setVisible(shown); };
}

// switchBack uses this state as it is; rateAdmin adds Key::MailRated to it, which makes the VIP
// scene thank the player.
SceneState* inboxState()
{
    SceneState* inbox = SceneState::create(SceneId::Vip);
    inbox->getParams()->set(Key::StartTab, VIPScene::kInboxTab);
    return inbox;
}

} // namespace

MailScene::MailScene() : SubScene(SceneId::VipMail, "", true, Picture::MailHeader) {}

void MailScene::switchBack()
{
    switchScene(inboxState());
}

void MailScene::initContent(Node* content)
{
    // The base comes first, since the title and the list are placed by header_. The reply bar then
    // hangs below messages_, so the list has to exist before it.
    SubScene::initContent(content);
    addTitle();
    addMessageList(content);
    addReplyBar(content);
    addRatingPanel(content);
}

void MailScene::addTitle()
{
    Node* icon = place(header_, TSprite::sprite(Picture::MailIcon), Align::MiddleLeft,
                       {TUI::rightMost(header_->getBackButton()->getNode()) + kIconGap, 0});
    const float left = TUI::rightMost(icon) + kGap;
    Label* title = Labels::text("", kTitleFontSize);
    header_->addChild(title);
    // The label is made empty and gets its text here, because its room ends at the home button.
    // With the icon ending at 200 and the button starting at 1700, left is 210 and the title may
    // take 1700 - 10 - 210 = 1480.
    TUI::keepPlaced(title, [this, title, left] {
        Convention::setText(title, getState()->getParams()->getString(Key::MailTitle),
                            TUI::left(header_->getHomeButton()->getNode()) - kGap - left, 1);
        TUI::alignMiddleLeft(title, {left, 0});
    });
}

void MailScene::addMessageList(Node* content)
{
    messages_ = named("messages", GridView::create());
    messages_->setVScroll();
    messages_->setAlignment(Align::TopCenter);
    messages_->getGrid()->getFormat()->setCellSpacing({0, kGap})->setGridPadding({0, kGap, 0, kGap});
    content->addChild(messages_);
    TUI::keepPlaced(messages_, [this, content] {
        // Compared before the new size is set, as afterwards the two widths are equal. A change
        // that leaves the width alone keeps the rows.
        const bool rewraps = TUI::width(content) != TUI::width(messages_);
        messages_->setContentSize({TUI::width(content), kListHeight});
        TUI::alignTopCenter(messages_, {0, TUI::height(header_)});
        if (rewraps)
            rewrapMessages();
    });
}

void MailScene::addReplyBar(Node* content)
{
    NineSlice* bar = TSprite::scaleSprite(Picture::MailReplyBar);
    content->addChild(bar);
    TUI::keepPlaced(bar, [this, bar, content] {
        bar->setContentSize({TUI::width(content) - 2 * kMargin, kReplyBarHeight});
        TUI::alignTopCenter(bar, {0, TUI::bottomMost(messages_) + kReplyBarGap});
    });

    Node* send = named("sendReply", Buttons::simple(Picture::MailSendButton, [this] { onReply(); }))->getNode();
    addAndKeepPlaced(bar, send, Align::TopRight, {-kSendInset, kSendInset});
    clearButton_ = named("clearReply", Buttons::simple(Picture::MailClearButton, [this] { clearReply(); }))->getNode();
    addAndKeepPlaced(bar, clearButton_.get(), Align::MiddleRight, {-kSendInset - TUI::width(send) - kGap, 0});
    TUI::hide(clearButton_);

    // The margin covers the clear button even while it is hidden, so the text's room stays the
    // same when the first letter brings it up.
    const float buttons = TUI::width(send) + TUI::width(clearButton_) + 2 * kGap;
    replyBox_ = Textboxes::create(bar, {kGap, kReplyBarGap, buttons, kReplyBarGap}, Text::ReplyPlaceholder);
    replyBox_->setFontSize(kFontSize);
    named("reply", replyBox_->getEditBox())->setMaxLength(kMaxMailLength);
    replyBox_->onChange([this](const std::string& text) { clearButton_->setVisible(!text.empty()); });
}

void MailScene::addRatingPanel(Node* content)
{
    Sprite* panel = TSprite::sprite(Picture::MailRatingPanel);
    content->addChild(panel);
    Node* tabs = initRateTab();
    panel->addChild(tabs);
    Label* prompt = ShopWidgets::wrapped(Text::RatePrompt, kFontSize, 0);
    prompt->setColor(kPromptColor);
    panel->addChild(prompt);
    TUI::keepPlaced(panel, [panel, content, tabs, prompt] {
        TUI::width(panel, TUI::width(content));
        TUI::alignBottomCenter(panel);
        // The tabs are placed before the prompt is measured, because it wraps in what they leave.
        // If they start at 1000, the prompt is 970 wide and runs from 20 to 990.
        TUI::alignMiddleRight(tabs);
        prompt->setDimensions({TUI::left(tabs) - kMargin - kGap, 0});
        TUI::alignMiddleLeft(prompt, {kMargin, 0});
    });
}

Node* MailScene::initRateTab()
{
    ratingTabs_ = Tabs::create();
    ratingTabs_->onCreateTab(ratingHeader);
    ratingTabs_->onSelectTab(showSelection(true));
    ratingTabs_->onHighlightTab(showSelection(true));
    ratingTabs_->onDeselectTab(showSelection(false));
    ratingTabs_->onTabSwitched([this](int rating, int old) {
        if (old != Tabs::kNone)
            SoundMap::play(Sound::Click);
        rateAdmin(rating);
    });
    for (const Rating& rating : kRatings)
        ratingTabs_->addTab(R::text(rating.tab));
    ratingTabs_->updateLayout();
    return ratingTabs_->getNode();
}

// Needs messages_ to have its width, from which the row and the wrapping are worked out. A nonzero
// fromPlayer marks the player's own message.
Node* MailScene::initRowItem(const VipMailItemData* message) const
{
    const float width = TUI::width(messages_) - 2 * kMargin;
    const bool isOwn = message->fromPlayer != 0;
    Label* text = ShopWidgets::wrapped(message->text, kSmallFontSize, width - kRowTextMargins);
    Label* name =
        ShopWidgets::tinted(isOwn ? Global::getInstance()->getPlayerInfo()->getName() : R::text(Text::Administrators),
                            kFontSize, isOwn ? kPlayerColor : kAdminColor, FontStyle::Bold);
    Label* time =
        ShopWidgets::tinted(Formats::date(message->time, R::text(Token::MailTimePattern)), kSmallFontSize, kTimeColor);

    // The administrators' answers have no limit, so a row grows with its text.
    NineSlice* row = TSprite::scaleSprite(Picture::MailRow);
    // Text up to 108 high fits the least height, 216 - 88 - 20. Text 150 high makes the row 88 +
    // 150 + 20 = 258.
    row->setContentSize({width, std::max(kRowHeight, kRowTextCorner.y + TUI::height(text) + kMargin)});
    Node* icon = place(row, TSprite::sprite(isOwn ? Picture::MailPlayerIcon : Picture::MailAdminIcon), Align::TopLeft,
                       kRowIconCorner);
    TUI::alignMiddle(place(row, name, Align::TopLeft, {kRowTextCorner.x, 0}), icon);
    TUI::alignMiddle(place(row, time, Align::TopRight, {-kIconGap, 0}), icon);
    place(row, text, Align::TopLeft, kRowTextCorner);
    return row;
}

void MailScene::onInit()
{
    mailId_ = getState()->getParams()->getInt(Key::MailId);
    Loadings::lockScreen();
    GetMailContentCommand::send(mailId_, guarded(this, [this](VipMailContentData* thread) { onGetMail(thread); }));
}

void MailScene::onGetMail(VipMailContentData* thread)
{
    Loadings::unlockScreen();
    // Set before switchTab, which leads to rateAdmin: a rating equal to rating_ is ignored there,
    // so showing a stored 1 doesn't ask the player to confirm it. At -1 the tabs accept touches.
    rating_ = thread->rating;
    ratingTabs_->setEnableTouch(rating_ < 0);
    ratingTabs_->switchTab(rating_);
    addMessages(thread->items);
}

// Appends without clearing: the first thread, a reply just accepted and a refetched thread all
// come through here. The layout is brought up to date before scrolling, as the bottom depends on
// the new rows.
void MailScene::addMessages(const RecordList<VipMailItemData>& messages)
{
    for (VipMailItemData* message : messages) {
        shown_.emplace_back(message);
        messages_->getGrid()->add(initRowItem(message));
    }
    messages_->updateLayout();
    messages_->scrollToBottom();
}

void MailScene::rewrapMessages()
{
    ScrollView* view = messages_->getScrollView();
    // Read before the grid is cleared, while the offset still belongs to the old rows.
    const bool atBottom = view->getOffset().y >= 0;
    messages_->getGrid()->clear();
    for (const VipMailItemData* message : shown_)
        messages_->getGrid()->add(initRowItem(message));
    messages_->updateLayout();
    // A thread is read from its latest message, and stays there.
    if (atBottom)
        messages_->scrollToBottom();
}

void MailScene::clearReply()
{
    replyBox_->val({});
    TUI::hide(clearButton_);
}

void MailScene::onReply()
{
    const std::string text = replyBox_->val();
    if (text.empty() || utf8StrLen(text) > kMaxMailLength) {
        Toasts::top(text.empty() ? Text::MailContentRequired : Text::ReplyTooLong);
        return;
    }
    sendReply(text);
}

// The screen stays locked until `added` unlocks it or checkReply finds the reply in the thread.
// Until then the text stays in the box, and `lost` carries its own copy along with the number of
// messages shown at the send.
void MailScene::sendReply(const std::string& text)
{
    Loadings::lockScreen();
    const auto added = [this](VipMailItemData* message) {
        Loadings::unlockScreen();
        addMessages({message});
        clearReply();
    };
    const auto lost = [this, text, before = shown_.size()] { checkReply(text, before); };
    ReplyMailCommand::send(mailId_, text, guarded(this, added), guarded(this, lost));
}

void MailScene::checkReply(const std::string& text, size_t before)
{
    // The server may have kept the reply before the link broke: the thread says, once the link is back, and a reply
    // that it does not hold goes again.
    GetMailContentCommand::send(mailId_, guarded(this, [this, text, before](VipMailContentData* thread) {
                                    // Shown before the check, so that a reply sent again counts
                                    // its `before` from the fresh thread.
                                    showThread(thread->items);
                                    if (!holdsReply(thread->items, text, before))
                                        return sendReply(text);
                                    Loadings::unlockScreen();
                                    clearReply();
                                }));
}

// With 5 messages shown at the send and 7 in the thread now, the last two are searched, so the
// same words sent earlier don't count as this reply. The lower of the two counts keeps the start
// inside a thread that comes back shorter; then nothing is found.
bool MailScene::holdsReply(const RecordList<VipMailItemData>& thread, const std::string& text, size_t before)
{
    // A thread only grows, so the reply is among what came after the messages shown when it was sent.
    return std::any_of(
        thread.begin() + static_cast<std::ptrdiff_t>(std::min(before, thread.size())), thread.end(),
        [&](const VipMailItemData* message) { return message->fromPlayer != 0 && message->text == text; });
}

// Empties shown_ before reading `messages`, so it must not be given shown_ itself.
void MailScene::showThread(const RecordList<VipMailItemData>& messages)
{
    shown_.clear();
    messages_->getGrid()->clear();
    addMessages(messages);
}

void MailScene::rateAdmin(int rating)
{
    // Stops the switch made by onGetMail, and keeps kNone, which is -1, from being used as an
    // index into kRatings.
    if (rating == rating_ || rating == Tabs::kNone)
        return;
    const auto rate = [this, rating] {
        RateAdminCommand::send(mailId_, static_cast<int8_t>(rating), {});
        SceneState* inbox = inboxState();
        inbox->getParams()->set(Key::MailRated, true);
        switchScene(inbox);
    };
    DialogNotice::confirm(Formats::format(Text::RateQuestion, R::text(kRatings[rating].name)), guarded(this, rate),
                          guarded(this, [this, rating] { ratingTabs_->deselectTab(rating); }));
}

} // namespace tolvy
