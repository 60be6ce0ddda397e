// What the main lobby shows.

#include "core/content/AnimationMap.h"
#include "core/session/Features.h"
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "devtools/Debugger.h"
#include "dialogs/Dialogs.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Setting.h"
#include "scenes/lobby/MainLobbyScene.h"
#include "scenes/shop/IAPManager.h"
#include "social/chat/ChatBubble.h"
#include "ui/actions/DBNode.h"
#include "ui/grid/GridView.h"
#include "ui/layout/Scaler.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr Vec2 kBackOffset{40, 15};
constexpr Vec2 kLogoOffset{195, 5};
// The offset points outwards, so a badge overhangs the top right corner of its button by 10 each
// way. The menu's negative x does the reverse and keeps it in from the edge.
constexpr Vec2 kBadgeOffset{10, -10};

constexpr float kSidebarWidth = 185;
constexpr float kSidebarTop = 140;
constexpr float kSidebarBottom = 180;
constexpr float kSidebarGap = 35;
constexpr Margins kSidebarPadding{10, 30, 10, 10};

constexpr float kBarRoom = 140;
constexpr float kMainButtonGap = 25;
constexpr float kSubButtonGap = 20;
// The whole width as a share. What the hostess does not take of it goes to the buttons.
constexpr float kRest = 1;

constexpr Vec2 kMenuOffset{-30, 10};
constexpr float kMenuGap = 20;

constexpr float kFooterGap = 40;
constexpr float kNameFontSize = 50;
constexpr float kMoneyIconWidth = 39;
constexpr float kMoneyWidth = 400;
constexpr float kLeastMoneyWidth = 300;
constexpr const char* kCoinTab = "1";

// Wraps a picture button in its name. addBadge() builds the badge's name from the button's name,
// so the name has to be set here first.
Node* button(const std::string& name, Picture picture, Callback click)
{
    return named(name, Buttons::simple(picture, std::move(click)))->getNode();
}

// Hangs a hidden badge on the button and returns it, for the caller to store where onNotify() or
// onChatNotify() can reach it. A button named "chat" gets a badge named "chatBadge".
Node* addBadge(Node* button)
{
    Sprite* badge = named(button->getName() + "Badge", TSprite::sprite(Picture::NotificationBadge));
    button->addChild(badge);
    TUI::alignTopRight(badge, kBadgeOffset);
    badge->setVisible(false);
    return badge;
}

Node* row(const std::vector<Node*>& nodes, float gap)
{
    Grid* grid = Grid::create();
    grid->add(nodes, grid->getCellFormat()->setSpacing(gap));
    // The layout is done before the row is handed out, because callers measure or align the node
    // by its size.
    grid->updateLayout();
    return grid->getNode();
}

} // namespace

void MainLobbyScene::initBackground(Node*)
{
    setBackground(Picture::Backdrop);
}

void MainLobbyScene::initContent(Node*)
{
    initMain();
    initMenu();
    initFooter();
    // The store is started early, so that it is ready when the shop opens.
    if (AppSettings::getInstance()->getBool(Setting::IapOn))
        IAPManager::getInstance();
}

// Builds a grid of three columns: side bar, hostess, buttons. The cells are added in that order,
// so a change to the columns has to be matched by the order of the add() calls.
void MainLobbyScene::initMain()
{
    Node* content = getContent();
    Node* hostess = named("hostess", AnimationMap::getInstance()->get(Animation::LobbyHostess)->create());
    Debugger::countTapsOn(hostess);

    Grid* buttons = Grid::create(nullptr, GridFormat::create()->setCellSpacing({0, kMainButtonGap}));
    buttons->addCells({initMainButtons(), initSubButtons()});
    // The share below is computed from this grid's width, which is only right once the grid is
    // laid out.
    buttons->updateLayout();

    // The hostess and the buttons share what the side bar leaves, in proportion to their widths.
    const float share = TUI::width(hostess) / (TUI::width(hostess) + TUI::width(buttons->getNode()));
    // A hostess 600 wide beside buttons 400 wide gives a share of 0.6, and so the columns 0, 0.6
    // and 0.4. The first column belongs to the side bar.
    Grid* main =
        Grid::create(nullptr, GridFormat::create()->setColumns({0, share, kRest - share})->fixed(GridFixed::Width));
    Node* grid = main->getNode();
    content->addChild(grid);
    main->add(initSidebar());
    main->add(hostess, main->getCellFormat()->setVAlign(Align::Bottom));
    main->add(buttons->getNode(), main->getCellFormat()->setPadding({.top = kBarRoom, .bottom = kBarRoom}));
    TUI::keepPlaced(grid, [main, grid] {
        // The grid takes its new size before the layout, since the column shares are cut from that
        // size.
        TUI::fit(grid);
        main->updateLayout();
    });

    Node* back = Buttons::back([this] { switchBack(); })->getNode();
    Sprite* logo = TSprite::sprite(Picture::LobbyLogo);
    // The back button and the logo are children of the content, not of the grid, so laying out the
    // grid again does not move them.
    content->addChild(back);
    content->addChild(logo);
    TUI::alignTopLeft(back, kBackOffset);
    TUI::alignTopLeft(logo, kLogoOffset);
}

// Builds the bar to the height of the content and puts a grid of icon buttons on it. On the way it
// fills chatBadge_ and, through newsButton(), the shop's entry in badges_.
Node* MainLobbyScene::initSidebar()
{
    Sprite* bar = TSprite::sprite(Picture::SideBar);
    TUI::height(bar, TUI::height(getContent()));

    GridView* icons = GridView::create();
    bar->addChild(icons);
    icons->setAlignment(Align::TopCenter);
    icons->getGrid()->getFormat()->setCellSpacing({0, kSidebarGap})->setGridPadding(kSidebarPadding);
    // The right margin is whatever the bar has beyond 185, so the icons keep a column 185 wide at
    // its left. On a bar 200 wide the margin is 15.
    TUI::fit(icons, {0, kSidebarTop, TUI::width(bar) - kSidebarWidth, kSidebarBottom});

    Node* chat = button("chat", Picture::SideChatButton, [this] { openChat(); });
    // Chat does not go through newsButton(): its badge follows the unread count and a setting
    // rather than a Notification, so it has a field of its own.
    chatBadge_ = addBadge(chat);
    // Sets the badge's first state. chatBadge_ must be assigned before this, as onChatNotify()
    // uses it unchecked.
    onChatNotify();
    icons->getGrid()->addCells({
        button("profile", Picture::SideProfileButton, [this] { switchScene(SceneId::Profile); }),
        chat,
        newsButton("shop", Picture::SideShopButton, Notification::Shop, [this] { switchScene(SceneId::Shop); }),
        button("ranking", Picture::SideRankingButton, [] { Dialogs::playerRanking(); }),
    });
    icons->updateLayout();
    return bar;
}

Node* MainLobbyScene::initMainButtons()
{
    // Both handlers are static methods, so these buttons hold no pointer to the scene.
    Grid* column = Grid::create(nullptr, GridFormat::create()->setCellSpacing({0, kMainButtonGap}));
    column->addCells({named("quickPlay", Buttons::animation(Animation::QuickPlayButton, quickPlay))->getNode(),
                      named("play", Buttons::animation(Animation::PlayButton, play))->getNode()});
    column->updateLayout();
    return column->getNode();
}

// Collects the buttons of the features that are switched on. With none on, the row is empty but
// still a node, so initMain() can add it to its grid either way.
Node* MainLobbyScene::initSubButtons()
{
    std::vector<Node*> buttons;
    if (Features::flipCoinGame())
        buttons.push_back(button("flipCoin", Picture::FlipCoinButton, [this] { switchScene(SceneId::FlipCoin); }));
    if (Features::footballBetGame())
        buttons.push_back(newsButton("football", Picture::FootballButton, Notification::Football,
                                     [this] { switchScene(SceneId::FootballBet); }));
    if (Features::vip())
        buttons.push_back(button("vip", Picture::VipButton, [this] { switchScene(SceneId::Vip); }));
    return row(buttons, kSubButtonGap);
}

void MainLobbyScene::initMenu()
{
    // The address is read from the settings at the press, not when the menu is built, so a later
    // value is picked up.
    const auto openNews = [this] {
        open(SceneId::WebView, Key::PageUrl, AppSettings::getInstance()->getString(Setting::NewsUrl));
    };
    std::vector<Node*> buttons;
    if (Features::shareFacebookBonus())
        buttons.push_back(button("share", Picture::MenuShareButton, shareFacebook));
    // The simple theme leaves out gift codes and news even when their features are on.
    if (Features::maNhanQua() && !Features::isSimpleTheme())
        buttons.push_back(
            newsButton("giftCode", Picture::MenuGiftCodeButton, Notification::GiftCode, [] { Dialogs::maNhanQua(); }));
    if (Features::news() && !Features::isSimpleTheme())
        buttons.push_back(newsButton("news", Picture::MenuNewsButton, Notification::News, openNews));
    // This button depends on no feature, so the menu has at least one entry.
    buttons.push_back(button("settings", Picture::MenuSettingsButton, [] { Dialogs::settings(); }));

    Node* menu = row(buttons, kMenuGap);
    getContent()->addChild(menu);
    TUI::keepPlaced(menu, [menu] { TUI::alignTopRight(menu, kMenuOffset); });
}

void MainLobbyScene::initFooter()
{
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    // The footer comes first, because the money and the name are added to it and measured against
    // it.
    getContent()->addChild(footer_ = SceneFooter::create(TUI::width(getContent())));

    // The amounts given here are only the first ones. onGoldChanged() and onCoinChanged() replace
    // them later, using the same format.
    gold_ = named("gold", createFooterButtonReversed(ButtonFooter::icon(Picture::GoldIcon, kMoneyIconWidth),
                                                     Formats::money(player->getGold()), Color::Yellow, 0));
    coins_ = named("coins", createFooterButton(ButtonFooter::icon(Picture::CoinIcon, kMoneyIconWidth),
                                               Formats::money(player->getCoin()), Color::Yellow, 0));
    gold_->onClick([this] { switchScene(SceneId::Shop); });
    // Coins open the shop with a start tab as a parameter, while gold opens it without one.
    coins_->onClick([this] { open(SceneId::Shop, Key::StartTab, kCoinTab); });
    Grid* money = Grid::create();
    money->add({gold_->getNode(), TSprite::sprite(Picture::BarSeparator), coins_->getNode()},
               money->getCellFormat()->setSpacing(kFooterGap));
    footer_->addChild(money->getNode());
    TUI::keepPlaced(money->getNode(), [this, money] {
        // Widths, then layout, then alignment: aligning to the right edge needs the final width of
        // the whole group.
        const float width = Scaler::width(kMoneyWidth, kLeastMoneyWidth);
        gold_->setWidth(width);
        coins_->setWidth(width);
        money->updateLayout();
        TUI::alignMiddleRight(money->getNode(), {-kFooterGap, 0});
    });

    // The label starts empty. Its text is set in the callback below, once its dimensions are
    // known.
    name_ = named("playerName", Labels::text("", kNameFontSize, FontStyle::Bold));
    footer_->addChild(name_);
    // The name takes what the money leaves of the footer.
    TUI::keepPlaced(name_, [this, money] {
        AvatarFrame* avatar = footer_->getAvatar();
        // With an avatar ending at 120 the name starts at 160, and without one at 40. If the money
        // then starts at 900, the first case leaves the name 740. The money must therefore be
        // placed before this is computed.
        const float left = (avatar ? TUI::rightMost(avatar) : 0) + kFooterGap;
        name_->setDimensions({TUI::left(money->getNode()) - left, 0});
        onNameChanged(Global::getInstance()->getPlayerInfo()->getName());
        TUI::alignMiddleLeft(name_, {left, 0});
    });
    ChatBubble::getInstance()->addTo(footer_->getAvatar());
}

Node* MainLobbyScene::newsButton(const std::string& name, Picture picture, Notification type, Callback open)
{
    // The handler keeps the type and the moved callback, not the scene itself. The notification is
    // cleared before open() runs, because open() may switch to another scene.
    Node* node = button(name, picture, [type, open = std::move(open)] {
        NotificationManager::getInstance()->clear(type);
        open();
    });
    // There is one badge per type. A second button for the same type would take over the entry,
    // and the first badge would no longer be updated.
    badges_[type] = addBadge(node);
    return node;
}

} // namespace tolvy
