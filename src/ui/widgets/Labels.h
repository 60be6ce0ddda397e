#pragma once

#include "platform/engine/nodes/Label.h"
#include "ui/Words.h"
#include "ui/components/BitmapLabel.h"

namespace tolvy {

enum class FontStyle { Regular, Italic, Semibold, Bold };

/// Makes the standard labels. Their anchor follows their alignment.
class Labels {
public:
    static Label* text(const Words& text, float size, FontStyle style = FontStyle::Regular, Size dimensions = {},
                       TextAlign align = TextAlign::Left, TextVAlign vAlign = TextVAlign::Middle);
    static Label* systemText(const Words& text, float size, FontStyle style = FontStyle::Regular, Size dimensions = {},
                             TextAlign align = TextAlign::Left, TextVAlign vAlign = TextVAlign::Middle);
    /// Always in the regular style.
    static Label* number(const Words& text, float size, FontStyle style = FontStyle::Regular, Size dimensions = {},
                         TextAlign align = TextAlign::Left, TextVAlign vAlign = TextVAlign::Middle);
    static Label* createWithSystemFont(const Words& text, float size, Size dimensions, TextAlign align,
                                       TextVAlign vAlign);

    /// One line, cut to the width.
    static Label* fitLine(const Words& text, float size, float maxWidth, FontStyle style = FontStyle::Regular,
                          TextAlign align = TextAlign::Left, TextVAlign vAlign = TextVAlign::Middle);
    /// The same text, in a label of exactly that width.
    static Label* fitLineTTF(const Words& text, float size, float maxWidth, FontStyle style = FontStyle::Regular,
                             TextAlign align = TextAlign::Left, TextVAlign vAlign = TextVAlign::Middle);
    /// Gives the label the largest font size that fits the width, which may be larger than it had.
    static void shrinkToFit(Label* label, float width);
    static void enableBold(Label* label);

    static BitmapLabel* gold(const std::string& amount) { return inFont(getGoldFont(), amount); }
    static BitmapLabel* silver(const std::string& amount) { return inFont(getSilverFont(), amount); }
    static BitmapLabel* green(const std::string& amount) { return inFont(getGreenFont(), amount); }
    static BitmapLabel* bitmap(const std::string& amount, const std::string& fontName);
    /// An amount with the icon of coins, or of gold, before it.
    static Label* money(int64_t amount, bool isCoins);

    static BitmapFont* getGoldFont();
    static BitmapFont* getSilverFont();
    static BitmapFont* getGreenFont();
    static std::string getMyriadProFont(FontStyle style);
    static std::string getOpenSansFont(FontStyle style);
    static std::string getDefaultFont() { return getMyriadProFont(FontStyle::Regular); }

private:
    static BitmapLabel* inFont(BitmapFont* font, const std::string& amount);
};

} // namespace tolvy
