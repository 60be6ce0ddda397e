/*
 * Shows a finished game as a scrolling grid, one block per player, in the order set by the sort in
 * the constructor; index 0 therefore stands for the winner in the medal, the colours and the
 * texts. For each hand, HandPicker::extractThoi picks the penalty groups, createRow draws them
 * ahead of the other cards, and getThoiText names them through penaltyOf for the tag on the row.
 * The result sound starts when the dialog opens and is stopped when it closes.
 */
#include "dialogs/table/DialogGameResult.h"

#include "core/content/SoundMap.h"
#include "core/util/Convention.h"
#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "game/logic/HandPicker.h"
#include "game/table/TableData.h"
#include "game/table/cards/CardPack.h"
#include "game/table/cards/TableCards.h"
#include "game/table/cards/TableDeck.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "ui/grid/GridView.h"
#include "ui/layout/Placing.h"
#include "ui/layout/TSprite.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kFrameCaps = 20;
constexpr Margins kFrameMargins{25, 125, 25, 30};
constexpr Margins kListMargins{0, 2, 0, 2};
constexpr int kColumns = 5;
constexpr float kRankColumn = 105;
constexpr float kNameColumn = 375;
constexpr float kRowHeight = 78;
constexpr float kRankScale = 0.9f;
constexpr float kFontSize = 45;
// A height of 1 would be read as a share.
constexpr float kLineHeight = 1.01f;

constexpr Margins kCardsPadding{20, 0, 0, 0};
constexpr float kCardWidth = 110;
constexpr Size kCardSpread{50, 0};
constexpr Margins kTagCaps{30, 0, 50, 0};
constexpr float kTagMargins = 100;
constexpr float kTagFontSize = 35;
constexpr Vec2 kTagTextRise{0, -3};
constexpr Vec2 kTagOverhang{-5, 5};

constexpr Picture kRankIcons[] = {Picture::ResultFirst, Picture::ResultSecond, Picture::ResultThird,
                                  Picture::ResultFourth};

/// In the order in which the line names them.
constexpr Text kPenalties[] = {Text::PenaltyTwos,        Text::PenaltyThreePairRun, Text::PenaltyFour,
                               Text::PenaltyFourPairRun, Text::PenaltyFivePairRun,  Text::PenaltySixPairs,
                               Text::PenaltyDragon};

// Gives a group the one penalty text it counts under, or nothing if no kind matches. getThoiText
// uses it as a projection, so a group is never counted under two texts.
std::optional<Text> penaltyOf(const Hand* group)
{
    // The first match wins, so the order decides for a group that fits several kinds; longer runs
    // stand before shorter ones. All tests have run before the loop starts, so none may rely on an
    // earlier one having failed.
    const std::pair<bool, Text> kinds[] = {
        {group->isBo2() || group->isRac2(), Text::PenaltyTwos},
        {group->isSanhRong(), Text::PenaltyDragon},
        {group->is6Doi(), Text::PenaltySixPairs},
        {group->isThong(5), Text::PenaltyFivePairRun},
        {group->isThong(4), Text::PenaltyFourPairRun},
        {group->isThong(3), Text::PenaltyThreePairRun},
        {group->isTuquy(), Text::PenaltyFour},
    };
    for (const auto& [matches, penalty] : kinds) {
        if (matches)
            return penalty;
    }
    return std::nullopt;
}

// Works in two passes over one row: first the cards of the penalty groups, then what is left of
// the hand.
TableCards* createRow(const CardList& cards, const HandList& penalties)
{
    CardsFormat* format = CardsFormat::create();
    format->alignment = Align::Left;
    format->anchor = Align::MiddleLeft;
    format->cardSize = CardPack::getCardSize(kCardWidth);
    format->spreadOffset = kCardSpread;
    TableCards* row = TableCards::create(format);
    const auto add = [row](CardData* card) {
        TableCard* view = TableCard::create(card, TableCard::Style::Result);
        view->reveal();
        row->addCard(view, true);
        return view;
    };

    // Remembers what is already in the row, since the penalty cards are also part of the full
    // hand. With a group of four in a hand of six, the first pass adds four cards and the second
    // skips those and adds two faded ones.
    Hand* shown = Hand::create({});
    for (const Hand* group : penalties) {
        shown->addCards(group->getCards());
        std::ranges::for_each(group->getCards(), add);
    }
    for (CardData* card : cards) {
        // Cards without a proper number and suit are left out of this pass.
        if (card->isValid() && !shown->hasCard(card)) {
            shown->add(card);
            add(card)->fade();
        }
    }
    row->arrange(0, 0)->run({});
    return row;
}

void addTag(Node* row, const std::string& text, Picture picture)
{
    Label* label = Labels::text(text, kTagFontSize, FontStyle::Italic);
    NineSlice* tag = TSprite::scaleSprite(kTagCaps, picture);
    // The tag grows with its text but never shrinks below the picture's own width: a label 200
    // wide asks for 300, and a picture of 320 stays at 320.
    TUI::width(tag, std::max(TUI::width(tag), TUI::width(label) + kTagMargins));
    place(tag, label, Align::MiddleCenter, kTagTextRise);
    place(row, tag, Align::BottomLeft, kTagOverhang)->setZOrder(TableDeck::nextZorder(1));
}

} // namespace

DialogGameResult::DialogGameResult(TableData* table, FinishGameData* result)
    : DialogCommon(Text::GameResultTitle), table_(table), result_(result)
{
    // Has to happen before the content is built, because addPlayer reads the place from the index.
    // It reorders the caller's record, not a copy.
    result_->sort();
}

void DialogGameResult::onOpened()
{
    callIfSet(openedHook);
    SoundMap::play(Sound::GameResult);
}

bool DialogGameResult::onClosing(bool dismissed)
{
    // There may be no such sound, and then nothing has to be stopped. The sound ends before the
    // base class gives its answer, whatever that answer is.
    if (SoundData* sound = SoundMap::getInstance()->get(Sound::GameResult))
        sound->stop();
    return DialogCommon::onClosing(dismissed);
}

void DialogGameResult::initContent(Node* panel)
{
    NineSlice* frame = named("results", TSprite::scaleSprite(allRound(kFrameCaps), Picture::ResultFrame));
    panel->addChild(frame);
    TUI::fit(frame, kFrameMargins);

    GridView* list = GridView::create();
    list->setVScroll();
    list->getGrid()
        ->getFormat()
        ->setColumns({kRankColumn, 0, kNameColumn, 0, 1},
                     {Align::Center, Align::Center, Align::Center, Align::Center, Align::Left})
        ->setRowHeight(kRowHeight)
        ->fixed(GridFixed::Width);
    frame->addChild(list);
    TUI::fit(list, kListMargins);
    for (int index = 0; index < std::ssize(result_->players); ++index)
        addPlayer(list->getGrid(), result_->players[index], index);
    list->updateLayout();
}

// Fills two grid lines and a thin rule below them. All cells but the name span both lines, so the
// money change, added after the cards, lands in the one gap left, under the name. Changing the
// order of the calls moves cells into other columns.
void DialogGameResult::addPlayer(Grid* list, const FinishGamePlayerData* player, int index)
{
    const bool first = index == 0;
    const auto twoRows = [list] { return list->getCellFormat()->setRowSpan(2); };

    Node* medal = getRankIcon(index);
    if (medal)
        medal->setScale(kRankScale);
    // Places without a medal get an empty node, since a missing cell would shift the separator and
    // all that follows one column to the left.
    list->add(medal ? medal : Node::create(), twoRows());
    list->add(TSprite::sprite(Picture::ResultSeparator), twoRows());
    Label* name = Labels::text("", kFontSize, FontStyle::Regular, {}, TextAlign::Center);
    Convention::setText(name, player->playerName, kNameColumn, 1);
    list->add(name);
    list->add(TSprite::sprite(Picture::ResultSeparator), twoRows());
    list->add(createCards(player->cards, first), twoRows()->setPadding(kCardsPadding));

    Label* change = Labels::text(Formats::number(table_->getDisplayCoin(player->moneyChange), true), kFontSize);
    change->setColor(first ? Color::Yellow : Color::White);
    list->add(change);
    // Spans all five columns, so the next player starts on a fresh line, and replaces the normal
    // row height with its own.
    list->add(TSprite::sprite(Picture::ResultLine),
              list->getCellFormat()->setColSpan(kColumns)->setHeight(kLineHeight));
}

Node* DialogGameResult::getRankIcon(int index)
{
    // Indexes 0 to 3 have a picture; -1 and 4 both give null, which addPlayer replaces with an
    // empty node.
    return index >= 0 && index < std::ssize(kRankIcons) ? TSprite::sprite(kRankIcons[index]) : nullptr;
}

Node* DialogGameResult::createCards(const CardList& cards, bool first)
{
    // Only the winner gets the picture for an empty hand. An empty hand in another place goes on
    // and gives a row without cards.
    if (first && cards.empty())
        return TSprite::sprite(Picture::ResultWinner);

    const HandList penalties = HandPicker::extractThoi(Hand::create(cards));
    TableCards* row = createRow(cards, penalties);
    // A hand that still has its full size means that the player has put down no card. That text
    // takes precedence over the penalty names: the winner is shown an instant win, the others that
    // they played nothing.
    const std::string line = cards.size() == CardPack::kCardsInHand
                                 ? R::text(first ? Text::ResultInstantWin : Text::ResultNoCardPlayed)
                                 : getThoiText(penalties);
    if (!line.empty())
        addTag(row, line, first ? Picture::ResultWinnerTag : Picture::ResultPenaltyTag);
    return row;
}

std::string DialogGameResult::getThoiText(const HandList& groups)
{
    std::vector<std::string> names;
    // Runs through the fixed list instead of the groups, so the names come in the same order
    // whatever the order of the groups.
    for (const Text penalty : kPenalties) {
        // The projection turns each group into its penalty before comparing; groups without one
        // are empty optionals and match no entry.
        const auto count = std::ranges::count(groups, std::optional(penalty), penaltyOf);
        // Two fours have a text of their own, and a single four uses the plain one. The other
        // kinds are named once however often they occur, so two groups of twos still add one name.
        if (penalty == Text::PenaltyFour && count == 2)
            names.push_back(R::text(Text::PenaltyTwoFours));
        else if (penalty == Text::PenaltyFour ? count == 1 : count > 0)
            names.push_back(R::text(penalty));
    }
    // createCards takes the empty string as a sign to add no tag, so the surrounding phrase must
    // not be formatted around nothing.
    if (names.empty())
        return {};
    return Formats::format(Text::PenaltyLine, ExString::join(R::text(Token::PenaltySeparator), names));
}

} // namespace tolvy
