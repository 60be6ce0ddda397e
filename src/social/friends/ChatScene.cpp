/*
 * Puts the chat panel and the shared player list in the same body and shows one of them at a time.
 * A search by name covers the screen until the reply arrives, then shows the list and hides the
 * chat. Going back from the list returns to the chat, and going back from the chat leaves for
 * home.
 */
#include "social/friends/ChatScene.h"

#include "core/util/ExString.h"
#include "ids/Text.h"
#include "network/commands/SocialCommands.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kSearchGap = 20;
constexpr float kButtonGap = 10;
constexpr Size kButtonSize{320, 96};

} // namespace

ChatScene::ChatScene() : FriendsBaseScene(SceneId::Chat, {}, false) {}

void ChatScene::initHeader(Node* content)
{
    FriendsBaseScene::initHeader(content);
    TextboxBase* name = createSearchBox(Text::FindFriends);
    name->onReturn([this](const std::string& text) { search(text); });
    header_->addChild(name->getNode());
    TUI::onRight(name->getNode(), header_->getBackButton()->getNode(), {kSearchGap, 0});

    Node* friends = named("friends", Buttons::cyan(
                                         Text::Friends, [this] { switchScene(SceneId::Friends); }, kButtonSize.width,
                                         kButtonSize.height))
                        ->getNode();
    Node* nearby = named("nearby", Buttons::cyan(
                                       Text::Nearby, [this] { switchScene(SceneId::Nearby); }, kButtonSize.width,
                                       kButtonSize.height))
                       ->getNode();
    header_->addChild(friends);
    header_->addChild(nearby);
    // The second button is placed against the first, so the first has to be moved before it.
    TUI::keepPlaced(friends, [friends, nearby] {
        TUI::alignMiddleRight(friends, {-kButtonGap, 0});
        TUI::onLeft(nearby, friends, {-kButtonGap, 0});
    });
}

void ChatScene::initSubContent(Node* body)
{
    // The base creates list_, which showChat and switchBack rely on.
    FriendsBaseScene::initSubContent(body);
    body->addChild(chat_ = FullChatLayer::create(TUI::size(body)));
    TUI::keepPlaced(chat_, [this, body] {
        chat_->setContentSize(TUI::size(body));
        TUI::center(chat_);
    });
}

void ChatScene::showChat()
{
    list_->setVisible(false);
    chat_->setVisible(true);
}

// The chat is brought to the front first, so a conversation can also be opened while search
// results are showing.
void ChatScene::showConversation(int32_t partner)
{
    showChat();
    chat_->loadContacts(partner);
}

void ChatScene::switchBack()
{
    // The list's visibility is the only record of which view is open.
    list_->isVisible() ? showChat() : switchHome();
}

void ChatScene::search(const std::string& typed)
{
    // A name of nothing but spaces is trimmed to empty and refused before the screen is locked.
    const std::string name = ExString::trim(typed);
    if (name.empty()) {
        Toasts::top(Text::SearchNameRequired);
        return;
    }
    Loadings::lockScreen();
    SearchFriendNameCommand::send(
        SearchFriendNameCommand::Kind::Chat, name, guarded(this, [this](FriendListData* found) {
            Loadings::unlockScreen();
            // A null reply is treated as an empty result, so the list shows its message. The list
            // makes itself visible in update, which is why only the chat is hidden by hand.
            list_->update(found ? found->friends : RecordList<FriendData>(), Text::NoPlayerFound);
            chat_->setVisible(false);
        }));
}

} // namespace tolvy
