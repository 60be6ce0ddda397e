#include "core/util/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tolvy {
namespace {

constexpr uint8_t kFirstUnusedByte = 0xF8;
constexpr int kLongestCharacterBytes = 4;

/// The length of the character that a text, not empty, begins with. One that is cut short ends where its bytes do.
size_t firstCharacterBytes(std::string_view text)
{
    const auto leadingOnes = [&](size_t at) { return std::countl_one(static_cast<uint8_t>(text[at])); };
    const size_t announced = leadingOnes(0) <= kLongestCharacterBytes ? leadingOnes(0) : 1;
    size_t bytes = 1;
    while (bytes < std::min(announced, text.size()) && leadingOnes(bytes) == 1)
        ++bytes;
    return bytes;
}

size_t bytesOfCharacters(std::string_view text, int count)
{
    size_t bytes = 0;
    for (; count > 0 && bytes < text.size(); --count)
        bytes += firstCharacterBytes(text.substr(bytes));
    return bytes;
}

} // namespace

std::string utf8Cut(std::string_view text, size_t maxBytes)
{
    size_t kept = 0;
    for (size_t next; kept < text.size() && (next = kept + firstCharacterBytes(text.substr(kept))) <= maxBytes;)
        kept = next;
    return std::string(text.substr(0, kept));
}

int utf8StrLen(std::string_view text)
{
    int count = 0;
    for (; !text.empty(); ++count)
        text.remove_prefix(firstCharacterBytes(text));
    return count;
}

std::string utf8SubStr(std::string_view text, int start, int count)
{
    text.remove_prefix(bytesOfCharacters(text, start));
    return std::string(text.substr(0, bytesOfCharacters(text, count)));
}

std::string utf8SubWrd(std::string_view text, int start, int count)
{
    if (std::ranges::any_of(text, [](char byte) { return static_cast<uint8_t>(byte) >= kFirstUnusedByte; }))
        return {};
    if (start < 0)
        start = std::max(start + utf8StrLen(text), 0);
    if (count < 0)
        count = std::max(count + utf8StrLen(text), start) - start;
    return utf8SubStr(text, start, count);
}

std::string shorten(std::string_view text, int count)
{
    return utf8SubStr(text, 0, count);
}

} // namespace tolvy
