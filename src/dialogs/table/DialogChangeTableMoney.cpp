/*
 * Offers the bets of the player's room, without the present one, as a grid of radio buttons and
 * passes the chosen amount to a callback. The constructor fixes the amounts in bets_; initContent
 * then creates the radio group, the options and the confirm button. The options join the group in
 * the order of bets_, so confirm can use the selected index to look up the amount directly.
 */
#include "dialogs/table/DialogChangeTableMoney.h"

#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "ids/Text.h"
#include "network/data/table/LobbyRecords.h"
#include "network/entities/ServerEntities.h"
#include "ui/grid/GridView.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kContentTop = 110;
constexpr float kPromptHeight = 70;
constexpr float kPromptFontSize = 40;
constexpr float kButtonRowHeight = 135;
constexpr float kFrameCaps = 15;
constexpr float kSidePadding = 35;
constexpr float kRowHeight = 145;
constexpr float kThird = 1.f / 3;

constexpr Margins kOptionCaps{130, 0, 30, 0};
constexpr float kTickColumn = 70;
constexpr float kOptionGap = 16;
constexpr Margins kAmountPadding{5, 0, 15, 0};
constexpr float kIconWidth = 44;
constexpr float kIconGap = 10;
constexpr float kBetFontSize = 50;
constexpr float kHeldOpacity = 0.5f;
constexpr Color kHeldColor{73, 73, 73};

/// The bets of the player's room, less the present one. A room without a list of its own takes the last.
std::vector<int64_t> otherBets(int64_t currentBet)
{
    const auto& sent = ServerEntities::getInstance()->betOptions()->bets;
    const auto& lists = sent.empty() ? TableBetOptions::createDefault()->bets : sent;
    const int8_t room = Global::getInstance()->getLocation()->room;
    // Rooms count from 1: with four lists, room 2 takes lists[1], while 0 and 5 take the last. The
    // amounts are copied, so that erasing the present bet leaves the shared lists as they are.
    std::vector<int64_t> bets = (room >= 1 && room <= std::ssize(lists) ? lists[room - 1] : lists.back()).amounts;
    // A present bet that is not in the list erases nothing, and the whole list stays on offer.
    if (const auto current = std::ranges::find(bets, currentBet); current != bets.end())
        bets.erase(current);
    return bets;
}

} // namespace

DialogChangeTableMoney::DialogChangeTableMoney(int64_t currentBet, std::function<void(int64_t)> onChosen)
    : DialogCommon(Text::ChangeBetTitle), bets_(otherBets(currentBet)), onChosen_(std::move(onChosen))
{}

void DialogChangeTableMoney::initContent(Node* panel)
{
    // addOptions puts its radios into this group, so the group has to exist first.
    options_ = RadioGroupBase::create(panel);
    NineSlice* frame = TSprite::scaleSprite(allRound(kFrameCaps), Picture::BetOptionsPanel);
    addOptions(frame);

    Grid* column = Grid::create();
    column->add(Labels::text(Text::ChangeBetPrompt, kPromptFontSize),
                column->getCellFormat()->setHeight(kPromptHeight));
    column->add(frame);
    column->add(named("confirm", Buttons::yellow(Text::Agree, [this] { confirm(); }))->getNode(),
                column->getCellFormat()->setHeight(kButtonRowHeight));
    column->updateLayout();
    place(panel, column->getNode(), Align::TopCenter, {0, kContentTop});
}

void DialogChangeTableMoney::addOptions(Node* frame)
{
    GridView* list = GridView::create();
    list->setVScroll();
    list->getGrid()
        ->getFormat()
        ->setColumns({kThird, kThird, kThird}, {Align::Left, Align::Center, Align::Right})
        ->setGridPadding({kSidePadding, 0, kSidePadding, 0})
        ->setRowHeight(kRowHeight)
        ->fixed(GridFixed::Width);
    frame->addChild(list);
    // The columns are thirds of the list, so their width can be read only after the list has been
    // fitted to the frame.
    TUI::fit(list);
    const float width = list->getGrid()->getColumnWidths().front() - kOptionGap;
    for (const int64_t bet : bets_)
        list->getGrid()->add(createBetOption(bet, width));
    list->updateLayout();
}

Node* DialogChangeTableMoney::createBetOption(int64_t bet, float width)
{
    NineSlice* ground = named("bet" + std::to_string(bet), TSprite::scaleSprite(kOptionCaps, Picture::BetOption));
    Sprite* tick = TSprite::sprite(Picture::BetOptionTick);
    Sprite* icon = TSprite::sprite(Picture::GoldIcon);
    TUI::scaleToWidth(icon, kIconWidth);
    Label* amount = Labels::text(Formats::number(bet), kBetFontSize);
    TUI::width(ground, width);
    // What is left for the number: an option 320 wide gives 320 - 70 - 5 - 44 - 10 - 15 = 176. A
    // wider number is shrunk to that.
    const float room = width - kTickColumn - kAmountPadding.left - kIconWidth - kIconGap - kAmountPadding.right;
    if (TUI::width(amount) > room)
        Labels::shrinkToFit(amount, room);

    Grid* face = Grid::create(ground, GridFormat::create()
                                          ->setColumns({kTickColumn, 1}, {Align::Center, Align::Left})
                                          ->setRowHeight(TUI::height(ground))
                                          ->fixed(GridFixed::Both));
    face->add(tick);
    face->add({icon, amount}, face->getCellFormat()->setSpacing(kIconGap)->setPadding(kAmountPadding));
    face->updateLayout();
    Node* overlay = place(ground, TUI::cloneMask(ground, kHeldOpacity, kHeldColor), Align::MiddleCenter);

    // The looks are closures that copy the node pointers, since the radio can call them after this
    // method has returned.
    const auto showAtRest = [=](bool isChecked) {
        tick->setVisible(isChecked);
        overlay->setVisible(false);
        amount->setColor(Color::Yellow);
    };
    const auto showHeld = [=] {
        overlay->setVisible(true);
        amount->setColor(kHeldColor);
    };
    // showAtRest resets the overlay and the number's color but not the gray, so it does not lead
    // back from this look.
    const auto showUnaffordable = [=] {
        ground->setGray(true);
        icon->setGray(true);
        amount->setColor(Color::Gray);
    };
    showAtRest(false);
    RadioBase* radio = RadioGeneric::create(
        ground, [=] { showAtRest(true); }, [=] { showAtRest(false); }, showHeld, showUnaffordable);
    // Added even when the bet cannot be afforded, because a gap would shift the later indexes away
    // from bets_.
    options_->add(radio);
    if (!RoomTableData::canCover(bet, Global::getInstance()->getPlayerInfo()->getGold()))
        radio->disable();
    return ground;
}

void DialogChangeTableMoney::confirm()
{
    // A second press while the dialog is closing must not report the bet twice.
    if (isClosing())
        return;
    close(false);
    // With nothing selected the index is below 0, and the dialog closes without calling back.
    if (const int chosen = options_->getSelectedIndex(); chosen >= 0)
        callIfSet(onChosen_, bets_[chosen]);
}

} // namespace tolvy
