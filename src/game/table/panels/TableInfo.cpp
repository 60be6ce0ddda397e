/*
 * Builds the table's top strip once and then refreshes it from the data that the table holds. The
 * constructor makes the back buttons first, because the panel is placed against them, and the
 * right side last, with the jackpot counter hung under the buttons. The update methods read the
 * table's info or sync afresh and lay out again whatever changed width. Taps become requests to
 * the table or open dialogs, so the strip changes when new data arrives and not on the tap itself.
 */
#include "game/table/panels/TableInfo.h"

#include "core/util/Log.h"
#include "dialogs/Dialogs.h"
#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "host/social/FacebookService.h"
#include "ids/FileName.h"
#include "ids/Text.h"
#include "network/commands/SocialCommands.h"
#include "platform/engine/Director.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr Vec2 kModeMarkOffset{0, -20};
constexpr Vec2 kBackOffset{10, 10};
constexpr Vec2 kPanelOffset{10, 7};
constexpr float kPanelCaps = 30;
constexpr float kPanelPadding = 30;
constexpr Vec2 kFactsOffset{-5, -5};
constexpr float kIconColumn = 50;
constexpr float kColumnGap = 5;
constexpr float kFactHeight = 45;
constexpr float kFactGap = 20;
constexpr float kFontSize = 30;
constexpr Vec2 kButtonsOffset{-20, 20};
constexpr float kButtonGap = 15;
constexpr float kLeaveToastSeconds = 2;

} // namespace

TableInfo::TableInfo(GameTable* table) : table_(table)
{
    table->addChild(this);
    // The size comes first, since the marks, buttons and counter are placed against it.
    TUI::keepPlaced(this, [this, table] { setContentSize(table->getContentSize()); });
    modeMarks_ = {TSprite::sprite(Picture::ModeCountMark), TSprite::sprite(Picture::ModeWinnerMark)};
    for (Node* mark : modeMarks_) {
        addHidden(this, mark);
        TUI::keepPlaced(mark, [mark] { TUI::center(mark, kModeMarkOffset); });
    }
    initBackButtons();
    initPanel();
    initRightSide();
    // The amount is static and outlives the panel, so a new table's counter starts from the last
    // amount seen instead of from nothing.
    updateJackpotValue(jackpot);
}

TableInfo::~TableInfo()
{
    // A share begun from this panel may still be waiting on the service, which is shared and not
    // owned here.
    FacebookService::getInstance()->clearCallbacks();
}

void TableInfo::initBackButtons()
{
    // Both buttons send the same request. Which of them shows is decided in updateTableSync from
    // the sync data, so a tap does not swap them by itself.
    const auto leave = [this] { table_->sendLeaveTable(); };
    back_ = addTo(this, named("back", Buttons::simple(Picture::BackButton, leave))->getNode());
    TUI::alignTopLeft(back_, kBackOffset);
    leavePending_ =
        addHidden(this, named("leavePending", Buttons::simple(Picture::LeavePendingButton, leave))->getNode());
    TUI::alignCenter(leavePending_, back_);
}

void TableInfo::initPanel()
{
    panel_ =
        addTo(this, TSprite::scaleSprite({kPanelCaps, kPanelCaps, kPanelCaps, kPanelCaps}, Picture::TableInfoPanel));
    panelButton_ = named("tablePanel", Buttons::simple(panel_, [this] { changeBet(); }));
    number_ = named("tableNumber", Labels::systemText("", kFontSize));
    bet_ = named("bet", Labels::systemText("", kFontSize));
    bet_->setTextColor(Color::Yellow);
    modeIcons_ = {TSprite::sprite(Picture::ModeCountTableIcon), TSprite::sprite(Picture::ModeWinnerTableIcon)};
    // Neither icon shows until updateTableInfo learns the table's mode.
    std::ranges::for_each(modeIcons_, TUI::hide);

    GridFormat* format = GridFormat::create()->setColumns({kIconColumn, 0}, {Align::Center, Align::Left});
    facts_ = Grid::create(nullptr, format->setCellSpacing({kColumnGap, 0})->setRowHeight(kFactHeight));
    facts_->add(TSprite::sprite(Picture::TableNumberIcon));
    facts_->add({Labels::systemText(Text::TableNumberLabel, kFontSize), number_, modeIcons_[0], modeIcons_[1]},
                facts_->getCellFormat()->setSpacing(kFactGap));
    facts_->add(TSprite::sprite(Picture::TableBetIcon));
    facts_->add({Labels::systemText(Text::TableBetLabel, kFontSize), bet_},
                facts_->getCellFormat()->setSpacing(kFactGap));
    panel_->addChild(facts_->getNode());
    layOutPanel();
}

// Fits the panel to its text, so it must run after any change to the number, bet or icons. The
// facts are laid out first because the panel takes its width from them: facts 300 wide make a
// panel of 330. The button is given the resized panel again, and the facts are centred last, as
// that depends on the new width.
void TableInfo::layOutPanel()
{
    facts_->updateLayout();
    TUI::width(panel_, TUI::width(facts_->getNode()) + kPanelPadding);
    TUI::onRight(panel_, back_, kPanelOffset);
    panelButton_->setNormalResource({panel_});
    TUI::center(facts_->getNode(), kFactsOffset);
}

void TableInfo::initRightSide()
{
    // Kept in a field, unlike the other two buttons, because updateStatus hides it while the
    // player is in a game.
    search_ = named("findTable", Buttons::simple(Picture::TableSearchButton, [this] { findTable(); }))->getNode();
    ButtonBase* share = named("share", Buttons::simple(Picture::TableShareButton, [this] { shareScreenshot(); }));
    ButtonBase* chat =
        named("openChat", Buttons::simple(Picture::TableChatButton, [this] { table_->getChat()->show(); }));
    chat->setSound(Sound::OpenChat);

    buttons_ = Grid::create();
    buttons_->add({search_, share->getNode(), chat->getNode()}, buttons_->getCellFormat()->setSpacing(kButtonGap));
    buttons_->updateLayout();
    Node* buttons = addTo(this, buttons_->getNode());
    TUI::keepPlaced(buttons, [buttons] { TUI::alignTopRight(buttons, kButtonsOffset); });

    counter_ = addTo(this, named("jackpot", JackpotCounter::create()));
    // Hangs from the button row with right edges aligned, so it is registered after the row has
    // been given its place.
    TUI::keepPlaced(counter_, [this, buttons] { TUI::onBottom(counter_, buttons, Align::Right, {0, kButtonGap}); });
}

void TableInfo::updateTableInfo()
{
    debug("TableInfo::updateTableInfo");
    const TableInfoData* info = table_->getData()->getInfo();
    if (!info)
        return;
    number_->setText(Formats::toString(info->tableId));
    bet_->setText(Formats::money(info->bet));
    // The mode is used as an index into both arrays: mode 1 shows the second icon and the second
    // mark and hides the first of each. A mode outside 0 and 1 leaves both pairs as they were.
    if (info->mode >= 0 && info->mode < kModes) {
        for (int mode = 0; mode < kModes; ++mode) {
            modeIcons_[mode]->setVisible(mode == info->mode);
            modeMarks_[mode]->setVisible(mode == info->mode);
        }
    }
    // The new texts may be wider or narrower than the old ones.
    layOutPanel();
    updateJackpot();
}

void TableInfo::updateStatus()
{
    search_->setVisible(!table_->isMyselfPlaying());
    // Hiding or showing the search button can change the row's width, so the row is laid out and
    // then aligned to the right edge again.
    buttons_->updateLayout();
    TUI::alignTopRight(buttons_->getNode(), kButtonsOffset);
}

// Swaps the two back buttons and tells the player where the request stands. A pending leave is
// announced on each call, whatever `changed` says, while the withdrawal is announced only when
// `changed` is set and the player is still in the game. The sync is read only while playing;
// otherwise the plain back button shows.
void TableInfo::updateTableSync(bool changed)
{
    const bool isLeaving = table_->isPlaying() && table_->getData()->getSync()->leaveRequested;
    back_->setVisible(!isLeaving);
    leavePending_->setVisible(isLeaving);
    if (isLeaving || (changed && table_->isPlaying()))
        table_->notify(isLeaving ? Text::LeaveRegistered : Text::LeaveWithdrawn, kLeaveToastSeconds);
    updateStatus();
}

void TableInfo::updateJackpot()
{
    const TableInfoData* info = table_->getData()->getInfo();
    // The exchange stores the new amount and hands back the old one, so the second argument says
    // whether the jackpot grew. Going from 500 to 800 compares 500 < 800 and passes true; falling
    // from 800 to 200 passes false. An equal amount starts no roll.
    if (info && info->jackpot != jackpot)
        counter_->rollTo(info->jackpot, std::exchange(jackpot, info->jackpot) < info->jackpot);
}

void TableInfo::changeBet()
{
    // The bet is the owner's to change only while nobody else has sat down.
    const TableInfoData* info = table_->getData()->getInfo();
    if (info && !table_->getSeats()->areReady())
        Dialogs::changeTableMoney(info->bet, guarded(table_, std::bind_front(&GameTable::sendChangeBetMoney, table_)));
}

void TableInfo::findTable()
{
    debug("btnTableSearch");
    // A player in a game gets a notice instead of the dialog. The dialog is given the current
    // table's number, so nothing opens until the table's info is there.
    if (table_->isMyselfPlaying())
        table_->notify(Text::CannotChangeTableNow);
    else if (const TableInfoData* info = table_->getData()->getInfo())
        Dialogs::findTable({info->tableId}, guarded(table_, std::bind_front(&GameTable::joinTableCallback, table_)));
    debug("btnTableSearch done");
}

void TableInfo::shareScreenshot()
{
    FacebookService* facebook = FacebookService::getInstance();
    // Checked before the capture, so no picture is taken that could not be shared.
    if (!facebook->isFBAppInstalled()) {
        table_->notify(Text::FacebookAppMissing);
        return;
    }
    // The callback holds the service and not this panel, so it does not depend on the panel still
    // being there when the capture ends.
    Director::getInstance()->captureScreen(R::text(FileName::Screenshot), [facebook](bool saved,
                                                                                     const std::string& path) {
        if (!saved)
            return;
        SoundMap::play(Sound::Screenshot);
        // The bonus is asked for from the post callback, with the post's id in hand, and not when
        // sharing starts.
        facebook->sharePhoto(
            path, [facebook](const std::string& post) { FacebookBonusCommand::send(facebook->getFBId(), post); }, {});
    });
}

} // namespace tolvy
