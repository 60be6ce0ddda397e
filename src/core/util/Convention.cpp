#include "core/util/Convention.h"

#include "core/settings/AppSettings.h"
#include "core/util/LongestFit.h"
#include "core/util/Utf8.h"
#include "ids/Token.h"
#include "platform/engine/nodes/Label.h"

#include <cmath>

namespace tolvy {
namespace {

constexpr int kRoomForMark = 2;

} // namespace

void Convention::setText(Label* label, const std::string& text, int maxLines)
{
    label->setText(" ");
    const float lineHeight = label->getContentSize().height;
    const auto showsWithinLines = [&](const std::string& shown) {
        label->setText(shown);
        return lineHeight <= 0 || std::lround(label->getContentSize().height / lineHeight) <= maxLines;
    };
    if (showsWithinLines(text))
        return;

    const int fitting = longestFit(utf8StrLen(text) - 1, [&](int n) { return showsWithinLines(shorten(text, n)); });
    label->setText(shorten(text, std::max(fitting, 1)));
    const std::string mark = R::text(Token::Ellipsis);
    for (int count = fitting - kRoomForMark; count > 0; --count) {
        if (showsWithinLines(shorten(text, count) + mark))
            break;
    }
    if (onTextCut)
        onTextCut(label);
}

void Convention::setText(Label* label, const std::string& text, float maxWidth, int maxLines)
{
    label->setDimensions({});
    label->setText(text);
    if (label->getContentSize().width > maxWidth) {
        label->setDimensions({maxWidth, 0});
        setText(label, text, maxLines);
    }
}

std::string Convention::shortenName(const std::string& name)
{
    const int limit = AppSettings::getInstance()->getInt(Setting::NameByteLimit);
    if (limit <= 0 || limit >= std::ssize(name))
        return name;
    return utf8Cut(name, std::max(limit - kRoomForMark, 0)) + R::text(Token::Ellipsis);
}

} // namespace tolvy
