#pragma once

#include "core/storage/ValueStore.h"

#include <optional>

namespace tolvy {

enum class TokenTypes { SYMBOL = 1, SPACE, NEW_LINE, STRING, WORD };

/// A piece of markup: its kind, and exactly the bytes that it covers.
struct MarkupToken {
    TokenTypes kind;
    std::string text;
};

/// Cuts markup into tokens, which together hold every byte of it.
class Tokenizer {
public:
    explicit Tokenizer(std::string input) : input_(std::move(input)) {}

    std::vector<MarkupToken> parse();

private:
    MarkupToken parseToken();
    void skipNumber();
    template <class Predicate>
    void skipWhile(Predicate matches);

    std::string input_;
    size_t position_ = 0;
};

enum class RichElementType { BREAK, TEXT, IMAGE, ANIMATION, EMOTICON, SPACER, UNKNOWN };

/// A tag's name and its attributes.
struct TagElement {
    std::string type;
    ValueStore attributes;

    bool is(const std::string& name) const { return type == name; }
};

/// One element of markup: a line end, a text in its tag, a picture, animation, emoticon or spacer, or an unknown tag.
struct RichElement {
    RichElementType kind;
    /// None for plain text and line ends.
    std::optional<TagElement> tag;
    std::string text;
};

/// Turns markup into a flat list of elements. Only a text tag is closed; a tag without a name ends the list.
class RichTextParser {
public:
    static std::vector<RichElement> parse(const std::string& markup) { return RichTextParser(markup).parse(); }
    explicit RichTextParser(const std::string& markup);

    std::vector<RichElement> parse();

private:
    std::optional<RichElement> parseElement();
    std::string parseText();
    std::optional<TagElement> parseTag();

    // All give null at the end. The last two skip blanks first, and advance only over what they ask for.
    bool hasMore() const { return position_ < tokens_.size(); }
    const MarkupToken* peek() const { return hasMore() ? &tokens_[position_] : nullptr; }
    const MarkupToken* next() { return hasMore() ? &tokens_[position_++] : nullptr; }
    void skipSpace();
    const MarkupToken* nextNotSpace();
    const MarkupToken* next(TokenTypes kind);
    const MarkupToken* next(const std::string& text);

    std::vector<MarkupToken> tokens_;
    size_t position_ = 0;
    std::string openMark_;
};

} // namespace tolvy
