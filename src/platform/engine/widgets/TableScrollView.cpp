/*
 * Sets up a table's scroll view to move both ways and passes offset changes from the base class on
 * to the delegate, if there is one.
 */
#include "platform/engine/widgets/TableScrollView.h"

namespace tolvy {

TableScrollView* TableScrollView::create(Size viewSize, Node* container)
{
    return make<TableScrollView>(viewSize, container);
}

TableScrollView::TableScrollView(Size viewSize, Node* container) : Scroller(container), viewSize_(viewSize)
{
    setIgnoresAnchor(true);
    setDirection(ScrollDirection::Both);
}

void TableScrollView::didScroll()
{
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

} // namespace tolvy
