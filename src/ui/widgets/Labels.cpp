/*
 * Makes text labels in the system font and bitmap labels for amounts. The text makers all go
 * through createWithSystemFont, which sets the anchor to match the alignment, and differ in how
 * they apply style and width. text uses the label's own bold, while fitLine thickens the letters
 * with a shadow. The bitmap fonts are created on first use and then shared by every label.
 */
#include "ui/widgets/Labels.h"

#include "core/util/Formats.h"
#include "core/util/Utf8.h"
#include "ids/FileName.h"
#include "ids/Picture.h"
#include "ids/Token.h"
#include "ui/layout/TSprite.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

constexpr float kLargestFontSize = 200;
constexpr float kMoneyFontSize = 50;
// A shadow a hair to the right thickens the letters.
constexpr Vec2 kSemiboldShift{0.45f, 0};
constexpr Vec2 kBoldShift{0.9f, 0};

} // namespace

Label* Labels::createWithSystemFont(const Words& text, float size, Size dimensions, TextAlign align, TextVAlign vAlign)
{
    Label* label = Label::create(text, size, R::text(FileName::SystemFont));
    label->setDimensions(dimensions);
    label->setAlignment(align, vAlign);
    // Turns the alignment into an anchor between 0 and 1: an `align` of 0, 1 or 2 gives 0, 0.5 or
    // 1. The vertical one is reversed, so a `vAlign` of 0 gives 1, the top edge. This relies on
    // the numeric values of both enums.
    label->setAnchor({static_cast<float>(align) / 2, 1 - static_cast<float>(vAlign) / 2});
    return label;
}

Label* Labels::text(const Words& text, float size, FontStyle style, Size dimensions, TextAlign align, TextVAlign vAlign)
{
    Label* label = createWithSystemFont(text, size, dimensions, align, vAlign);
    label->setItalic(style == FontStyle::Italic);
    // Semibold and Bold look the same here; only fitLine tells them apart.
    label->setBold(style == FontStyle::Semibold || style == FontStyle::Bold);
    return label;
}

Label* Labels::systemText(const Words& words, float size, FontStyle style, Size dimensions, TextAlign align,
                          TextVAlign vAlign)
{
    return text(words, size, style, dimensions, align, vAlign);
}

Label* Labels::number(const Words& text, float size, FontStyle, Size dimensions, TextAlign align, TextVAlign vAlign)
{
    return createWithSystemFont(text, size, dimensions, align, vAlign);
}

Label* Labels::fitLine(const Words& text, float size, float maxWidth, FontStyle style, TextAlign align,
                       TextVAlign vAlign)
{
    Label* label = createWithSystemFont(text, size, {}, align, vAlign);
    label->setItalic(style == FontStyle::Italic);
    if (style == FontStyle::Semibold || style == FontStyle::Bold)
        label->setShadow(Color::White, style == FontStyle::Bold ? kBoldShift : kSemiboldShift);
    // A maxWidth of 0 or less leaves the text whole. The cut is measured from the text and the
    // size, without the shadow.
    if (maxWidth > 0)
        label->setText(Formats::shortenString(text, size, maxWidth, R::text(Token::CutMark)));
    return label;
}

Label* Labels::fitLineTTF(const Words& words, float size, float maxWidth, FontStyle style, TextAlign align,
                          TextVAlign vAlign)
{
    // The label from fitLine serves only to get the shortened text and is then dropped. The height
    // of 0 leaves that dimension open, and a maxWidth of 0 means neither a cut nor a fixed width.
    return text(fitLine(words, size, maxWidth, style)->getText(), size, style, {maxWidth, 0}, align, vAlign);
}

void Labels::shrinkToFit(Label* label, float width)
{
    // An empty text would never reach the width and would grow to the largest size, and a width of
    // 0 would shrink the label to nothing.
    if (width <= 0 || label->getText().empty())
        return;
    // Grows until the text reaches or passes the width, and the second loop takes back the step
    // too many. For a width of 100, a text 96 wide at size 21 and 101 at size 22 ends at 21. A
    // short text stops at kLargestFontSize.
    while (TUI::width(label) < width && label->getFontSize() < kLargestFontSize)
        label->setFontSize(label->getFontSize() + 1);
    while (TUI::width(label) > width && label->getFontSize() > 0)
        label->setFontSize(label->getFontSize() - 1);
}

void Labels::enableBold(Label* label)
{
    // The shadow takes the text colour of this moment, so set the colour first.
    label->setShadow(label->getTextColor(), kBoldShift);
}

BitmapLabel* Labels::inFont(BitmapFont* font, const std::string& amount)
{
    BitmapLabel* label = BitmapLabel::create(font);
    label->setString(amount);
    return label;
}

BitmapLabel* Labels::bitmap(const std::string& amount, const std::string& fontName)
{
    // Any name other than the gold font's gives silver.
    return fontName == R::text(Token::GoldFontName) ? gold(amount) : silver(amount);
}

Label* Labels::money(int64_t amount, bool isCoins)
{
    Label* label = text(Formats::number(amount), kMoneyFontSize);
    Sprite* icon = TSprite::sprite(isCoins ? Picture::CoinIcon : Picture::GoldIcon);
    label->addChild(icon);
    // The icon is made as wide as the label is high, and this comes before placing it, which
    // depends on its width. As a child it moves with the label.
    TUI::scaleToWidth(icon, TUI::height(label));
    TUI::onLeft(icon, label);
    return label;
}

BitmapFont* Labels::getGoldFont()
{
    // Loaded on the first call and kept until the program ends. Every caller gets the same font
    // and must not delete it.
    static auto* font = new BitmapFont(R::text(FileName::GoldDigits));
    return font;
}

BitmapFont* Labels::getSilverFont()
{
    static auto* font = new BitmapFont(R::text(FileName::SilverDigits));
    return font;
}

BitmapFont* Labels::getGreenFont()
{
    static auto* font = new BitmapFont(R::text(FileName::GreenDigits));
    return font;
}

std::string Labels::getMyriadProFont(FontStyle style)
{
    // Counts on from the regular font's id by the style's value, so Bold is the third id after it.
    // The file name ids must therefore stand in the order of FontStyle.
    return R::text(idAfter(FileName::RegularFont, static_cast<int>(style)));
}

std::string Labels::getOpenSansFont(FontStyle style)
{
    // The same count from the second family's regular font, whose ids need the same order.
    return R::text(idAfter(FileName::SecondRegularFont, static_cast<int>(style)));
}

} // namespace tolvy
