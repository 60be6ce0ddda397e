/*
 * Fills a table of fixed size with compact ranking rows, each made when the table asks for its
 * cell.
 */
#include "dialogs/ranking/RankingList.h"

#include "core/session/Global.h"
#include "dialogs/ranking/RankingRow.h"
#include "ui/layout/Placing.h"

namespace tolvy {
namespace {

constexpr Size kViewSize{804, 564};
constexpr float kInset = 5;
constexpr float kRowHeight = 114;

} // namespace

RankingList::RankingList(RankingData* ranking)
{
    Node::setContentSize(kViewSize);
    TTableView* table = TTableView::create(nullptr, kViewSize);
    table->setDirection(ScrollDirection::Vertical);
    table->setVerticalFillOrder(FillOrder::TopDown);
    addChild(table);

    GridViewBase* rows = GridViewBase::create(table);
    rows->setRowHeight(kRowHeight);
    // The count and the players are copied into the callbacks, which run after the constructor and
    // so do not need the ranking itself.
    rows->onCountCells([count = static_cast<int>(ranking->players.size())] { return count; });
    rows->onCreateCell([players = ranking->players](TableCell* cell, int index) {
        // Cells count from 0 and ranks from 1, so the cell at index 0 shows rank 1.
        auto* row = place(cell, make<RankingRow>(players[index], index + 1, RankingRow::kCompact), Align::MiddleLeft,
                          {kInset, 0});
        // The player's own row is marked, and the others get a button for their details.
        Global::getInstance()->isMe(players[index]->playerId) ? row->addHighlight() : row->addDetailsButton();
    });
    rows->update();
}

} // namespace tolvy
