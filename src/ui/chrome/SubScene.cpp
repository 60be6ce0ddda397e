/*
 * Assembles the frame of a scene: a bar on top, a bar at the bottom and a body in the space
 * between. initContent calls the steps in order, and a subclass can override one of them or just
 * fill the finished body in initSubContent. Placement that depends on the size of another node is
 * mostly given to TUI::keepPlaced as a function, so that it can be worked out again. The back and
 * home buttons look up the active scene when tapped rather than holding one.
 */
#include "ui/chrome/SubScene.h"

#include "core/session/Global.h"
#include "ids/Picture.h"
#include "ui/richtext/RichText.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr Vec2 kBackOffset{10, 10};
constexpr float kHomeInset = 20;
constexpr float kTitleFontSize = 50;
constexpr float kOrnamentGap = 20;
constexpr float kAvatarSize = 170;
constexpr float kAvatarMargin = 15;
constexpr Vec2 kAvatarOffset{10, -5};

/// Gives the bar its picture, and its size. Beyond the picture's own width its right edge repeats. A bar given a
/// width spans the scene, and follows its width once it is in one.
void addBarPicture(Node* bar, const PictureName& name, float width)
{
    Sprite* picture = TSprite::sprite(name);
    if (width > 0)
        TUI::width(picture, width);
    // The bar takes the picture's size, because its children are aligned against it and the body
    // is inset by its height.
    bar->setContentSize(picture->getContentSize());
    bar->addChild(picture);
    TUI::alignTopLeft(picture);
    if (width > 0) {
        TUI::keepPlaced(bar, [bar, picture] {
            // Without a parent there is no scene width to follow, so the width from the
            // constructor stays.
            if (!bar->getParent())
                return;
            TUI::width(picture, TUI::width(bar->getParent()));
            bar->setContentSize(picture->getContentSize());
            TUI::alignTopLeft(picture);
        });
    }
}

void addTitle(Node* bar, const Words& title)
{
    Label* label = Labels::text(title, kTitleFontSize, FontStyle::Regular, {}, TextAlign::Center);
    Sprite* left = TSprite::sprite(Picture::TitleOrnament);
    Sprite* right = TSprite::sprite(Picture::TitleOrnament);
    for (Node* part : std::initializer_list<Node*>{label, left, right})
        bar->addChild(part);
    // The label is centred first, since both ornaments are placed from its edges, 20 away on
    // either side.
    TUI::keepPlaced(label, [label, left, right] {
        TUI::center(label);
        TUI::onLeft(left, label, {-kOrnamentGap, 0});
        TUI::onRight(right, label, {kOrnamentGap, 0});
    });
}

TScene* activeScene()
{
    return SceneManager::getInstance()->getActiveScene();
}

} // namespace

SceneHeader* SceneHeader::defaultStyle(const Words& title, float width, bool homeButton)
{
    return create(title, width, homeButton, Picture::Header);
}

SceneHeader* SceneHeader::tabStyle(const Words& title, float width, bool homeButton)
{
    return create(title, width, homeButton, Picture::TabHeader);
}

SceneHeader::SceneHeader(const Words& title, float width, bool homeButton, const PictureName& background)
{
    addBarPicture(this, background, width);
    back_ = Buttons::back([] {
        if (activeScene()->sceneId() != SceneId::Login)
            activeScene()->switchBack();
    });
    addChild(back_->getNode());
    TUI::alignTopLeft(back_->getNode(), kBackOffset);

    if (homeButton) {
        home_ = named("home", Buttons::simple(Picture::HomeButton, [] { activeScene()->switchHome(); }));
        Node* home = home_->getNode();
        addChild(home);
        // The right edge moves when the bar changes its width, so this button is placed anew,
        // while the back button at the top left is placed once.
        TUI::keepPlaced(home, [home] { TUI::alignMiddleRight(home, {-kHomeInset, 0}); });
    }
    if (!title.empty())
        addTitle(this, title);
}

SceneFooter::SceneFooter(float width)
{
    addBarPicture(this, Picture::Footer, width);
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    // Decided once, at construction: a footer made before the login stays a bare bar with a null
    // avatar.
    if (!player->isLoggedIn())
        return;
    addChild(avatar_ = named("ownAvatar",
                             AvatarFrame::defaultAvatar(kAvatarSize, player->getAvatar(), player->getVipLevel())));
    avatar_->setOffset(kAvatarMargin);
    TUI::alignBottomLeft(avatar_, kAvatarOffset);
    Buttons::simple(avatar_, avatar_->getPicture(),
                    [player] { callIfSet(RichTextEvents::showProfile, player->getId()); });
}

SubScene::SubScene(SceneId id, Words title, bool homeButton, PictureName headerPicture)
    : TScene(id), title_(std::move(title)), homeButton_(homeButton), headerPicture_(std::move(headerPicture))
{}

SubScene::SubScene(SceneId id, Words title, bool homeButton)
    : SubScene(id, std::move(title), homeButton, Picture::Header)
{}

void SubScene::initBackground(Node*)
{
    setBackground(Picture::SceneBackdrop);
}

void SubScene::initContent(Node* content)
{
    // The bars must exist before the body is fitted between them, and body_ must be set before a
    // subclass fills it.
    initHeader(content);
    initFooter(content);
    initBody(content);
    initSubContent(body_);
}

void SubScene::initHeader(Node* content)
{
    content->addChild(header_ = SceneHeader::create(title_, TUI::width(content), homeButton_, headerPicture_));
    TUI::alignTopLeft(header_);
}

void SubScene::initFooter(Node* content)
{
    content->addChild(footer_ = SceneFooter::create(TUI::width(content)));
}

void SubScene::initBody(Node* content)
{
    content->addChild(body_ = Node::create());
    TUI::keepPlaced(body_, [this] {
        // Reads the bars each time it runs, and a bar left out counts as 0. In a content 1000
        // high, a header of 120 and a footer of 90 leave 790 for the body.
        TUI::fit(body_, {0, header_ ? TUI::height(header_) : 0, 0, footer_ ? TUI::height(footer_) : 0});
    });
}

} // namespace tolvy
