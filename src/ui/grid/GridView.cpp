/*
 * Shows a grid inside a scroll view, and a table as a header grid above such a view. After the
 * grid has been filled, updateLayout lays it out, aligns content smaller than the view, and then
 * gives the scroll view its new inner size and an offset within range. The table lays out its
 * header first, because the body gets the height that is left.
 */
#include "ui/grid/GridView.h"

#include "ui/layout/TUI.h"

namespace tolvy {

GridView::GridView() : scrollView_(ScrollView::create()), grid_(Grid::create())
{
    scrollView_->setBounce(true);
    addChild(scrollView_);
    scrollView_->addChild(grid_->getNode());
}

void GridView::setContentSize(Size size)
{
    // The node's own size comes first, because the scroll view is then fitted to it.
    Node::setContentSize(size);
    TUI::fit(scrollView_);
    TUI::width(grid_->getNode(), size.width);
    grid_->updateLayout();
}

void GridView::expand(bool fit)
{
    const Size grid = TUI::size(grid_->getNode());
    // In a view of 500 by 600, a grid of 400 by 900 gives 500 by 900, or 400 by 900 with fit.
    const Size least = fit ? Size() : scrollView_->getViewSize();
    scrollView_->setContentSize({std::max(grid.width, least.width), std::max(grid.height, least.height)});
}

void GridView::updateLayout()
{
    const float oldHeight = scrollView_->getInnerSize().height;
    Vec2 offset = scrollView_->getOffset();
    grid_->updateLayout();

    Node* content = grid_->getNode();
    const Size view = scrollView_->getViewSize();
    const Size spare(std::max(0.f, view.width - TUI::width(content)),
                     std::max(0.f, view.height - TUI::height(content)));
    const Vec2 corner = plainPointOf(alignment_, spare);
    // The children's y runs up, so the distance from the top is turned round: with 200 to spare,
    // Top lifts them by 200, Middle by 100 and Bottom by 0.
    const Vec2 shift(corner.x, verticalPart(alignment_) == Align::None ? 0 : spare.height - corner.y);
    TUI::size(content, shift.x > 0 ? view.width : TUI::width(content),
              shift.y > 0 ? view.height : TUI::height(content));
    for (Node* child : content->getChildren())
        child->setPosition(child->getPosition() + shift);

    scrollView_->stopScrolling();
    scrollView_->setInnerSize(TUI::size(content));
    // The offset counts from the bottom, so when the content grows from 500 to 700 it drops by
    // 200, which keeps the same rows at the top edge.
    if (verticalPart(alignment_) == Align::Top)
        offset.y += oldHeight - scrollView_->getInnerSize().height;
    const Vec2 lowest = scrollView_->getMinOffset();
    scrollView_->setOffset({std::min(0.f, std::max(offset.x, lowest.x)), std::min(0.f, std::max(offset.y, lowest.y))});
}

GridTable::GridTable(Node* node) : ComponentBase(node), header_(Grid::create()), body_(GridView::create())
{
    getNode()->addChild(header_->getNode());
    getNode()->addChild(body_);
}

void GridTable::updateLayout()
{
    Node* header = header_->getNode();
    TUI::width(header, TUI::width(getNode()));
    header_->getFormat()->fixed(GridFixed::Width);
    header_->updateLayout();
    TUI::alignTopLeft(header);

    TUI::size(body_, TUI::width(header), TUI::height(getNode()) - TUI::height(header));
    TUI::onBottom(body_, header);
    body_->updateLayout();
}

} // namespace tolvy
