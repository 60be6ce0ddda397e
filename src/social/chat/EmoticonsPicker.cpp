/*
 * Builds the emoticon grid and hands the code of a tapped emoticon to the callback given at
 * construction. The background is measured first, because its size becomes the layer's own and the
 * table is then fitted inside that. A choice runs the callback before the layer hides, and showing
 * the layer again is left to its owner.
 */
#include "social/chat/EmoticonsPicker.h"

#include "core/content/EmoticonMap.h"
#include "ids/Picture.h"
#include "ui/layout/Placing.h"
#include "ui/layout/TSprite.h"
#include "ui/lists/GridViewBase.h"

namespace tolvy {
namespace {

constexpr float kCellHeight = 105;
constexpr float kBorder = 10;

} // namespace

EmoticonsPicker::EmoticonsPicker(OnPick picked) : picked_(std::move(picked))
{
    Sprite* background = TSprite::sprite(Picture::EmoticonPanel);
    setContentSize(background->getContentSize());
    place(this, background, Align::MiddleCenter);
    addList();
    setVisible(false);

    // The touch that hides it is swallowed, or on the picker's own button it would show it again.
    TUI::onScreenTouch(this, [this](Vec2, bool inside) {
        setVisible(inside);
        return !inside;
    })->swallows = true;
}

void EmoticonsPicker::addList()
{
    TTableView* table = TTableView::create();
    table->setSwallowsTouches(true);
    addChild(table);
    TUI::fit(table, allRound(kBorder));

    // Both callbacks below keep a copy of this list, so an index names the same emoticon when its
    // cell is drawn and when it is tapped.
    const auto emoticons = EmoticonMap::getInstance()->getDistinctEmoticons();
    GridViewBase* grid = GridViewBase::create(table);
    grid->setRowHeight(kCellHeight);
    grid->onCountCells([count = static_cast<int>(emoticons.size())] { return count; });
    grid->onCreateCell([emoticons](TableCell* cell, int index) {
        cell->setName("emoticon" + emoticons[index]->code);
        place(cell, TSprite::sprite(Picture::EmoticonCell), Align::MiddleCenter);
        place(cell, TSprite::sprite(emoticons[index]->image), Align::MiddleCenter);
    });
    grid->onSelectCell([this, emoticons](TableCell*, int index) {
        // The code goes out, not the index, so the receiver needs no knowledge of the grid's
        // order.
        callIfSet(picked_, emoticons[index]->code);
        setVisible(false);
    });
    grid->update();
}

} // namespace tolvy
