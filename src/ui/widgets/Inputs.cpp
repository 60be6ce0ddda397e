/*
 * Assembles check boxes, text boxes, drop-down lists and tab bars from pictures, labels and the
 * component classes that run them. Each maker builds the nodes first, sizes and places them, and
 * then hands them to the component, whose handlers are set last. Parts that must follow a later
 * change of size are registered with keepPlaced, while the others are placed once. Tab headers are
 * built by one hook and restyled by others, which find the parts by their tags.
 */
#include "ui/widgets/Inputs.h"

#include "ids/Picture.h"
#include "ui/controls/RGEditBox.h"
#include "ui/layout/Placing.h"
#include "ui/layout/Scaler.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kCheckFontSize = 50;
constexpr float kCheckLabelGap = 15;

// The unscaled edges of the pictures, and the room inside a box's frame.
constexpr Margins kTextFieldCaps = allRound(15);
constexpr Margins kTextFieldInset = allRound(10);
constexpr Margins kPillCaps{40, 0, 40, 0};
constexpr Margins kDropdownHeaderCaps = allRound(30);
constexpr Margins kDropdownListCaps = allRound(15);

constexpr float kSearchIconInset = 3;
constexpr float kSearchIconGap = 5;

constexpr float kChoiceFontSize = 45;
constexpr float kChoiceInset = 25;
constexpr float kItemFontSize = 50;
constexpr float kItemInset = 15;
constexpr float kItemHeight = 75;
constexpr Color kItemColor{54, 48, 71};
constexpr float kListOverhang = 15;
constexpr float kListBorder = 10;
// From the drop-down's top edge to the first item.
constexpr float kListTop = 80;
// How far the list's top edge is moved up from the middle of the header.
constexpr float kListTuck = 5;
constexpr float kFirstRowHeight = 100;

constexpr float kTabCornerInset = 5;
// The tags that tabHeader gives its parts and tabLook finds them by.
enum TabPart { kTabBackground = 1, kTabLeftCorner, kTabRightCorner };

// A width of 0 or less leaves the picture's own width. The slice is returned so that the call can
// be nested in another.
NineSlice* widened(NineSlice* slice, float width)
{
    if (width > 0)
        TUI::width(slice, width);
    return slice;
}

/// A header that is given another width later keeps its parts in their places.
Node* tabHeader(int index, const std::string& title, float fontSize, float width, bool decorated)
{
    // Widened before the header node copies its size; the other parts are then placed against that
    // final width.
    NineSlice* background = widened(TSprite::scaleSprite(Picture::MenuTab), width);
    Node* header = Node::create();
    header->setContentSize(background->getContentSize());
    header->addChild(background);
    background->setTag(kTabBackground);
    TUI::keepPlaced(background, [header, background] {
        TUI::width(background, TUI::width(header));
        TUI::alignTopLeft(background);
    });
    addAndKeepPlaced(header, Labels::text(title, fontSize), Align::MiddleCenter);

    // A plain tab still gets both corner sprites, with a blank picture, because tabLook looks up
    // all three tags without checking that they exist.
    const Picture corner = decorated ? Picture::TitleOrnament : Picture::Blank;
    addAndKeepPlaced(header, TSprite::sprite(corner), Align::MiddleLeft, {kTabCornerInset, 0})->setTag(kTabLeftCorner);
    addAndKeepPlaced(header, TSprite::sprite(corner), Align::MiddleRight, {-kTabCornerInset, 0})
        ->setTag(kTabRightCorner);

    // Each tab draws the separator on its right edge and only the first one also draws its left,
    // so neighbours share one. Three tabs make four separators, each centred on its edge.
    for (const Align edge : {Align::MiddleRight, Align::MiddleLeft}) {
        if (edge == Align::MiddleRight || index == 0) {
            Sprite* separator = TSprite::sprite(Picture::MenuSeparator);
            header->addChild(separator);
            TUI::keepPlaced(separator, [separator, edge] { TUI::relative(separator, Align::MiddleCenter, edge); });
        }
    }
    return header;
}

Tabs::HeaderHook tabLook(bool background, bool corners)
{
    // The flags are captured by value, as the hook runs long after this call has returned.
    return [=](int, Node* header) {
        header->getChildByTag(kTabBackground)->setVisible(background);
        header->getChildByTag(kTabLeftCorner)->setVisible(corners);
        header->getChildByTag(kTabRightCorner)->setVisible(corners);
    };
}

} // namespace

CheckboxBase* Checkboxes::create(const PictureName& unchecked, const PictureName& checked, bool overlay, bool isChecked,
                                 OnChange onChange)
{
    Sprite* off = TSprite::sprite(unchecked);
    Node* node = Node::create();
    node->setContentSize(off->getContentSize());
    place(node, off, Align::MiddleCenter);
    // As an overlay the checked picture becomes a child of the unchecked one, and hiding the lower
    // picture would hide both. Otherwise the two are siblings in the same spot, so that either can
    // be shown alone. CheckboxSprite is told which of the two arrangements it has.
    Sprite* on = place(overlay ? off : node, TSprite::sprite(checked), Align::MiddleCenter);

    CheckboxBase* box = CheckboxSprite::create(node, on, off, overlay);
    // The handler goes in before the first set, otherwise a box that starts checked would have
    // nobody to report to.
    box->onChange(std::move(onChange));
    box->set(isChecked);
    return box;
}

CheckboxBase* Checkboxes::overlay(const PictureName& unchecked, const PictureName& checked, bool isChecked,
                                  OnChange onChange)
{
    return create(unchecked, checked, true, isChecked, std::move(onChange));
}

CheckboxBase* Checkboxes::twoStates(const PictureName& unchecked, const PictureName& checked, bool isChecked,
                                    OnChange onChange)
{
    return create(unchecked, checked, false, isChecked, std::move(onChange));
}

CheckboxBase* Checkboxes::slide(bool isChecked, OnChange onChange)
{
    return twoStates(Picture::SwitchOff, Picture::SwitchOn, isChecked, std::move(onChange));
}

CheckboxBase* Checkboxes::check(const Words& text, bool isChecked, OnChange onChange)
{
    CheckboxBase* box = overlay(Picture::Checkbox, Picture::CheckboxTick, isChecked, std::move(onChange));
    Node* node = box->getNode();
    Label* label =
        place(node, Labels::text(text, kCheckFontSize), Align::MiddleLeft, {TUI::width(node) + kCheckLabelGap, 0});
    // Done last, because the label's place was worked out from the width of the box picture alone.
    // From here on the node's width covers the text too.
    TUI::width(node, TUI::rightMost(label));
    return box;
}

TextboxBase* Textboxes::create(Node* background, Margins margins, const Words& placeholder)
{
    // The margins are taken off the background's present size, so a caller that wants a wider box
    // must widen the background before this call.
    const Size size = TUI::size(background) - UI::getPaddingSize(margins);
    RGEditBox* box =
        RGEditBox::create(size, Picture::EditBoxGround, size.height / 2, placeholder, Color::Gray, Color::White);
    background->addChild(box);
    // The box fills its background up to the margins, should the background take another size.
    TUI::keepPlaced(box, [background, box, margins] {
        TUI::size(box, TUI::size(background) - UI::getPaddingSize(margins));
        TUI::alignTopLeft(box, {margins.left, margins.top});
    });
    return TextboxBase::create(background, box);
}

TextboxBase* Textboxes::simple(const Words& placeholder, float width)
{
    return create(widened(TSprite::scaleSprite(kTextFieldCaps, Picture::TextField), width), kTextFieldInset,
                  placeholder);
}

TextboxBase* Textboxes::searchBox(const Words& placeholder, float width, Callback onClear)
{
    NineSlice* background = widened(TSprite::scaleSprite(kPillCaps, Picture::Pill), width);
    Sprite* magnifier =
        place(background, TSprite::sprite(Picture::SearchIcon), Align::MiddleLeft, {kSearchIconInset, 0});
    // Made without a click handler, since the handler needs the text box, which in turn needs this
    // button's width for its margin.
    ButtonBase* clear = named("clear", Buttons::simple(Picture::SearchClearButton));
    Node* clearNode = place(background, clear->getNode(), Align::MiddleRight, {-kSearchIconInset, 0});

    // The side margins keep the text clear of both icons. An icon 40 wide covers 3 to 43, and the
    // text begins at 45.
    TextboxBase* box =
        create(background, {TUI::width(magnifier) + kSearchIconGap, 0, TUI::width(clearNode) + kSearchIconGap, 0},
               placeholder);
    // The clear button shows only while there is something to clear.
    box->onChange([clearNode](const std::string& text) { clearNode->setVisible(!text.empty()); });
    clear->onClick([box, onClear = std::move(onClear)] {
        // The box is emptied before onClear runs, so a caller that reads it there finds no text.
        // onClear may be left out, hence callIfSet.
        box->val({});
        callIfSet(onClear);
    });
    return box;
}

// Builds a header with an arrow and a label for the choice, and under it a panel with a scrolling
// table of items. DropdownBase gets all the parts and runs them; the two hooks at the end only
// resize the panel and draw a row.
DropdownBase* Dropdowns::create(float width, int visibleRows)
{
    NineSlice* header = widened(TSprite::scaleSprite(kDropdownHeaderCaps, Picture::DropdownHeader), width);
    Node* root = Node::create();
    root->setContentSize(header->getContentSize());
    // The list starts near the header's middle, not its bottom, so half the header's height enters
    // each vertical measure below.
    const float half = TUI::height(header) / 2;

    NineSlice* panel = TSprite::scaleSprite(kDropdownListCaps, Picture::DropdownList);
    // A provisional height, 100 for each visible row, that gives the table a size to start from.
    // onListUpdated replaces it with the height of the real list.
    panel->setContentSize({TUI::width(header) + kListOverhang, visibleRows * kFirstRowHeight});
    // Added before the header, so that the header lies over the panel's upper part.
    place(root, panel, Align::TopCenter, {0, half - kListTuck});
    place(root, header, Align::TopLeft);
    Sprite* arrow = place(header, TSprite::sprite(Picture::DropdownArrow), Align::TopRight);
    Label* label =
        place(header, Labels::text("", kChoiceFontSize, FontStyle::Bold), Align::MiddleLeft, {kChoiceInset, 0});

    TTableView* table = TTableView::create();
    table->setSwallowsTouches(true);
    panel->addChild(table);
    // The top inset is shorter by `half` because the panel starts that much below the header's
    // top. A header 60 high puts the panel's top at 25 and the table 50 below that.
    TUI::fit(table, {kListBorder, kListTop - half, kListBorder, kListBorder});
    GridViewBase* grid = GridViewBase::create(table);
    grid->setPadding(allRound(kListBorder));
    grid->setMargin({0, kListBorder});
    grid->setRowHeight(kItemHeight);

    DropdownBase* dropdown =
        DropdownBase::create(root, ButtonDarken::create(header, arrow), label, panel, grid, visibleRows);
    dropdown->onListUpdated([=] {
        // The height is the table's view plus the insets it was fitted with. A view of 300 under a
        // header 60 high gives 300 + 80 + 10 - 30 = 360, of which 50 lie above the table and 10
        // below.
        TUI::height(panel, table->getViewSize().height + kListTop + kListBorder - half);
        // The new height moves the edges, so the panel is aligned by its top again and the table
        // is put back at its border.
        TUI::alignTopCenter(panel, {0, half - kListTuck});
        table->setPosition(kListBorder, kListBorder);
    });
    dropdown->onCreateCell([](TableCell* cell, int, const std::string& item) {
        place(cell, Labels::text(item, kItemFontSize), Align::MiddleLeft, {kItemInset, 0})->setTextColor(kItemColor);
    });
    return dropdown;
}

Tabs* Menus::simple(float fontSize, float tabWidth, bool decorated)
{
    Tabs* tabs = Tabs::create();
    // Size, width and decoration are copied into the hook, which is called for tabs added later.
    tabs->onCreateTab(
        [=](int index, const std::string& title) { return tabHeader(index, title, fontSize, tabWidth, decorated); });
    // The selected tab shows background and corners, a highlighted one the background alone, and
    // any other neither. The separators and the title are left as they are in all three.
    tabs->onSelectTab(tabLook(true, true));
    tabs->onDeselectTab(tabLook(false, false));
    tabs->onHighlightTab(tabLook(true, false));
    return tabs;
}

} // namespace tolvy
