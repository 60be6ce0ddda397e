/*
 * Turns a markup string into a flat list of elements in two passes. The tokenizer first cuts the
 * whole input into tokens that keep their exact bytes, blanks included. The parser then walks
 * these tokens with one position that only moves forward, choosing at each element between a line
 * end, plain text and a tag. Blanks are skipped inside tags but kept in text, so joining tokens
 * gives the text back unchanged.
 */
#include "ui/richtext/RichTextParser.h"

#include "ids/Markup.h"
#include "ids/Token.h"

namespace tolvy {
namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSign(char c)
{
    return c == '+' || c == '-';
}

// ASCII only. Each byte of a multi-byte UTF-8 character therefore becomes a symbol token of its
// own, and parseText joins them again.
bool isIdentifier(char c)
{
    return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The name must match exactly, case included. An unknown name still yields an element and does not
// stop the parse.
RichElementType kindOf(const TagElement& tag)
{
    using enum RichElementType;
    const std::pair<Markup, RichElementType> kinds[] = {
        {Markup::BreakTag, BREAK},         {Markup::TextTag, TEXT},         {Markup::ImageTag, IMAGE},
        {Markup::AnimationTag, ANIMATION}, {Markup::EmoticonTag, EMOTICON}, {Markup::SpacerTag, SPACER}};
    for (const auto& [name, kind] : kinds) {
        if (tag.is(R::text(name)))
            return kind;
    }
    return UNKNOWN;
}

} // namespace

std::vector<MarkupToken> Tokenizer::parse()
{
    std::vector<MarkupToken> tokens;
    // Ends because parseToken takes at least one byte each time.
    while (position_ < input_.size())
        tokens.push_back(parseToken());
    return tokens;
}

template <class Predicate>
void Tokenizer::skipWhile(Predicate matches)
{
    while (position_ < input_.size() && matches(input_[position_]))
        ++position_;
}

MarkupToken Tokenizer::parseToken()
{
    const size_t start = position_++;
    const char first = input_[start];
    // Reads position_ when it is called, so the skipping has to come before it.
    const auto token = [&](TokenTypes kind) { return MarkupToken{kind, input_.substr(start, position_ - start)}; };

    // A string runs to the next quote of the same sort, so the other sort may stand inside it.
    // Without a closing quote it takes the rest of the input, and the clamp keeps position_ from
    // passing the end.
    if (first == '\'' || first == '"') {
        skipWhile([first](char c) { return c != first; });
        position_ = std::min(position_ + 1, input_.size());
        return token(TokenTypes::STRING);
    }
    // A whole run of line ends makes one token, so "\n\n" gives one break, just as "\r\n" does.
    if (isLineEnd(first)) {
        skipWhile(isLineEnd);
        return token(TokenTypes::NEW_LINE);
    }
    if (isBlank(first)) {
        skipWhile(isBlank);
        return token(TokenTypes::SPACE);
    }
    if (isSign(first) || isDigit(first)) {
        skipNumber();
        const std::string run = token(TokenTypes::WORD).text;
        const bool isMark = run == R::text(Token::Plus) || run == R::text(Token::Minus) || run == R::text(Token::Dot);
        return {isMark ? TokenTypes::SYMBOL : TokenTypes::WORD, run};
    }
    if (isIdentifier(first)) {
        // A hyphen may continue a name but not begin one, as a leading minus was taken for a
        // number above.
        skipWhile([](char c) { return isIdentifier(c) || c == '-'; });
        return token(TokenTypes::WORD);
    }
    return token(TokenTypes::SYMBOL);
}

/// What follows a number's first character: signs, then digits, then perhaps a point and more digits.
void Tokenizer::skipNumber()
{
    skipWhile(isSign);
    const size_t firstDigit = position_;
    skipWhile(isDigit);
    // When the digits end the input, position_ equals its size, where std::string gives a null
    // character.
    if (position_ > firstDigit && input_[position_] == '.') {
        ++position_;
        skipWhile(isDigit);
    }
}

RichTextParser::RichTextParser(const std::string& markup)
    : tokens_(Tokenizer(markup).parse()), openMark_(R::text(Markup::OpenMark))
{}

std::vector<RichElement> RichTextParser::parse()
{
    std::vector<RichElement> elements;
    // Stops at the first empty result, which means the end of the tokens or a tag without a name.
    while (std::optional<RichElement> element = parseElement())
        elements.push_back(std::move(*element));
    return elements;
}

std::optional<RichElement> RichTextParser::parseElement()
{
    if (!hasMore())
        return {};
    if (peek()->text != openMark_) {
        return peek()->kind == TokenTypes::NEW_LINE ? RichElement{RichElementType::BREAK, {}, next()->text}
                                                    : RichElement{RichElementType::TEXT, {}, parseText()};
    }
    const std::optional<TagElement> tag = parseTag();
    if (!tag)
        return {};
    RichElement element{kindOf(*tag), tag};
    // Only a text tag has content. The tag that closes it is read and dropped, and its name is not
    // compared.
    if (element.kind == RichElementType::TEXT) {
        element.text = parseText();
        parseTag();
    }
    return element;
}

std::string RichTextParser::parseText()
{
    std::string text;
    while (hasMore() && peek()->kind != TokenTypes::NEW_LINE && peek()->text != openMark_)
        text += next()->text;
    return text;
}

std::optional<TagElement> RichTextParser::parseTag()
{
    // Drops the open mark without looking at it, so the caller must stand on one. The closing mark
    // after it is optional.
    next();
    next(R::text(Markup::ClosingMark));
    const MarkupToken* name = next(TokenTypes::WORD);
    if (!name)
        return {};

    // Token pointers stay valid while the position advances, because tokens_ does not change after
    // construction.
    TagElement tag{name->text};
    const std::string endMark = R::text(Markup::EndMark);
    // Reads up to the end mark or the end of the tokens, so an unfinished tag still counts.
    // Anything that is not a word with an assign mark after it is passed over.
    for (const MarkupToken* token = next(); token && token->text != endMark; token = next()) {
        if (token->kind != TokenTypes::WORD || !next(R::text(Markup::AssignMark)))
            continue;
        if (const MarkupToken* value = nextNotSpace()) {
            // A value is one token, so pics/a.png has to be quoted; bare, it would give just pics.
            // For "24" with its quotes the token has 4 bytes, and substr(1, 2) leaves 24.
            const bool isQuoted = value->kind == TokenTypes::STRING;
            tag.attributes.set(token->text, isQuoted ? value->text.substr(1, value->text.size() - 2) : value->text);
        }
    }
    return tag;
}

void RichTextParser::skipSpace()
{
    while (hasMore() && peek()->kind == TokenTypes::SPACE)
        ++position_;
}

const MarkupToken* RichTextParser::nextNotSpace()
{
    skipSpace();
    return next();
}

const MarkupToken* RichTextParser::next(TokenTypes kind)
{
    // Blanks stay skipped even when the token after them does not match.
    skipSpace();
    return hasMore() && peek()->kind == kind ? next() : nullptr;
}

const MarkupToken* RichTextParser::next(const std::string& text)
{
    skipSpace();
    return hasMore() && peek()->text == text ? next() : nullptr;
}

} // namespace tolvy
