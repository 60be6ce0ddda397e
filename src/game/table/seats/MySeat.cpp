/*
 * Lays out the player's own seat and carries a turn from its start to the play. getTurn shows the
 * action bar and works out whether passing is all that is left; from then on each change of
 * selection moves the suggestion between the buttons. Plays and passes go to the table as
 * requests, by button or by autoPlay. The bar lives on the deck and not in the seat, so it is
 * placed and raised separately.
 */
#include "game/table/seats/MySeat.h"

#include "game/logic/HandPicker.h"
#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "social/chat/ChatBubble.h"
#include "ui/layout/Scaler.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

constexpr float kHeight = 300;
constexpr float kAvatarSize = 197;
constexpr float kInfoMiddle = 200;
constexpr float kInfoRise = 20;
constexpr float kGapBesideInfo = 100;
/// Beyond the avatar's column, for the gold beneath it that is wider and the owner's key.
constexpr float kHandClearOfInfo = 40;
constexpr float kSortInset = 30;
constexpr float kButtonGap = 100;
constexpr float kSuggestionRise = 5;
constexpr float kTipRise = 30;
constexpr float kAutoPlayDelay = 1;

/// The best combination around the one selected card, or null.
Hand* leadWith(const PlayHand* cards)
{
    // The order is the preference: the first kind found wins, with groups of three and then two
    // tried last.
    for (Hand* hand : {cards->getSanh(Hand::kAnyLength), cards->getThong(Hand::kAnyLength), cards->getTuquy(),
                       cards->getBo(3), cards->getBo(2)}) {
        if (hand)
            return hand;
    }
    return nullptr;
}

} // namespace

// The order matters. The seat's width and the info's place must be known before initCards, since
// fitHand measures both, and the tips are placed beside the info too.
void MySeat::initContent()
{
    TUI::keepPlaced(this, [this] { setContentSize({TUI::fullWidth(getParent()), kHeight}); });
    initInfo(kAvatarSize);
    TUI::keepPlaced(this, [this] { updateLayout(); });
    ChatBubble::getInstance()->addTo(getAvatar());
    initCards();
    initButtons();
    states_ = MyStates::create(this);
    tips_ = addHidden(this, TableTips::create());
    tips_->onTipChanged([this] { placeTip(); });
    TUI::keepPlaced(tips_, [this] { placeTip(); });
}

void MySeat::initCards()
{
    // Runs before the cards are made, because they are created from the format it changes.
    fitHand();
    cards_ = hand_ = addTo(this, named("hand", MyCards::create(this, getFormat()->cards)));
    hand_->onSelectionChanged([this] { suggestPlay(); });
    TUI::keepPlaced(hand_, [this] {
        fitHand();
        TUI::center(hand_);
    });
}

void MySeat::fitHand()
{
    CardsFormat* format = getFormat()->cards;
    // The hand is centred, so keeping clear of the seat's name, avatar and gold takes as much room on either side.
    const float room = TUI::width(this) - 2 * (TUI::rightMost(info_->getNode()) + kHandClearOfInfo);
    // One card takes its full width and the others add a step each. With 600 of room and cards 120
    // wide, the steps share 480. The smaller value is kept, so a spread that already fits stays as
    // it is.
    format->spreadOffset.width =
        std::min(format->spreadOffset.width, (room - format->cardSize.width) / (CardPack::kCardsInHand - 1));
}

void MySeat::initButtons()
{
    const auto button = [](const char* name, Picture picture, Callback click) {
        return named(name, Buttons::simple(picture, std::move(click)))->getNode();
    };
    sort_ = addHidden(this, button("sort", Picture::SortButton, [this] { hand_->sort(); }));
    TUI::keepPlaced(sort_, [this] { TUI::alignMiddleRight(sort_, Scaler::point(-kSortInset, 0)); });
    discard_ = button("discard", Picture::DiscardButton, [this] { getTable()->sendDiscard(hand_->getDiscardHand()); });
    pass_ = button("pass", Picture::PassButton, [this] { getTable()->sendPass(); });

    Grid* bar = Grid::create(nullptr, GridFormat::create()->setColumnCount(2)->setCellSpacing({kButtonGap, 0}));
    bar->addCells({pass_, discard_});
    bar->updateLayout();
    actionBar_ = addHidden(getTable()->getDeck(), bar->getNode());
    // A child of the bar, so it disappears with the bar when the turn ends.
    suggestion_ = addHidden(actionBar_, named("suggestion", createAnimation(Animation::Suggestion)));
}

void MySeat::updateLayout()
{
    info_->updateLayout();
    TUI::relative(info_->getNode(), Align::BottomCenter, Align::BottomLeft, {Scaler::width(kInfoMiddle), -kInfoRise});
    settleInfo();
}

// Centres the tip if it clears the info, and otherwise wraps it into the space on the right. At
// scale 1, in a seat 1200 wide with the info ending at 260, the tip may start at 360. A tip 900
// wide would start at 150 when centred, so it is fitted to 840 and starts at 360.
void MySeat::placeTip()
{
    TUI::alignBottomCenter(tips_, {0, -kTipRise});
    const float left = TUI::rightMost(info_->getNode()) + Scaler::width(kGapBesideInfo);
    if (TUI::left(tips_) >= left)
        return;
    tips_->fitTip(TUI::width(this) - left);
    TUI::alignBottomLeft(tips_, {left, -kTipRise});
}

ScriptAction* MySeat::pickUp(const CardList& values)
{
    hand_->setCardValues(values);
    hand_->getLayout()->setSpread(true);
    // The hand becomes playable in the last step, after the reveal and the spread, so cards cannot
    // be selected while they still move. An empty hand gets no sort button.
    return step::inTurn({hand_->reveal(), hand_->spread(), step::call([this] {
                             allowSort(!hand_->empty());
                             hand_->setSelectable(true);
                         })});
}

void MySeat::putDown()
{
    allowSort(false);
    hand_->setSelectable(false);
    hand_->cancelDrag();
}

void MySeat::updateZorders()
{
    TableDeck::raise(actionBar_);
}

void MySeat::getTurn(float timeLeft, float since)
{
    TableSeat::getTurn(timeLeft, since);
    const Hand* toBeat = getTable()->getData()->getLastHand();
    // With nothing to beat the player leads, and the pass button is hidden.
    pass_->setVisible(toBeat != nullptr);
    placeActionBar();
    updateZorders();
    actionBar_->setVisible(true);
    // Set before suggestPlay, which reads it. It is false when leading.
    mustPass_ = toBeat && !HandPicker::hasHandAgainst(hand_->getSelection(), toBeat);
    suggestPlay();
    if (AppSettings::getInstance()->getBool(Setting::AutoPlay))
        scheduleOnce(R::text(Key::AutoPlay), kAutoPlayDelay, [this] { autoPlay(); });
}

void MySeat::placeActionBar()
{
    TUI::onTop(actionBar_, this);
}

void MySeat::loseTurn()
{
    TableSeat::loseTurn();
    actionBar_->setVisible(false);
}

void MySeat::pass()
{
    TableSeat::pass();
    hand_->clearSelection();
}

ScriptAction* MySeat::discard(const CardList& values)
{
    // Clearing is a step of the sequence, so it happens when the discard plays and not when the
    // action is built.
    return step::inTurn({step::call([this] { hand_->clearSelection(); }), TableSeat::discard(values)});
}

void MySeat::reset()
{
    TableSeat::reset();
    loseTurn();
    putDown();
    suggestion_->setVisible(false);
    // An automatic play still waiting out its delay must not go off after the reset.
    unschedule(R::text(Key::AutoPlay));
}

void MySeat::suggestPlay()
{
    const Hand* selected = hand_->getSelection()->getSelectedHand();
    // When nothing in hand can beat the last play, the pass button is pointed out whatever is
    // selected. Otherwise the discard button is, but only while the selection can be played.
    suggestion_->setVisible(mustPass_ || selected->canPlayAgainst(getTable()->getData()->getLastHand()));
    TUI::onTop(suggestion_, mustPass_ ? pass_ : discard_, {0, -kSuggestionRise});
}

// Tries the held cards in turn, each as the single selected card, and sends the first hand found
// around one. If the first card yields nothing and the second does, the second's hand goes out and
// the rest are not tried. With no hand at all it passes, or plays its lowest card when leading.
void MySeat::autoPlay()
{
    const Hand* held = Hand::create(hand_->getCardValues());
    if (held->empty())
        return;
    const Hand* toBeat = getTable()->getData()->getLastHand();
    PlayHand* cards = PlayHand::create(held->getCards());
    for (CardData* card : held->getCards()) {
        cards->setSelection({card});
        if (const Hand* hand = toBeat ? HandPicker::getHandAgainst(cards, toBeat) : leadWith(cards))
            return getTable()->sendDiscard(hand);
    }
    toBeat ? getTable()->sendPass() : getTable()->sendDiscard(Hand::create({held->getLowestCard()}));
}

} // namespace tolvy
