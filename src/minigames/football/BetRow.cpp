/*
 * Builds the rows of the football lists, and their title lines, on grids with fixed columns. Cells
 * go in from left to right, the first line and then the second, and a cell over both lines already
 * holds its place in the second. Callers must therefore add cells in the order of their column
 * list, then call finish to get the node.
 */
#include "minigames/football/BetRow.h"

#include "core/util/Formats.h"
#include "ids/Token.h"
#include "minigames/football/FootballBetUtil.h"

namespace tolvy {
namespace {

Grid* gridOf(const std::vector<BetRow::Column>& columns, float lineHeight)
{
    GridColumns formats;
    for (const BetRow::Column& column : columns)
        formats.emplace_back(GridColumnFormat::create()->set(column.width, column.alignment));
    return Grid::create(nullptr, GridFormat::create()->setColumnFormats(formats)->setRowHeight(lineHeight));
}

} // namespace

BetRow::BetRow(Picture background, const Style& style, const std::vector<Column>& columns)
    : style_(style), background_(named("row", TSprite::sprite(background))), grid_(gridOf(columns, style.lineHeight))
{}

// An empty list of nodes still adds a cell, so the cells after it keep their columns.
void BetRow::addCell(const std::vector<Node*>& nodes, Span span)
{
    GridCellFormat* format = grid_->getCellFormat();
    format->setRowSpan(span.lines)->setColSpan(span.columns)->setSpacing(pieces::kIconGap);
    grid_->add(nodes, format->setPadding({.left = kPadding, .right = kPadding}));
}

void BetRow::addDate(const FootballMatchData* match)
{
    addCell({TSprite::sprite(Picture::FootballDateIcon),
             text(Formats::date(match->startTime, R::text(Token::DayPattern)))});
    addDivider();
}

void BetRow::addTime(const FootballMatchData* match)
{
    add(text(Formats::date(match->startTime, R::text(Token::TimePattern))));
}

void BetRow::addAmount(const std::string& amount, Color color)
{
    addCell({pieces::goldIcon(), text(amount, color)}, kBothLines);
}

void BetRow::addKeoName(const KeoData* keo, float maxWidth)
{
    add(text(FootballBetUtil::getKeoName(keo), FootballBetUtil::getNameColor(keo), maxWidth));
}

void BetRow::addKeoValue(const KeoData* keo)
{
    add(text(FootballBetUtil::getKeoValue(keo, true)));
}

Node* BetRow::finish(float width)
{
    // The grid is laid out before it is placed, and scaling comes last so that it takes the
    // picture and the cells together.
    grid_->updateLayout();
    pieces::put(background_, grid_->getNode(), Align::TopLeft);
    TUI::scaleToWidth(background_, width);
    return background_;
}

Node* BetRow::createHeader(Picture background, const std::vector<std::pair<Text, float>>& titles, float fontSize,
                           const std::function<Node*()>& divider)
{
    std::vector<Column> columns;
    std::vector<Node*> cells;
    for (const auto& [title, width] : titles) {
        // A rule goes before each title but the first, so three titles make five columns, two of
        // them as wide as the rules in the rows.
        if (!cells.empty()) {
            columns.push_back(kRule);
            cells.push_back(divider());
        }
        columns.push_back({width});
        cells.push_back(pieces::line(title, fontSize));
    }
    Sprite* header = TSprite::sprite(background);
    Grid* grid = gridOf(columns, TUI::height(header));
    grid->addCells(cells);
    grid->updateLayout();
    pieces::put(header, grid->getNode(), Align::MiddleLeft);
    return header;
}

} // namespace tolvy
