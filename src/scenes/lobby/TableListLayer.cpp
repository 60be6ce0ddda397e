/*
 * Draws table records as a scrolling list and keeps row nodes only for the part in view. tables_
 * holds the records and rows_ maps an index in it to a node, so the two must agree: whenever the
 * number or order of records changes, resizeList() drops the rows and builds them anew. Changes to
 * one table go into its record first, then updateTableItem() redraws the row if it exists. The
 * vertical offset rises from its minimum at the top of the list to 0 at the end, and the scroll
 * arithmetic rests on that.
 */
#include "scenes/lobby/TableListLayer.h"

#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "scenes/lobby/LobbyMeasures.h"
#include "ui/avatars/TableIcons.h"
#include "ui/grid/Grid.h"
#include "ui/layout/Scaler.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kSideMargins = 35;
constexpr float kTitlesMiddle = 61;
constexpr float kListTop = 110;
constexpr float kListHeight = 638;
constexpr float kRowHeight = 98;
constexpr float kRowDrop = 3.5f;
constexpr float kFontSize = 30;
constexpr float kScrollSeconds = 0.3f;

constexpr Size kBetCell{365, kRowHeight};
constexpr float kModeIconLeft = 35;
constexpr float kBetLeft = 105;
constexpr Size kSeatsCell{265, kRowHeight};
constexpr float kFirstSeatLeft = 40;
constexpr float kSeatGap = 15;
constexpr float kStatusIconLeft = 5;
// The highest index into the status icons, so it has to grow with them and with the run of status
// texts.
constexpr int kLastStatus = 3;

// Adds the child at the given left distance, vertically centred, and returns it with its own type
// so that calls can be chained.
template <class Child>
Child* addAt(Node* parent, Child* child, float left)
{
    parent->addChild(child);
    TUI::alignMiddleLeft(child, {left, 0});
    return child;
}

/// Number, bet, seats and status, with a separator between each two.
Node* columns(float width, const std::array<Node*, 4>& cells, Picture separator)
{
    constexpr float kSeparator = 4;
    // The four shares add up to 1, and the separators between them are 4 wide. Titles and rows
    // both come through here, which keeps their columns in the same proportions.
    GridFormat* format =
        GridFormat::create()->setColumns({0.12f, kSeparator, 0.32f, kSeparator, 0.22f, kSeparator, 0.34f});
    Grid* grid = Grid::create(Grid::space(width), format->fixed(GridFixed::Width));
    for (Node* cell : cells) {
        // Four cells and three separators fill the seven columns, so the first cell gets no
        // separator before it.
        if (cell != cells.front())
            grid->add(TSprite::sprite(separator));
        grid->add(cell);
    }
    grid->updateLayout();
    return grid->getNode();
}

Node* createMoneyBet(int mode, int64_t bet)
{
    Node* cell = Node::create();
    cell->setContentSize(kBetCell);
    addAt(cell, TSprite::sprite(mode == 0 ? Picture::ModeCountRowIcon : Picture::ModeWinnerRowIcon), kModeIconLeft);
    // A bet of 0 or less is labelled free only if the setting asks for it. Otherwise the number
    // itself is shown, such as 0.
    const bool isFree = bet <= 0 && AppSettings::getInstance()->getBool(Setting::LabelFreeTables);
    addAt(cell, Labels::text(isFree ? R::text(Text::FreeTable) : Formats::number(bet), kFontSize), kBetLeft)
        ->setColor(isFree ? Color::Gray : Color::White);
    return cell;
}

// Seats count from 1. With 2 players at 4 seats, seats 1 and 2 are Occupied and 3 and 4 are Free.
// With 4 players the test for a full table comes first, and all four are Full.
PlayerIcon::PlayerType getPlayerIconState(int seat, int players, int seats)
{
    using enum PlayerIcon::PlayerType;
    return players >= seats ? Full : seat <= players ? Occupied : Free;
}

// Places each icon by the right edge of the one before. With icons 45 wide, the first spans 40 to
// 85 and the second starts at 100.
Node* createTablePlayers(int players, int seats)
{
    Node* cell = Node::create();
    cell->setContentSize(kSeatsCell);
    float left = kFirstSeatLeft;
    for (int seat = 1; seat <= seats; ++seat)
        left =
            TUI::rightMost(addAt(cell, PlayerIcon::create(getPlayerIconState(seat, players, seats)), left)) + kSeatGap;
    return cell;
}

Node* createTableStatus(int status, bool hasPassword)
{
    constexpr Picture kIcons[] = {Picture::Blank, Picture::TableStatusStarting, Picture::TableStatusPlaying,
                                  Picture::TableStatusFinished};
    // An unknown status such as -1 or 7 falls back to 0, the blank icon with the waiting text, so
    // the array is not read out of bounds.
    status = status >= 0 && status <= kLastStatus ? status : 0;
    Sprite* cell = TSprite::sprite(Picture::TableStatus);
    addAt(cell, TSprite::sprite(kIcons[status]), kStatusIconLeft);
    // The text is found by counting on from the waiting text, so the status texts must stay in the
    // same order as the icons. center() replaces the left position given to addAt().
    TUI::center(addAt(cell, Labels::text(idAfter(Text::TableStatusWaiting, status), kFontSize), 0));
    if (hasPassword)
        addAt(cell, named("lock", TSprite::sprite(Picture::TableLock)), 0);
    return cell;
}

} // namespace

TableListLayer::TableListLayer(OnTap onTap)
    : onTap_(std::move(onTap)), rowHeight_(Scaler::width(kRowHeight)), list_(ScrollView::create())
{
    // The panel gets its size first, because the background is fitted to it and the list takes its
    // width from it.
    TUI::keepPlaced(this, [this] { Node::setContentSize(lobby::tablePanelSize()); });
    NineSlice* background = addAt(this, TSprite::scaleSprite(Picture::TableListPanel), 0);
    TUI::keepPlaced(background, [background] { TUI::fit(background); });
    addChild(named("tables", list_.get()));
    list_->setBounce(true);
    list_->onEvent([this](ScrollEvent) { showRowsInSight(); });
    TUI::keepPlaced(list_, [this] { layOutList(); });
}

void TableListLayer::layOutList()
{
    // The position is kept as a number of rows, measured with the old row height before that
    // changes. An offset of -500 with a minimum of -1000 and rows of 100 means 5 rows above. If
    // rows become 120 and the minimum -1200, the new offset is -600.
    const float rowsAbove = (list_->getOffset().y - list_->getMinOffset().y) / rowHeight_;
    list_->setContentSize({TUI::width(this) - kSideMargins, kListHeight});
    TUI::alignTopCenter(list_, {0, kListTop});
    rowHeight_ = Scaler::width(kRowHeight);
    // The titles read the list's width, so they come after its new size.
    addTitles();
    resizeList();
    list_->setOffset({0, std::min(0.f, list_->getMinOffset().y + rowsAbove * rowHeight_)});
    // resizeList() has already made rows, but for the offset before this one, so the range is
    // worked out again.
    showRowsInSight();
}

void TableListLayer::addTitles()
{
    const auto title = [](Picture picture) {
        Sprite* sprite = TSprite::sprite(picture);
        TUI::scaleByScreenWidth(sprite);
        return sprite;
    };
    // Titles are built for one width. They are made anew at each layout, and the old ones have to
    // go first.
    if (titles_)
        titles_->removeFromParent();
    titles_ = columns(TUI::width(list_),
                      {title(Picture::TableTitleNumber), title(Picture::TableTitleBet),
                       title(Picture::TableTitlePlayers), title(Picture::TableTitleStatus)},
                      Picture::TableTitleSeparator);
    addChild(titles_);
    TUI::relative(titles_, Align::MiddleCenter, Align::TopCenter, {0, kTitlesMiddle});
}

void TableListLayer::updateList(const RecordList<RoomTableData>& tables)
{
    tables_ = tables;
    resizeList();
    list_->scrollToTop();
}

// Looks for the table's own row, then for the first empty one, and appends only if neither exists.
// An appended record changes the list's length, so the rows are rebuilt, while a replaced one
// needs just its row redrawn.
void TableListLayer::updateTable(RoomTableData* table)
{
    int index = findTableById(table->tableId);
    if (index < 0)
        index = findEmptyTable();
    if (index < 0) {
        tables_.emplace_back(table);
        resizeList();
        return;
    }
    // Read before the old record is replaced. The selection survives only if the same table is
    // updated and still has players, so a table that takes over an empty row does not inherit it.
    table->selected = tables_[index]->selected && tables_[index]->tableId == table->tableId && table->players > 0;
    tables_[index] = table;
    updateTableItem(index);
}

void TableListLayer::updateTableSize(int32_t tableId, int8_t players)
{
    if (const int index = findTableById(tableId); index >= 0) {
        tables_[index]->players = players;
        // Kept in step with the player count, because findEmptyTable() offers such a row to the
        // next unlisted table.
        tables_[index]->isEmpty = players <= 0;
        updateTableItem(index);
    }
}

void TableListLayer::updateTableStatus(int32_t tableId, int8_t status)
{
    if (const int index = findTableById(tableId); index >= 0) {
        tables_[index]->status = status;
        updateTableItem(index);
    }
}

bool TableListLayer::scrollToTable(int32_t tableId)
{
    if (tableId < 0)
        return false;
    // The old selection goes before the search, so an id that is not listed still clears it. A
    // negative id returns earlier and leaves it alone.
    clearSelected();
    const int index = findTableById(tableId);
    if (index < 0)
        return false;
    tables_[index]->selected = true;
    updateTableItem(index);
    // The target puts the row at the top of the view, but 0 caps it, so rows near the end stop
    // lower down. A row not yet in view is drawn as selected when the glide brings it in.
    list_->animateOffset({0, std::min(0.f, list_->getMinOffset().y + index * rowHeight_)}, kScrollSeconds);
    return true;
}

void TableListLayer::clearSelected()
{
    for (int index = 0; index < std::ssize(tables_); ++index) {
        // exchange() resets the mark and tells whether it was set, so only rows that were selected
        // are redrawn.
        if (std::exchange(tables_[index]->selected, false))
            updateTableItem(index);
    }
}

int TableListLayer::findTableById(int32_t tableId) const
{
    const auto found =
        std::ranges::find_if(tables_, [tableId](RoomTableData* table) { return table->tableId == tableId; });
    return found == tables_.end() ? -1 : static_cast<int>(found - tables_.begin());
}

int TableListLayer::findEmptyTable() const
{
    const auto found = std::ranges::find_if(tables_, [](RoomTableData* table) { return table->isEmpty; });
    return found == tables_.end() ? -1 : static_cast<int>(found - tables_.begin());
}

void TableListLayer::resizeList()
{
    // The map and the list's children are emptied together, so no node remains under an index that
    // now means another table.
    rows_.clear();
    list_->removeAllChildren();
    list_->setInnerSize({0, rowHeight_ * static_cast<float>(tables_.size())});
    showRowsInSight();
}

void TableListLayer::showRowsInSight()
{
    // With 250 hidden above, rows of 98 and a view of 638, first is 2 and last is 9. The bounce
    // can make the hidden part negative, hence the lower limit of 0. An empty list gives a last of
    // -1, so old rows are removed and none are made.
    const float hiddenAbove = list_->getOffset().y - list_->getMinOffset().y;
    const int first = std::max(0, static_cast<int>(hiddenAbove / rowHeight_));
    const int last =
        std::min(static_cast<int>(tables_.size()) - 1, static_cast<int>((hiddenAbove + kListHeight) / rowHeight_));
    std::erase_if(rows_, [&](const auto& row) {
        const bool isOutOfSight = row.first < first || row.first > last;
        if (isOutOfSight)
            row.second->removeFromParent();
        return isOutOfSight;
    });
    for (int index = first; index <= last; ++index) {
        if (!rows_.contains(index)) {
            // The node must be in the map before updateTableItem() runs, which finds it there and
            // fills it.
            rows_[index] = createTableItem(index);
            updateTableItem(index);
        }
    }
}

Node* TableListLayer::createTableItem(int index)
{
    Node* item = Node::create();
    item->setContentSize({TUI::width(list_), rowHeight_});
    list_->addChild(item);
    TUI::top(item, index * rowHeight_);
    // The handler keeps the index, not the record, so a tap passes on the record that
    // updateTable() last put there.
    Buttons::simple(item, [this, index] { onTap_(tables_[index]); });
    return item;
}

void TableListLayer::updateTableItem(int index)
{
    const auto row = rows_.find(index);
    // A table out of sight has no node to redraw. Its record is already changed, and the row is
    // built from that when it scrolls in.
    if (row == rows_.end())
        return;
    Node* item = named("table" + std::to_string(tables_[index]->tableId), row->second.get());
    Node* content = createTableContent(tables_[index]);
    // Only the content is swapped. The item keeps its position and its tap handler, while its name
    // is set again because the row may now show another table.
    item->removeAllChildren();
    item->addChild(content);
    TUI::scaleToWidth(content, TUI::width(item));
    TUI::center(content);
}

Node* TableListLayer::createTableContent(const RoomTableData* table) const
{
    Sprite* row = table->selected ? named("selectedTable", TSprite::sprite(Picture::TableRowSelected))
                                  : TSprite::sprite(Picture::TableRow);
    // The columns are laid out for the picture's own width. updateTableItem() then scales the
    // finished row to the list.
    Node* cells = columns(TUI::width(row),
                          {Labels::number(std::to_string(table->tableId), kFontSize),
                           createMoneyBet(table->mode, table->bet), createTablePlayers(table->players, table->maxSize),
                           createTableStatus(table->status, table->hasPassword)},
                          Picture::TableRowSeparator);
    row->addChild(cells);
    TUI::center(cells, {0, kRowDrop});
    return row;
}

} // namespace tolvy
