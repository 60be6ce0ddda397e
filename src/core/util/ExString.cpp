/*
 * Searches, cuts, joins and escapes texts as plain bytes, keeping no state and returning new
 * strings. replaceAll searches again in what it has changed, and hands over to the single pass of
 * replaceEach where that might not end. The two functions called split differ: the class member
 * drops empty pieces, the free one keeps them.
 */
#include "core/util/ExString.h"

#include "core/text/R.h"
#include "core/util/Convert.h"
#include "ids/Token.h"

#include <fmt/format.h>

namespace tolvy {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kUrlSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
/// How many replacements beyond one for each byte a growing text is allowed before it counts as endless.
constexpr size_t kSpareReplacements = 4096;

} // namespace

bool ExString::equals(const std::string& a, const std::string& b, bool ignoreCase)
{
    return ignoreCase ? Convert::toUpper(a) == Convert::toUpper(b) : a == b;
}

bool ExString::isSymbol(char character)
{
    return R::text(Token::WordBreakSymbols).find(character) != std::string::npos;
}

std::string ExString::replaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    // An empty `from` is found in every text, so it leaves here too and replaceEach gives the text
    // back unchanged. Below, from.size() - 1 therefore can't wrap around.
    if (contains(to, from))
        return replaceEach(text, from, to);

    std::string result = text;
    // Counts growing replacements only. Shorter ones run out of text, and equally long ones move
    // the text in one alphabetical direction, so both end by themselves.
    size_t replacements = 0;
    // Stepping back from.size() - 1 bytes finds a needle that begins before the replacement: with
    // "ab" by "b", "aab" becomes "ab" at 1 and the search resumes at 0.
    for (size_t at = result.find(from); at != result.npos; at = result.find(from, at - std::min(at, from.size() - 1))) {
        // "ab" by "bbaa" doesn't hold its needle, and still feeds on itself.
        if (to.size() > from.size() && ++replacements > text.size() + kSpareReplacements)
            return replaceEach(text, from, to);
        result.replace(at, from.size(), to);
    }
    return result;
}

std::string ExString::replaceEach(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ExString::join(const std::string& separator, const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += text.empty() ? item : separator + item;
    return text;
}

std::vector<std::string> ExString::split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // The last piece has no separator behind it, so npos is cut down to the size here, and the
        // removal below is clamped as well.
        const size_t end = separator.empty() ? text.size() : std::min(text.find(separator), text.size());
        if (end > 0)
            pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + separator.size(), text.size()));
    }
    return pieces;
}

std::string ExString::ltrim(std::string_view text)
{
    return std::string(text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size())));
}

std::string ExString::rtrim(std::string_view text)
{
    // For nothing but white space the search gives npos, and npos + 1 wraps to 0, which leaves the
    // empty text.
    return std::string(text.substr(0, text.find_last_not_of(kWhiteSpace) + 1));
}

std::string ExString::trim(std::string_view text)
{
    return ltrim(rtrim(text));
}

std::string ExString::urlEncode(std::string_view value)
{
    std::string encoded;
    for (const char byte : value) {
        if (kUrlSafe.find(byte) != kUrlSafe.npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<uint8_t>(byte));
    }
    return encoded;
}

std::vector<std::string> split(const std::string& text, const std::string& delimiter)
{
    if (delimiter.empty())
        return {text};
    // The added delimiter closes the last piece too: "a,,b" is read as "a,,b," and gives "a", ""
    // and "b". The empty text gives one empty piece.
    const std::string closed = text + delimiter;
    std::vector<std::string> pieces;
    for (size_t start = 0, end; (end = closed.find(delimiter, start)) != closed.npos; start = end + 1)
        pieces.push_back(closed.substr(start, end - start));
    return pieces;
}

bool isInteger(std::string_view text)
{
    return text.find_first_not_of("0123456789") == text.npos;
}

bool isNullOrEmpty(const char* text)
{
    return !text || *text == '\0';
}

std::string IntegerToString(int value)
{
    return std::to_string(value);
}

} // namespace tolvy
