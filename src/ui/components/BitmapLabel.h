#pragma once

#include "platform/engine/nodes/Sprite.h"
#include "ui/layout/Align.h"

#include <map>

namespace tolvy {

/// Pictures for the characters of an amount: the digits, ".", "-", "+", "%", "B", "K" and "M".
class BitmapFont : public Ref {
public:
    static BitmapFont* create(const std::string& prefix) { return make<BitmapFont>(prefix); }
    explicit BitmapFont(const std::string& prefix);

    /// Null for a character without a picture.
    Sprite* getSprite(char character) const;
    Align getAlignment(char character) const { return character == '.' ? Align::Bottom : Align::Center; }

private:
    std::map<char, std::string> glyphNames_;
};

/// An amount drawn in a bitmap font. Its colour and opacity reach its glyphs.
class BitmapLabel : public Node {
public:
    static BitmapLabel* create(BitmapFont* font) { return make<BitmapLabel>(font); }
    explicit BitmapLabel(BitmapFont* font);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);

private:
    Retained<BitmapFont> font_;
    std::string text_;
};

} // namespace tolvy
