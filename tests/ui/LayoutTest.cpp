/*
 * Lays out small trees of boxes, grids and lists and compares the resulting rectangles with fixed
 * numbers. LiesAt counts y from the top downwards, while getWorldBox has y growing upwards. Cells
 * of a grid are measured after updateLayout has placed them. The list tests also send taps and
 * drags and read the outcome from the journal.
 */
#include "ui/UiFixture.h"
#include "ui/grid/GridView.h"
#include "ui/layout/LayoutStack.h"
#include "ui/layout/Scaler.h"
#include "ui/lists/GridViewBase.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

using testing::ElementsAre;
using Layout = UiFixture;

TEST_F(Layout, AlignsByCodeWhateverTheAnchorAndScale)
{
    Node* parent = put(box(400, 200));
    parent->setScale(2);
    Node* node = box(20, 10);
    node->setAnchor({0.3f, 1});
    node->setScale(2);
    parent->addChild(node);

    // At scale 2 the node covers 40 by 20 of the parent's 400 by 200, leaving 360 and 180 to move
    // in. Code 4 takes all 360 across, code 6 half of both, code 33 all 180 down.
    const std::pair<int, Vec2> cases[] = {{0, {0, 0}},    {3, {0, 0}},     {4, {360, 0}},  {6, {180, 90}},
                                          {2, {180, 90}}, {16, {180, 90}}, {33, {0, 180}}, {36, {360, 180}}};
    for (const auto& [code, corner] : cases) {
        TUI::relative(node, Align(code), Align(code), {5, 7});
        EXPECT_THAT(node, LiesAt(corner.x + 5, corner.y + 7, 40, 20)) << code;
    }

    Node* target = put(box(100, 100), {700, 500});
    Node* beside = put(box(10, 20));
    TUI::onRight(beside, target, {3, 4});
    EXPECT_THAT(beside, LiesAt(803, 544, 10, 20));
    TUI::alignTop(beside, target, 20);
    EXPECT_THAT(beside, LiesAt(803, 480, 10, 20));
    // The named corner holds still while the size changes: the right edge stays at 803 + 10 = 783
    // + 30, the bottom at 480 + 20 = 450 + 50.
    PosLocker::lock(beside, Align::BottomRight, [&] { beside->setContentSize({30, 50}); });
    EXPECT_THAT(beside, LiesAt(783, 450, 30, 50));
}

TEST_F(Layout, GridSizesAutomaticAndSharedColumns)
{
    Grid* grid = Grid::create(
        nullptr, GridFormat::create()->setColumnCount(2)->setCellSpacing({10, 5})->setGridPadding({8, 8, 8, 8}));
    Node* last = box(30, 10);
    // Columns take their widest cell, 50 and 60, so the width is 8 + 50 + 10 + 60 + 8 = 136. The
    // last cell is centred in its own: 68 + (60 - 30) / 2 = 83.
    grid->addCells({box(40, 20), box(60, 20), box(50, 30), last});
    grid->updateLayout();
    EXPECT_EQ(TUI::size(grid->getNode()), Size(136, 71));
    EXPECT_THAT(last, LiesAt(83, 43, 30, 10));

    // A hidden row gives up its height, its spacing and its say in the column widths, so the
    // second column shrinks to 30.
    grid->getRow(0)->hide();
    grid->updateLayout();
    EXPECT_THAT(last, LiesAt(68, 18, 30, 10));

    Grid* fixed =
        Grid::create(box(500, 0), GridFormat::create()->setColumns({100, 0.5f, 0.5f})->fixed(GridFixed::Width));
    // The shares split the 400 left beside the fixed 100. Capped at 150, column 1 leaves its other
    // 50 to column 2.
    fixed->getColumn(1)->setMaxWidth(150);
    EXPECT_THAT(fixed->getColumnWidths(), ElementsAre(100, 150, 250));
}

TEST_F(Layout, GridCellsSpanRowsAndColumns)
{
    Grid* grid = Grid::create(nullptr, GridFormat::create()->setColumnCount(2)->setCellSpacing({10, 4}));
    Node* tall = box(50, 10);
    Node* second = box(50, 20);
    Node* wide = box(300, 10);
    grid->add(tall, grid->getCellFormat()->setRowSpan(2));
    grid->addCells({box(50, 20), second});
    // The space fills a row of its own, so the wide cell starts at 20 + 4 + 20 + 4 + 30 + 4 = 82.
    // It does not stretch the 110 it spans and sticks out by 95 on either side.
    grid->addSpace(30);
    grid->add(wide, grid->getCellFormat()->setColSpan(2));
    grid->updateLayout();
    EXPECT_THAT(tall, LiesAt(0, 17, 50, 10));
    EXPECT_THAT(second, LiesAt(60, 24, 50, 20));
    EXPECT_THAT(wide, LiesAt(-95, 82, 300, 10));
}

TEST_F(Layout, GridViewKeepsItsTopAsItGrows)
{
    GridView* view = put(GridView::create());
    view->setContentSize({300, 300});
    Node* first = box(200, 120);
    view->getGrid()->add(first);
    view->updateLayout();
    EXPECT_EQ(first->getWorldBox().maxY(), view->getWorldBox().maxY());
    for (const float height : {680.f, 50.f}) {
        view->getGrid()->add(box(200, height));
        view->updateLayout();
        EXPECT_EQ(first->getWorldBox().maxY(), view->getWorldBox().maxY());
    }
    // The top of 850 points of content in a view of 300 is at 300 - 850.
    EXPECT_EQ(view->getScrollView()->getOffset().y, -550);
}

TEST_F(Layout, StackFlowsLikeText)
{
    LayoutStack* stack = LayoutStack::fromLeft(box(500, 500), 60, {20, 10});
    Node* second = box(50, 20);
    stack->addCenter(box(100, 20));
    stack->addSpace(5);
    stack->addCenter(second);
    stack->newLine();
    // The line just begun adds no height: 10 + 60 = 70.
    stack->autosize();
    EXPECT_EQ(TUI::size(stack->getNode()), Size(175, 70));
    EXPECT_THAT(second, LiesAt(125, 30, 50, 20));
}

// The table must really be a TTableView, since the cast is unchecked. The count is captured by
// value because the callback outlives this call.
GridViewBase* listOf(int count, Node* table)
{
    GridViewBase* list = GridViewBase::create(static_cast<TTableView*>(table));
    list->onCountCells([count] { return count; });
    return list;
}

TEST_F(Layout, ListAttachesOnlyWhatShowsAndTellsATapFromADrag)
{
    TTableView* table = put(TTableView::create(nullptr, {1000, 600}), {200, 900});
    const Retained<GridViewBase> list = listOf(3000, table);
    list->setColumns(3);
    list->setRowHeight(100);
    list->onSelectCell([&](TableCell*, int index) { journal.push_back(std::to_string(index)); });
    list->update();
    // Six rows of three fill the 600 points; the limit leaves room for little more, however long
    // the list.
    EXPECT_LE(list->getContainer()->getChildren().size(), 22u);
    EXPECT_THAT(list->getCell(4), LiesAt(1000.f / 3, 100, 1000.f / 3, 100));

    app.tap(list->getCell(4));
    // Cell 13 is in the fifth row. The drag scrolls cell 4 out of view and must not count as
    // selecting 13.
    app.drag(list->getCell(13), {0, 300});
    app.runFor(2);
    EXPECT_FALSE(list->getCell(4)->getParent());
    EXPECT_LE(list->getContainer()->getChildren().size(), 25u);
    list->scrollToTop();
    app.runFor(0.2);
    app.tap(list->getCell(2));
    EXPECT_THAT(journal, ElementsAre("4", "2"));

    // Rows without height must not break the refresh or the drag; there is nothing else to check.
    list->setRowHeight(0);
    list->refresh();
    app.drag(table, {0, 100});
}

TEST_F(Layout, ButtonInAListClicksUnlessTheListScrolled)
{
    GridView* view = put(GridView::create(), {200, 600});
    view->setContentSize({400, 300});
    Node* button = Buttons::simple(box(400, 280), note("click"))->getNode();
    view->getGrid()->addCells({button, box(400, 2000)});
    view->updateLayout();
    // A finger that moves 20 points still clicks, one that moves 60 scrolls the list instead.
    app.drag(button, {0, 20});
    app.drag(button, {0, 60});
    EXPECT_THAT(journal, ElementsAre("click"));
    EXPECT_GT(button->getWorldBox().maxY(), view->getWorldBox().maxY() + 60);
}

} // namespace
} // namespace tolvy
