#pragma once

#include <string>
#include <string_view>

namespace tolvy {

// Cutting texts without cutting a character in two. A byte that belongs to no character counts as one.

/// The longest beginning of the text that has at most `maxBytes` bytes.
std::string utf8Cut(std::string_view text, size_t maxBytes);

int utf8StrLen(std::string_view text);
/// Clipped at the end of the text.
std::string utf8SubStr(std::string_view text, int start, int count);
/// A negative start or count is taken from the end. Empty for a text with a byte that UTF-8 never uses.
std::string utf8SubWrd(std::string_view text, int start, int count);
/// The first `count` characters.
std::string shorten(std::string_view text, int count);

} // namespace tolvy
