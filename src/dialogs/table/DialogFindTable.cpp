/*
 * Asks the server for the waiting tables when the dialog opens and turns the reply into grid rows
 * under a fixed header. The base class calls initList while the content is built, and the grid
 * made there has to exist before updateGrid fills it. The result of updateGrid goes to showList,
 * which picks the list or the empty notice. A tap on a row passes its table on through the closing
 * callback.
 */
#include "dialogs/table/DialogFindTable.h"

#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "ids/Key.h"
#include "ids/Text.h"
#include "network/commands/LobbyCommands.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

#include <algorithm>

namespace tolvy {
namespace {

constexpr float kIdColumn = 225;
constexpr float kBetColumn = 610;
constexpr float kHeaderFontSize = 50;
constexpr float kFontSize = 45;
constexpr float kRowHeight = 100;
constexpr Margins kBetPadding{120, 0, 0, 0};
constexpr Margins kSeatsPadding{80, 0, 0, 0};
constexpr float kIconGap = 20;

/// The header and the rows share their columns: the number, the bet and the seats, with a separator between them.
GridFormat* setColumns(GridFormat* format, Align betAndSeats)
{
    // Five columns for five cells: both the header and createRow have to add number, separator,
    // bet, separator and seats in this order, or the titles no longer stand over their values.
    return format->setColumns({kIdColumn, 0, kBetColumn, 0, 1},
                              {Align::Center, Align::Center, betAndSeats, Align::Center, betAndSeats});
}

Node* separator()
{
    return TSprite::sprite(Picture::ListSeparator);
}

} // namespace

DialogFindTable::DialogFindTable(std::vector<int32_t> tableIds, std::function<void(RoomTableData*)> onJoin)
    : DialogWaitingList(Text::FindTableTitle, R::text(Key::FindTableDialog)),
      tableIds_(std::move(tableIds)),
      onJoin_(std::move(onJoin))
{}

void DialogFindTable::initList(Node* frame)
{
    tables_ = GridTable::create();
    frame->addChild(tables_->getNode());
    TUI::fit(tables_->getNode());
    tables_->getBody()->setVScroll();

    Grid* header = tables_->getHeader();
    setColumns(header->getFormat(), Align::Center);
    const auto title = [](Text text) { return Labels::text(text, kHeaderFontSize); };
    header->addCells(
        {title(Text::TableColumn), separator(), title(Text::StakeColumn), separator(), title(Text::PlayersColumn)});
    tables_->updateLayout();
}

void DialogFindTable::onOpened()
{
    debug("DialogFindTable::onOpened %d", getOpenNumber());
    // The reply comes later and its handler uses this dialog, so it is wrapped in whileOpen.
    GetWaitingTablesCommand::send(
        whileOpen([this](BufferReader* in) { showList(updateGrid(RoomTableListData::read(in))); }));
}

bool DialogFindTable::updateGrid(RoomTableListData* list)
{
    Grid* rows = tables_->getBody()->getGrid();
    // Rows from an earlier reply go first; otherwise opening the dialog again would list tables
    // twice.
    rows->clear();
    for (RoomTableData* table : list->tables) {
        // The empty test has to come first, as front() needs an element. With ids 7 and 9, table 7
        // is skipped and table 9 still gets a row; with no ids nothing is skipped.
        if (tableIds_.empty() || table->tableId != tableIds_.front())
            rows->add(createRow(table));
    }
    tables_->updateLayout();
    tables_->getBody()->scrollToTop();
    // Counts rows, not received tables: a reply that holds just the player's own table gives false
    // and leads to the empty notice.
    return rows->getRowCount() > 0;
}

Node* DialogFindTable::createRow(RoomTableData* table)
{
    const std::string number = std::to_string(table->tableId);
    NineSlice* ground = named("table" + number, TSprite::scaleSprite(Picture::ListFrame));
    ground->setContentSize({TUI::width(tables_->getNode()), kRowHeight});
    // Without a callback the rows are still shown but do not react to a tap.
    if (onJoin_) {
        // The handler retains the record because the tap can come long after the reply was
        // handled. The closing callback gets its own copies and does not reach back into the
        // dialog.
        Buttons::simple(ground, [this, table = Retained<RoomTableData>(table)] {
            close(true, [onJoin = onJoin_, table] { onJoin(table); });
        });
    }

    Grid* row = Grid::create(
        ground, setColumns(GridFormat::create(), Align::Left)->fixed(GridFixed::Both)->setRowHeight(kRowHeight));
    row->addCells({Labels::text(number, kFontSize), separator()});
    Sprite* lock = TSprite::sprite(Picture::TableLock);
    // An open table gets a gap as wide as the lock, so that mode icons and bets line up in all
    // rows.
    row->add({table->hasPassword ? lock : Grid::space(TUI::width(lock)),
              TSprite::sprite(table->mode == 0 ? Picture::ModeCountRowIcon : Picture::ModeWinnerRowIcon),
              Labels::text(Formats::number(table->bet), kFontSize)},
             row->getCellFormat()->setPadding(kBetPadding)->setSpacing(kIconGap));
    row->add(separator());
    row->add(getSeats(table->maxSize, table->players),
             row->getCellFormat()->setPadding(kSeatsPadding)->setSpacing(kIconGap));
    row->updateLayout();
    return ground;
}

std::vector<Node*> DialogFindTable::getSeats(int seatCount, int playerCount)
{
    // The picture depends on the whole table: 4 players on 4 seats give four full seats, 2 players
    // give two taken seats and then two free ones.
    const Picture taken = playerCount >= seatCount ? Picture::SeatFull : Picture::SeatTaken;
    std::vector<Node*> seats;
    // A negative count would turn into a huge unsigned size here; clamped to 0, it yields an empty
    // list.
    seats.reserve(std::max(seatCount, 0));
    for (int seat = 0; seat < seatCount; ++seat)
        seats.push_back(TSprite::sprite(seat < playerCount ? taken : Picture::SeatFree));
    return seats;
}

} // namespace tolvy
