/*
 * Puts a label, an icon and an arrow into a grid over a stretched bar and turns the result into a
 * button that darkens when held. The three named variants choose the picture, its caps and the
 * columns, fill the cells from left to right, and pass the grid to the same create. That one
 * settles the layout before the button clones its dark mask from the bar. Later changes of text or
 * width work on the retained grid and lay it out again.
 */
#include "ui/chrome/ButtonFooter.h"

#include "ids/Picture.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kFontSize = 38;
constexpr float kRoundEnd = 85;
constexpr float kPlainEnd = 60;
constexpr float kRest = 1;
constexpr float kIconGap = 15;
constexpr float kEndPadding = 20;
constexpr Vec2 kArrowOffset{0, 2};
constexpr Vec2 kIconOffset{0, 1};

Grid* bar(Picture picture, float leftCap, float rightCap, float width, const std::vector<float>& columns)
{
    // The caps keep their width and the part between them stretches: with caps of 60 and 85, a bar
    // 400 wide has 255 in between.
    NineSlice* slice = TSprite::scaleSprite({leftCap, 0, rightCap, 0}, picture);
    if (width > 0)
        TUI::width(slice, width);
    return Grid::create(slice, GridFormat::create()->setColumns(columns)->fixed(GridFixed::Both));
}

Label* caption(const Words& text, Color color)
{
    Label* label = Labels::text(text, kFontSize, FontStyle::Regular, {}, TextAlign::Center);
    label->setColor(color);
    return label;
}

void addArrow(Grid* grid)
{
    grid->add({TSprite::sprite(Picture::FooterArrow)}, {kArrowOffset}, nullptr);
}

} // namespace

ButtonFooter* ButtonFooter::create(Grid* grid, Label* label)
{
    if (GridRow* row = grid->getRow(0))
        row->getFormat()->setHeight(kRest);
    grid->updateLayout();
    auto* button = build<ButtonFooter>(grid, label);
    button->setNormalResource({grid->getNode()});
    return button;
}

ButtonFooter* ButtonFooter::createLeft(Sprite* icon, const Words& text, Color color, float width)
{
    Grid* grid = bar(Picture::FooterBarLeft, kPlainEnd, kRoundEnd, width, {kRoundEnd, kRest});
    Label* label = caption(text, color);
    // Cells fill in the order they are added, so the arrow goes first to land in the 85 wide
    // column on the left.
    addArrow(grid);
    grid->add({icon, label}, grid->getCellFormat()->setSpacing(kIconGap)->setPadding({.right = kEndPadding}));
    return create(grid, label);
}

ButtonFooter* ButtonFooter::createRight(Sprite* icon, const Words& text, Color color, float width)
{
    Grid* grid = bar(Picture::FooterBarRight, kRoundEnd, kPlainEnd, width, {kRest, kRoundEnd});
    Label* label = caption(text, color);
    grid->add({icon, label}, grid->getCellFormat()->setSpacing(kIconGap)->setPadding({.left = kEndPadding}));
    addArrow(grid);
    return create(grid, label);
}

ButtonFooter* ButtonFooter::createBone(Sprite* icon, const Words& text, Color color, float width)
{
    Grid* grid = bar(Picture::FooterBarBone, kRoundEnd, kRoundEnd, width, {kRoundEnd, kRest, kRoundEnd});
    Label* label = caption(text, color);
    grid->add({icon}, {kIconOffset}, nullptr);
    grid->add(label);
    addArrow(grid);
    return create(grid, label);
}

Sprite* ButtonFooter::icon(const PictureName& picture, float width)
{
    Sprite* sprite = TSprite::sprite(picture);
    if (width > 0)
        TUI::scaleToWidth(sprite, width);
    return sprite;
}

void ButtonFooter::setText(const Words& text)
{
    // The label is held weakly and may be gone. The layout is redone because a new text can have
    // another width.
    if (label_)
        label_->setText(text);
    grid_->updateLayout();
}

void ButtonFooter::setWidth(float width)
{
    TUI::width(grid_->getNode(), width);
    grid_->updateLayout();
    // The darkening that shows while it is held has the bar's shape.
    setNormalResource({grid_->getNode()});
}

} // namespace tolvy
