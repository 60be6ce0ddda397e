#include "devtools/DebugGridView.h"

#include "core/util/Utf8.h"
#include "ids/Picture.h"
#include "ui/layout/TUI.h"
#include "ui/richtext/RichText.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kSideMargin = 20;
constexpr float kRowGap = 10;
constexpr Margins kRowCaps{25, 25, 25, 25};
constexpr float kRowPadding = 20;
constexpr float kContentInset = 30;
constexpr float kSwitchInset = 50;
constexpr float kHeaderFontSize = 45;
constexpr Color kHeaderColor = Color::hex(0xF2C14E);
constexpr float kFontSize = 50;
constexpr size_t kMaxTextBytes = 100;

} // namespace

DebugGridView::DebugGridView()
{
    setVScroll();
    setAlignment(Align::TopLeft);
    getGrid()
        ->getFormat()
        ->setColumns({1}, {Align::Left})
        ->setCellSpacing({0, kRowGap})
        ->setGridPadding({kSideMargin, 0, kSideMargin, kSideMargin})
        ->fixed(GridFixed::Width);
}

float DebugGridView::getTextWidth() const
{
    return getContentSize().width - 2 * (kSideMargin + kContentInset);
}

Node* DebugGridView::createRow(Node* content)
{
    NineSlice* row = TSprite::scaleSprite(kRowCaps, Picture::VipCard);
    row->setContentSize({getContentSize().width - 2 * kSideMargin, TUI::height(content) + kRowPadding});
    row->addChild(content, 0, kContentTag);
    TUI::alignMiddleLeft(content, {kContentInset, 0});
    return row;
}

Node* DebugGridView::append(Node* content)
{
    Node* row = createRow(content);
    getGrid()->add(row);
    return row;
}

void DebugGridView::addHeader(const Words& title)
{
    Label* label = Labels::text(title, kHeaderFontSize);
    label->setColor(kHeaderColor);
    getGrid()->add(label);
}

Node* DebugGridView::addText(const Words& text, std::function<void(Node*)> onTap)
{
    Label* label = Labels::text(utf8Cut(text, kMaxTextBytes), kFontSize);
    label->setMaxLineWidth(getTextWidth());
    Node* row = append(label);
    if (onTap)
        Buttons::simple(row, [row, onTap = std::move(onTap)] { onTap(row); });
    return row;
}

Node* DebugGridView::addToggle(const Words& text, bool isOn, std::function<void(bool)> onChange)
{
    Node* row = addText(text);
    CheckboxBase* slide = Checkboxes::slide(isOn, {});
    slide->disable();
    row->addChild(slide->getNode());
    TUI::alignMiddleRight(slide->getNode(), {-kSwitchInset, 0});
    Buttons::simple(row, [slide, onChange = std::move(onChange)] {
        slide->toggle();
        callIfSet(onChange, slide->isChecked());
    });
    return row;
}

Node* DebugGridView::addRichText(const Words& markup, Callback onTap)
{
    Node* row = append(RichText::create(markup, kFontSize, getTextWidth())->getNode());
    if (onTap)
        Buttons::simple(row, std::move(onTap));
    return row;
}

} // namespace tolvy
