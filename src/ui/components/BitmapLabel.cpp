/*
 * Draws an amount as a row of small pictures. The font works out the picture names once and makes
 * a sprite at each request; the label drops its old glyphs at each new text, measures the new
 * ones, and places them from left to right.
 */
#include "ui/components/BitmapLabel.h"

#include "ids/Token.h"
#include "ui/layout/TSprite.h"
#include "ui/layout/TUI.h"

namespace tolvy {

BitmapFont::BitmapFont(const std::string& prefix)
{
    const std::pair<char, Token> marks[] = {
        {'.', Token::DotGlyph},     {'-', Token::MinusGlyph},    {'+', Token::PlusGlyph},   {'%', Token::PercentGlyph},
        {'B', Token::BillionGlyph}, {'K', Token::ThousandGlyph}, {'M', Token::MillionGlyph}};
    for (const auto& [character, ending] : marks)
        glyphNames_[character] = prefix + R::text(ending);
    for (char digit = '0'; digit <= '9'; ++digit)
        glyphNames_[digit] = prefix + digit + R::text(Token::PngExtension);
}

Sprite* BitmapFont::getSprite(char character) const
{
    const auto found = glyphNames_.find(character);
    return found == glyphNames_.end() ? nullptr : TSprite::sprite(found->second, nullptr);
}

BitmapLabel::BitmapLabel(BitmapFont* font) : font_(font)
{
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void BitmapLabel::setString(const std::string& text)
{
    text_ = text;
    removeAllChildren();
    std::vector<std::pair<Sprite*, Align>> glyphs;
    Size size;
    for (const char character : text) {
        // A character without a picture takes no room, yet stays in what getString returns.
        if (Sprite* glyph = font_->getSprite(character)) {
            glyphs.emplace_back(glyph, font_->getAlignment(character) | Align::Left);
            size = {size.width + TUI::width(glyph), std::max(size.height, TUI::height(glyph))};
        }
    }
    // The size is set before the glyphs are placed, as they are aligned within it. Widths of 20, 8
    // and 20 give a label 48 wide with glyphs at 0, 20 and 28.
    setContentSize(size);

    float x = 0;
    for (const auto& [glyph, code] : glyphs) {
        addChild(glyph);
        TUI::relative(glyph, code, code, {x, 0});
        x += TUI::width(glyph);
    }
}

} // namespace tolvy
