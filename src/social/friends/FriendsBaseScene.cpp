/*
 * Gives the friends, chat and nearby scenes their common footer, list and search controls, and
 * reports to the server when the player crosses the border of that area. Entering and leaving both
 * go through trySwitchSession, which compares the active scene with the previous one. A derived
 * scene calls initSubContent here before addBar, because the bar moves the list created there.
 * Replies to player searches reach that list through the callback from awaitPlayers.
 */
#include "social/friends/FriendsBaseScene.h"

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/text/R.h"
#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "network/commands/SessionCommands.h"
#include "social/friends/CaptionBox.h"
#include "ui/layout/Placing.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

constexpr const char* kHeaderPicture = "base_assets/bg_header.png";

// Shares of the footer's size.
constexpr Size kCaptionShare{0.65f, 0.7f};
constexpr float kNameFontShare = 1.f / 3;
constexpr float kNameRiseShare = 1.f / 6;
constexpr float kCaptionInset = 40;
constexpr float kNameGap = 15;

constexpr Size kBarSize{1280, 126};
constexpr float kSearchWidth = 500;
constexpr float kSearchFontSize = 40;
constexpr Color kSearchHintColor{150, 128, 162};
constexpr Vec2 kButtonLabelOffset{0, -5};

bool isInFriendsArea(SceneId id)
{
    return id == SceneId::Friends || id == SceneId::Chat || id == SceneId::Nearby;
}

} // namespace

FriendsBaseScene::FriendsBaseScene(SceneId id, Words title, bool homeButton)
    : SubScene(id, std::move(title), homeButton, kHeaderPicture)
{}

void FriendsBaseScene::onEnter()
{
    SubScene::onEnter();
    trySwitchSession();
}

// In a scene change the active scene is already the next one by now, so trySwitchSession sees
// where the player is going.
void FriendsBaseScene::onExit()
{
    // While it is still the active scene the application is ending.
    if (SceneManager::getInstance()->getActiveScene() != this)
        trySwitchSession();
    SubScene::onExit();
}

// Going from the lobby to the friends scene sends the friends area, and going back sends the
// lobby. Going from friends to chat sends nothing, since both the active and the previous scene
// lie inside the area.
void FriendsBaseScene::trySwitchSession()
{
    const SceneManager* scenes = SceneManager::getInstance();
    PlayerLocation* location = Global::getInstance()->getLocation();
    if (!isInFriendsArea(scenes->getActiveSceneId())) {
        location->zone = PlayerLocation::kNoZone;
        // On the way to the login screen there is no session left to tell.
        if (scenes->getActiveSceneId() != SceneId::Login)
            SwitchSceneCommand::send(SwitchSceneCommand::kLobbyArea);
    } else if (!isInFriendsArea(scenes->getPrevSceneId())) {
        // The zone is set before the command goes out, from the one saved in the settings.
        location->zone = static_cast<uint8_t>(AppSettings::getInstance()->getInt(Setting::ChatZone));
        SwitchSceneCommand::send(SwitchSceneCommand::kFriendsArea);
    }
}

void FriendsBaseScene::initFooter(Node* content)
{
    SubScene::initFooter(content);
    footer_->setZOrder(1);
    // The size is worked out anew on each call, so the caption follows the footer. A footer of
    // 1280 by 150 gives 832 by 105.
    const auto captionSize = [this] {
        const Size size = TUI::size(footer_);
        return Size(size.width * kCaptionShare.width, size.height * kCaptionShare.height);
    };
    Node* caption = named("ownCaption", make<CaptionBox>(captionSize()));
    footer_->addChild(caption);
    TUI::keepPlaced(caption, [caption, captionSize] {
        caption->setContentSize(captionSize());
        TUI::alignMiddleRight(caption, {-kCaptionInset, 0});
    });

    // A footer may have no avatar, and then the name is left out as well.
    if (AvatarFrame* avatar = footer_->getAvatar()) {
        const float height = TUI::height(footer_);
        const std::string& own = Global::getInstance()->getPlayerInfo()->getName();
        Label* name = Labels::fitLine(own, height * kNameFontShare, 0, FontStyle::Bold);
        footer_->addChild(name);
        // The name takes what the caption leaves of the footer.
        TUI::keepPlaced(name, [name, avatar, caption, height, own] {
            // With the caption starting at 408 and the avatar ending at 150, the name has 408 -
            // 150 - 30 = 228. The caption must be placed before the name for this to hold.
            const float room = TUI::left(caption) - TUI::rightMost(avatar) - 2 * kNameGap;
            name->setText(Formats::shortenString(own, height * kNameFontShare, room, R::text(Token::CutMark)));
            TUI::onRight(name, avatar, Align::Bottom, {kNameGap, -height * kNameRiseShare});
        });
    }
}

void FriendsBaseScene::initSubContent(Node* body)
{
    body->addChild(list_ = FriendList::create());
    // The bar's height is read at each placing. It is zero until addBar sets it, so a scene
    // without a bar gives the list the whole body.
    TUI::keepPlaced(list_, [this] { TUI::fit(list_, {0, barHeight_, 0, 0}); });
}

void FriendsBaseScene::addBar(const std::vector<Node*>& controls, std::optional<float> gap)
{
    barHeight_ = kBarSize.height;
    // The list was placed before there was a bar, so it is placed again now that barHeight_ has
    // its value.
    TUI::placeAgain(list_);
    Sprite* divider = TSprite::sprite(Picture::FilterDivider);
    body_->addChild(divider);
    TUI::keepPlaced(divider, [this, divider] {
        TUI::scaleToWidth(divider, TUI::width(body_), false);
        TUI::alignTopLeft(divider, {0, kBarSize.height});
    });

    float taken = 0;
    for (Node* control : controls)
        taken += TUI::fullWidth(control);
    const float count = static_cast<float>(controls.size());
    // Three controls that take 980 of the 1280 leave a gap of 100 each. Controls too wide for the
    // bar get a gap of zero, so they touch but don't overlap.
    const float step = gap.value_or(std::max(0.f, (kBarSize.width - taken) / count));

    Node* bar = Node::create();
    // There is one gap fewer than there are controls, so the same three make a bar of 980 + 200 =
    // 1180, which is then centred.
    bar->setContentSize({taken + step * (count - 1), kBarSize.height});
    float left = 0;
    // Each control starts where the one before it ended, plus the gap.
    for (Node* control : controls)
        left = TUI::rightMost(place(bar, control, Align::MiddleLeft, {left, 0})) + step;
    body_->addChild(bar);
    TUI::keepPlaced(bar, [bar] { TUI::alignTopCenter(bar); });
}

TextboxBase* FriendsBaseScene::createSearchBox(Text placeholder)
{
    TextboxBase* box = named("searchName", Textboxes::searchBox(placeholder, kSearchWidth));
    box->setFontSize(kSearchFontSize);
    box->getEditBox()->setPlaceholderColor(kSearchHintColor);
    return box;
}

Node* FriendsBaseScene::createSearchButton(float fontSize, Callback search)
{
    return named("search", Buttons::create(Picture::FriendSearchButton, Text::Search, std::move(search), {}, fontSize,
                                           kButtonLabelOffset))
        ->getNode();
}

std::function<void(FriendListData*)> FriendsBaseScene::awaitPlayers(Text whenEmpty)
{
    // The overlay goes up as soon as this is called, not when the reply comes, so call it only
    // while sending the request.
    Loadings::lockNode(body_);
    return guarded(this, [this, whenEmpty](FriendListData* found) {
        Loadings::unlockNode(body_);
        // A null reply clears the list and shows the message for no players.
        list_->update(found ? found->friends : RecordList<FriendData>(), whenEmpty);
    });
}

} // namespace tolvy
