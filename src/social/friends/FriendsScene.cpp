/*
 * Fills the shared list with the player's friends or with the result of a name search. The scene
 * opens with an empty search, which asks for the friends, and the search button leads to the same
 * method. Either way the reply comes through awaitPlayers, with its own message for an empty
 * result.
 */
#include "social/friends/FriendsScene.h"

#include "core/util/ExString.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "network/commands/SocialCommands.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kLabelFontSize = 50;
constexpr float kButtonFontSize = 45;
constexpr float kGap = 20;

} // namespace

FriendsScene::FriendsScene() : FriendsBaseScene(SceneId::Friends, Text::Friends, true) {}

void FriendsScene::initSubContent(Node* body)
{
    // The base has to create the list first, because addBar places it again below the bar.
    FriendsBaseScene::initSubContent(body);
    TextboxBase* name = createSearchBox(Text::SearchNamePlaceholder);
    Node* button = createSearchButton(kButtonFontSize, [this, name] {
        if (name->val().empty())
            Toasts::top(Text::SearchNameRequired);
        search(name->val());
    });
    addBar({Labels::text(Text::FindFriends, kLabelFontSize), name->getNode(), TSprite::sprite(Picture::BarSeparator),
            button},
           kGap);
}

void FriendsScene::search(const std::string& typed)
{
    // The choice is made on the trimmed name, so typing only spaces lists the friends.
    if (const std::string name = ExString::trim(typed); name.empty())
        GetFriendsCommand::send(awaitPlayers(Text::NoFriendsYet));
    else
        SearchFriendNameCommand::send(SearchFriendNameCommand::Kind::Friends, name, awaitPlayers(Text::NoPlayerFound));
}

} // namespace tolvy
