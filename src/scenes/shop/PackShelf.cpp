/*
 * Draws packs as tappable pictures in a grid that scrolls sideways. create() adds an empty shelf
 * to the body and registers the layout step that sizes its gaps to the screen; show() then fills
 * the shelf and may be called again with another list. Each cell is a picture with the amount near
 * the top and the price near the bottom, and tapping it runs the pack's buy callback. The price
 * nodes come from the caller, who makes them with priceInCoins or priceInWords.
 */
#include "scenes/shop/PackShelf.h"

#include "core/util/Formats.h"
#include "dialogs/shop/ShopWidgets.h"
#include "ids/Picture.h"
#include "ui/layout/Scaler.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

constexpr Size kPackSpacing{45, 50};
constexpr float kPadding = 50;
constexpr float kFontSize = 35;
constexpr float kIconScale = 0.5f;
constexpr float kTopSpace = 5;
constexpr float kBottomSpace = 30;
constexpr float kLineHeight = 60;
constexpr float kRest = 1;

constexpr Picture kIcons[] = {
    Picture::ShopPack1,  Picture::ShopPack2,  Picture::ShopPack3,  Picture::ShopPack4,  Picture::ShopPack5,
    Picture::ShopPack6,  Picture::ShopPack7,  Picture::ShopPack8,  Picture::ShopPack9,  Picture::ShopPack10,
    Picture::ShopPack11, Picture::ShopPack12, Picture::ShopPack13, Picture::ShopPack14,
};

Picture pictureOf(const PackShelf::Pack& pack)
{
    // Icons 0 to 13 index the table. Anything else, such as -1 or 14, falls back on the kind, so a
    // pack with an icon this table lacks still gets a picture.
    if (pack.icon >= 0 && pack.icon < std::ssize(kIcons))
        return kIcons[pack.icon];
    return pack.kind == MoneyKind::Gold ? Picture::ShopPack1 : Picture::ShopPack9;
}

Node* withIcon(MoneyKind kind, const std::string& amount)
{
    return ShopWidgets::row({ShopWidgets::moneyIcon(kind, kIconScale), PackShelf::priceInWords(amount)});
}

Node* packCell(const PackShelf::Pack& pack)
{
    Sprite* picture = TSprite::sprite(pictureOf(pack));
    Grid* grid = Grid::create(picture, GridFormat::create()->setColumns({kRest})->fixed(GridFixed::Both));
    grid->addSpace(kTopSpace);
    grid->add(withIcon(pack.kind, pack.amount), grid->getCellFormat()->setHeight(kLineHeight));
    grid->addSpace(kRest);
    grid->add(pack.price, grid->getCellFormat()->setHeight(kLineHeight));
    grid->addSpace(kBottomSpace);
    grid->updateLayout();
    Buttons::simple(picture, pack.buy);
    return picture;
}

} // namespace

PackShelf* PackShelf::create(Node* body)
{
    auto* shelf = make<PackShelf>();
    body->addChild(shelf);
    shelf->setHScroll();
    shelf->setAlignment(Align::MiddleCenter);
    TUI::keepPlaced(shelf, [shelf] {
        TUI::fit(shelf);
        // A wide screen is no higher, so the gaps between the rows do not grow with it.
        const float scale = Scaler::scale();
        // Widths follow the scale freely but heights stop at 1. At scale 1.2 the gaps are 54 wide
        // and 50 high; at 0.8 they are 36 and 40.
        const float upright = std::min(scale, 1.f);
        const Size spacing{kPackSpacing.width * scale, kPackSpacing.height * upright};
        Grid* grid = shelf->getGrid();
        // Rows that show() adds later take their gaps from this format, so it is updated even
        // while the shelf is empty.
        grid->getFormat()->setCellSpacing(spacing)->setGridPadding(
            {kPadding * scale, kPadding * upright, kPadding * scale, kPadding * upright});
        // The rows that show already took their gaps from the grid when they were made.
        for (GridRow* row : grid->getRows())
            row->getFormat()->setCellSpacing(spacing);
        shelf->updateLayout();
    });
    return shelf;
}

Node* PackShelf::priceInCoins(int coins)
{
    return withIcon(MoneyKind::Coins, Formats::money(coins));
}

Node* PackShelf::priceInWords(const std::string& text)
{
    return Labels::text(text, kFontSize, FontStyle::Bold);
}

void PackShelf::show(const std::string& namePrefix, const std::vector<Pack>& packs)
{
    Grid* grid = getGrid();
    // Removes the cells of an earlier call, so the new list replaces the old one and the names can
    // start from 0 again.
    grid->clear();
    // Half the packs, rounded up, which makes two rows: 5 packs give 3 columns, in rows of 3 and
    // 2. An empty list would give 0, so the count is kept at 1 or more.
    grid->getFormat()->setColumnCount(std::max(1, static_cast<int>(packs.size() + 1) / 2));
    for (size_t index = 0; index < packs.size(); ++index)
        grid->add(named(namePrefix + std::to_string(index), packCell(packs[index])));
    updateLayout();
}

} // namespace tolvy
