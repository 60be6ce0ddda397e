#include "ui/lists/DropdownBase.h"

#include "core/util/Log.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kItemFontSize = 50;

} // namespace

DropdownSimple::DropdownSimple(Node* node, ButtonBase* button, Node* menu) : ComponentBase(node), menu_(menu)
{
    button->onClick(guarded(this, [this] { toggle(); }));
    TUI::onClick(menu);
    TUI::onScreenTouch(node, [this, opener = Weak(button->getNode())](Vec2 point, bool) {
        if (isOpen() && TUI::isOutside(menu_, point) && (!opener || TUI::isOutside(opener, point)))
            hideMenu();
        return false;
    });
    hideMenu();
}

void DropdownSimple::showMenu()
{
    TUI::show(menu_);
}

void DropdownSimple::hideMenu()
{
    TUI::hide(menu_);
}

DropdownBase::DropdownBase(Node* node, ButtonBase* button, Label* label, Node* list, GridViewBase* grid,
                           int maxVisibleRows)
    : DropdownSimple(node, button, list), label_(label), grid_(grid), maxVisibleRows_(maxVisibleRows)
{
    TUI::border(node, Color::Red);
    grid->onCreateCell(guarded(this, [this](TableCell* cell, int index) { fillCell(cell, index); }));
    grid->onSelectCell(guarded(this, [this](TableCell*, int index) { choose(index); }));
    grid->onCountCells([self = Weak(this)] { return self ? static_cast<int>(self->items_.size()) : 0; });
}

void DropdownBase::setItems(std::vector<std::string> items)
{
    const int count = static_cast<int>(items.size());
    debug("DropdownBase::setItems %d", count);
    items_ = std::move(items);
    if (selected_ >= count)
        setSelectedIndex(kNone);
    grid_->setVisibleRows(maxVisibleRows_ > 0 ? std::min(count, maxVisibleRows_) : count);
    grid_->refresh();
    callIfSet(listUpdated_);
}

void DropdownBase::setSelectedIndex(int index)
{
    debug("DropdownBase::setSelectedIndex %d", index);
    selected_ = index >= 0 && index < std::ssize(items_) ? index : kNone;
    if (label_)
        label_->setText(selected_ == kNone ? "" : items_[selected_]);
}

void DropdownBase::showMenu()
{
    if (isOpen())
        return;
    debug("DropdownBase::showList");
    grid_->scrollToTop();
    DropdownSimple::showMenu();
}

void DropdownBase::fillCell(TableCell* cell, int index)
{
    if (createCell_)
        return createCell_(cell, index, items_[index]);
    Label* label = Labels::text(items_[index], kItemFontSize);
    cell->addChild(label);
    TUI::center(label);
}

void DropdownBase::choose(int index)
{
    hideList();
    setSelectedIndex(index);
    callIfSet(select_, index, std::string(items_[index]));
}

} // namespace tolvy
