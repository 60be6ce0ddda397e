#include "core/util/ExString.h"
#include "core/util/Utf8.h"
#include "ui/layout/TUI.h"
#include "ui/richtext/RichText.h"

namespace tolvy {
namespace {

// No line holds more; measuring only this much keeps a huge text from taking time by the square of its length.
constexpr size_t kMostLineBytes = 1024;
constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kOpeningMarks = "([{";
constexpr std::string_view kEllipsis = "…";

/// Every mark but an opening bracket belongs to the word before it, so no line may begin with one. Only so many blanks
/// are looked past, as this is asked at every place where a line might end.
/// How many bytes of a mark begin the text: none when it begins otherwise.
size_t markLength(std::string_view text)
{
    if (text.starts_with(kEllipsis))
        return kEllipsis.size();
    return !text.empty() && ExString::isSymbol(text[0]) && kOpeningMarks.find(text[0]) == text.npos ? 1 : 0;
}

bool beginsWithMark(std::string_view rest)
{
    rest = rest.substr(0, kMostLineBytes);
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    return markLength(rest) > 0;
}

/// The marks, and no blank before them, with which a text begins.
size_t leadingMarks(std::string_view text)
{
    size_t length = 0;
    for (size_t mark; length < kMostLineBytes && (mark = markLength(text.substr(length))) > 0;)
        length += mark;
    return length;
}

} // namespace

Node* RichTextLine::add(Node* node)
{
    auto* label = dynamic_cast<Label*>(node);
    const bool isOverlong = label && label->getText().size() > kMostLineBytes;
    std::string rest;
    if (maxWidth_ > 0 && (isOverlong || remaining_ <= TUI::fullWidth(node))) {
        if (!label && !isEmpty())
            return node;
        if (label)
            rest = ExString::ltrim(fit(label));
    }
    nodes_.push_back(node);
    remaining_ -= TUI::fullWidth(node);
    if (rest.empty())
        return nullptr;
    Label* leftOver = label->cloneStyle();
    leftOver->setText(rest);
    return leftOver;
}

/// Shortens the label to what fits, and returns the rest of its text.
std::string RichTextLine::fit(Label* label) const
{
    const std::string text = label->getText();
    const std::string head = utf8Cut(text, kMostLineBytes);
    const auto longestFitting = [&](auto mayEndBefore) {
        size_t longest = 0;
        for (size_t end = 1; end <= head.size(); ++end) {
            if (end < text.size() && (!mayEndBefore(text[end]) || beginsWithMark(std::string_view(text).substr(end))))
                continue;
            label->setText(text.substr(0, end));
            if (TUI::fullWidth(label) > remaining_)
                break;
            longest = end;
        }
        return longest;
    };

    size_t length = longestFitting(ExString::isSymbol);
    // Marks that come in a piece of their own, after a word of another piece, hang past the end of its line rather
    // than begin the next one.
    if (length == 0 && !isEmpty())
        length = leadingMarks(text);
    if (length == 0 && isEmpty()) {
        const auto startsCharacter = [](char byte) { return (static_cast<uint8_t>(byte) & 0xC0) != 0x80; };
        length = std::max(longestFitting(startsCharacter), shorten(head, 1).size());
    }
    label->setText(text.substr(0, length));
    return text.substr(length);
}

std::vector<Node*> RichTextLine::take()
{
    remaining_ = maxWidth_;
    return std::exchange(nodes_, {});
}

} // namespace tolvy
