/*
 * Keeps the badge in step with the manager's unread count, through a listener registered in the
 * constructor and removed in the destructor.
 */
#include "social/chat/ChatNotifier.h"

#include "ids/Picture.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "ui/layout/Placing.h"
#include "ui/layout/TSprite.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kLargestFontSize = 35;
constexpr float kFontShare = 0.8f;
constexpr int kLargestCount = 9;

} // namespace

ChatNotifier::ChatNotifier(int32_t partner) : partner_(partner)
{
    setName("unread");
    Sprite* badge = TSprite::sprite(Picture::ChatUnreadBadge);
    setContentSize(badge->getContentSize());
    place(this, badge, Align::MiddleCenter);
    const float fontSize = std::min(kLargestFontSize, TUI::height(badge) * kFontShare);
    addChild(count_ = Labels::systemText(R::text(Token::Zero), fontSize, FontStyle::Bold));
    count_->setTextColor(Color::Black);

    // The badge for the total passes false, so it is not told of changes while chat notifications
    // are off; a partner's badge still is.
    ChatManager::getInstance()->onNotify(&changed_, partner != ChatManager::kNobody);
    checkNotification();
}

ChatNotifier::~ChatNotifier()
{
    ChatManager::getInstance()->removeNotify(&changed_);
}

void ChatNotifier::checkNotification()
{
    const int count = ChatManager::getInstance()->getUnreadCount(partner_);
    setVisible(count > 0);
    // A count of 9 shows as a number, and 10 already shows the text for many.
    count_->setText(count > kLargestCount ? R::text(Text::ManyUnread) : std::to_string(count));
    TUI::center(count_);
}

} // namespace tolvy
