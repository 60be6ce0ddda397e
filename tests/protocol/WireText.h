#pragma once

#include "game/logic/CardData.h"
#include "network/data/AvatarData.h"
#include "network/data/FlagData.h"
#include "network/wire/WireLimits.h"

#include <string_view>

namespace tolvy {

/// Bytes written out by hand: pairs of hex digits, and texts in single quotes. Blanks only help the eye.
Bytes hex(std::string_view notation);

/// A frame around `payload`, put together without the client's writer.
Bytes frameOf(uint8_t code, const Bytes& payload, bool indexed);

// Decoded values as text, so that a table can state them in one string.

inline std::string show(const std::string& text)
{
    return text.empty() ? "''" : text;
}

template <class Number>
requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> std::string show(Number value)
{
    return std::to_string(static_cast<int64_t>(value));
}

std::string show(const Retained<AvatarData>& avatar);
std::string show(const Retained<FlagData>& flags);
std::string show(const RetainedCards& cards);

template <class First, class Second, class... Rest>
std::string show(const First& first, const Second& second, const Rest&... rest)
{
    return show(first) + " " + show(second, rest...);
}

/// "[a, b]", each entry shown by `showEntry`.
template <class List, class Show>
std::string showEach(const List& entries, Show showEntry)
{
    std::string text;
    for (const auto& entry : entries)
        text += (text.empty() ? "" : ", ") + showEntry(entry);
    return "[" + text + "]";
}

} // namespace tolvy
