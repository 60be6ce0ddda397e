// What the room shows.

#include "core/session/Global.h"
#include "core/text/R.h"
#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "scenes/lobby/GameLobbyChatLayer.h"
#include "scenes/lobby/GameLobbyScene.h"
#include "scenes/lobby/LobbyMeasures.h"
#include "scenes/lobby/TableListLayer.h"
#include "scenes/lobby/VipListLayer.h"
#include "social/chat/ChatBubble.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kHeaderGap = 20;
constexpr float kHeaderInset = 10;
constexpr float kSearchWidth = 500;
// Ten digits are enough for the largest 32-bit table id, 2147483647.
constexpr int kLongestTableNumber = 10;

constexpr float kTabFontSize = 45;
// Part of the screen width for a channel header: 150 on a screen 1000 wide, so the four channels
// take 600.
constexpr float kTabShare = 0.15f;
constexpr float kPlayerGap = 10;
constexpr float kTabsGap = 20;
constexpr float kNameFontSize = 45;
constexpr float kGoldFontSize = 37;
constexpr float kGoldIconScale = 0.5f;

} // namespace

void GameLobbyScene::initBackground(Node*)
{
    setBackground(Picture::Backdrop);
}

// The order matters. Switching a tab locks both lists, so the panels come before the footer that
// holds the tabs. Push handlers use the lists without a null check and are therefore registered
// last.
void GameLobbyScene::initContent(Node*)
{
    initHeader();
    initPanels();
    initFooter();
    registerPushEvents();
}

void GameLobbyScene::initHeader()
{
    SceneHeader* header = SceneHeader::create("", TUI::screenWidth(), false, "base_assets/bg_header.png");
    getContent()->addChild(header);
    TUI::alignTopLeft(header);

    TextboxBase* box = named("search", Textboxes::searchBox(Text::TableSearchPlaceholder, kSearchWidth,
                                                            [this] { tableList_->clearSelected(); }));
    box->getEditBox()->setMaxLength(kLongestTableNumber);
    box->getEditBox()->setInputMode(InputMode::Numeric);
    box->onReturn([this](const std::string& text) { search(text); });
    // A failed search leaves its toast behind; it is hidden once the player starts to type again.
    // The pointer is null until a search has shown one.
    box->onEditBegin([this] {
        if (searchToast_)
            searchToast_->hide();
    });

    Node* quick = named("quickPlay", Buttons::simple(Picture::QuickPlayButton, quickPlay))->getNode();
    Node* create =
        named("createTable", Buttons::simple(Picture::CreateTableButton, [this] { openCreateTable(); }))->getNode();
    for (Node* node : {box->getNode(), quick, create})
        header->addChild(node);
    TUI::onRight(box->getNode(), header->getBackButton()->getNode(), {kHeaderGap, 0});
    // The create button is placed against the quick-play button, so both are placed in one
    // callback, with quick play first.
    TUI::keepPlaced(quick, [quick, create] {
        TUI::alignMiddleRight(quick, {-kHeaderInset, 0});
        TUI::onLeft(create, quick, {-kHeaderGap, 0});
    });
}

// Chat and VIP list occupy the same place at the left, and the table list stands at the right. The
// closing call hides the chat, so that the room opens with the VIP list.
void GameLobbyScene::initPanels()
{
    getContent()->addChild(chat_ = make<GameLobbyChatLayer>([this] { returnVipList(); }));
    getContent()->addChild(tableList_ =
                               make<TableListLayer>([this](RoomTableData* table) { joinTableCallback(table); }));
    getContent()->addChild(vipList_ = make<VipListLayer>(this));
    // The casts give the two different pointer types a common one, which the braced list needs.
    // Each callback captures its own panel by value.
    for (Node* panel : {static_cast<Node*>(chat_), static_cast<Node*>(vipList_)})
        TUI::keepPlaced(panel, [panel] { TUI::alignTopLeft(panel, {lobby::kPanelInset, lobby::kPanelTop}); });
    TUI::keepPlaced(tableList_, [this] { TUI::alignTopRight(tableList_, {-lobby::kPanelInset, lobby::kPanelTop}); });
    returnVipList();
}

void GameLobbyScene::initFooter()
{
    SceneFooter* footer = SceneFooter::create(TUI::screenWidth());
    getContent()->addChild(footer);

    channels_ = Menus::simple(kTabFontSize, TUI::screenWidth() * kTabShare);
    // Channels count from 1 and tabs from 0, so tab 0 is channel 1. Code that goes between the two
    // adds or subtracts one.
    for (int channel = 1; channel <= kChannels; ++channel)
        channels_->addTab(getChannelName(channel));
    channels_->updateLayout();
    // The handler must be in place before onInit selects the first tab, because that switch is
    // what enters the room.
    channels_->onTabSwitched(std::bind_front(&GameLobbyScene::changeChannel, this));
    Node* channels = channels_->getNode();
    footer->addChild(channels);
    TUI::keepPlaced(channels, [this, channels] {
        channels_->resizeHeaders(TUI::screenWidth() * kTabShare);
        TUI::alignTopRight(channels);
    });

    // Comes after the tabs, since the player's name is cut to fit the space to their left.
    initPlayer(footer);
    ChatBubble::getInstance()->addTo(footer->getAvatar());
}

// Shows the name above the gold, beside the avatar. Without an avatar the block starts at the
// player gap, 10 from the left edge.
void GameLobbyScene::initPlayer(SceneFooter* footer)
{
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    const float left = (footer->getAvatar() ? TUI::rightMost(footer->getAvatar()) : 0) + kPlayerGap;
    Sprite* icon = TSprite::sprite(Picture::GoldIcon);
    icon->setScale(kGoldIconScale);
    gold_ = named("gold", Labels::text("", kGoldFontSize));
    gold_->setColor(Color::Yellow);
    // The label must exist by now: the first amount is set through the same method that handles
    // later changes.
    onGoldChanged(player->getGold());

    Grid* grid = Grid::create(nullptr, GridFormat::create()->setColumnCount(1, Align::Left));
    Label* name = Labels::fitLine(player->getName(), kNameFontSize, 0);
    grid->add(name);
    grid->add({icon, gold_}, grid->getCellFormat()->setSpacing(kPlayerGap));
    footer->addChild(grid->getNode());
    // The name takes what room the channels leave it.
    TUI::keepPlaced(grid->getNode(), [this, grid, name, left, own = player->getName()] {
        // The captured full name is cut anew on each pass; cutting the label's own text would
        // never give letters back when the room grows. With the tabs starting at 700 and the block
        // at 130, the name gets 700 - 20 - 130 = 550.
        name->setText(Formats::shortenString(own, kNameFontSize, TUI::left(channels_->getNode()) - kTabsGap - left,
                                             R::text(Token::CutMark)));
        // The new text changes the size of the grid, so it is laid out before it is aligned.
        grid->updateLayout();
        TUI::alignMiddleLeft(grid->getNode(), {left, 0});
    });
}

} // namespace tolvy
