#pragma once

#include "core/text/R.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tolvy {

/// One argument of a pattern or a log line. A text id stands for its text, any other enum for its number.
struct FormatArg {
    std::variant<int64_t, uint64_t, double, bool, std::string, const void*> value;

    template <class T>
    explicit FormatArg(const T& argument)
    {
        if constexpr (TextId<T>)
            value = R::text(argument);
        else if constexpr (std::is_same_v<T, bool>)
            value = argument;
        else if constexpr (std::is_same_v<T, char>)
            value = std::string(1, argument);
        else if constexpr (std::is_unsigned_v<T>)
            value = static_cast<uint64_t>(argument);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            value = static_cast<int64_t>(argument);
        else if constexpr (std::is_floating_point_v<T>)
            value = static_cast<double>(argument);
        else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
            value = std::string(argument ? argument : "");
        else if constexpr (std::is_pointer_v<T>)
            value = static_cast<const void*>(argument);
        else
            value = std::string(argument);
    }
};

using FormatArgs = std::initializer_list<FormatArg>;

/// Positional patterns have places like "{0}", printf patterns like "%s".
enum class PatternStyle { Positional, Printf };

/// Nothing when the pattern is malformed, doesn't suit the arguments or asks for an absurdly wide field.
std::optional<std::string> tryFormat(PatternStyle style, std::string_view pattern, FormatArgs arguments);

/// Tries `pattern`, then `fallback`; when neither works, the result is `fallback` as it stands.
std::string formatOr(PatternStyle style, std::string_view pattern, std::string_view fallback, FormatArgs arguments);

} // namespace tolvy
