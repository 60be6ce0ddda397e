/*
 * Fills positional and printf patterns through fmt and turns a format error into an empty
 * optional. tryFormat first scans the pattern for oversized fields, then puts the arguments into a
 * store of the kind that the style needs. formatOr runs it on the pattern and, failing that, on
 * the fallback with the same arguments.
 */
#include "core/util/FormatArg.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace {

/// A double that a bare "{0}" writes with six significant digits, where fmt would write all that it has.
struct General {
    double value;
};

} // namespace

template <>
struct fmt::formatter<General> : fmt::formatter<double> {
    bool bare = false;

    auto parse(format_parse_context& context)
    {
        // The context starts behind the place's number and colon: at "}" for "{0}", at ".2f}" for
        // "{0:.2f}".
        bare = context.begin() == context.end() || *context.begin() == '}';
        return formatter<double>::parse(context);
    }

    auto format(General number, format_context& context) const
    {
        // Matters most for floats widened to double: 0.1f would come out as 0.10000000149011612,
        // and "{:g}" gives 0.1.
        return bare ? fmt::format_to(context.out(), "{:g}", number.value)
                    : formatter<double>::format(number.value, context);
    }
};

namespace tolvy {
namespace {

// Limits each run of digits in a field, so widths and precisions end at 999. Leading zeros count
// as digits too.
constexpr int kMaxWidthDigits = 3;

/// "{0:2000000000}" is well formed, and would take two gigabytes; a width taken from an argument could be as bad.
bool hasModestFields(PatternStyle style, std::string_view pattern)
{
    const bool positional = style == PatternStyle::Positional;
    const char opening = positional ? '{' : '%';
    const char widthFromArgument = positional ? '{' : '*';
    for (size_t at = pattern.find(opening); at != pattern.npos; at = pattern.find(opening, at)) {
        if (++at < pattern.size() && pattern[at] == opening) {
            ++at;
            continue;
        }
        // A printf field has no closing mark, so it is followed as far as flags, width and
        // precision reach: "%08.3f" is read as "08.3". An unclosed "{" is checked to the end of
        // the pattern.
        const size_t end = positional ? pattern.find('}', at) : pattern.find_first_not_of("0123456789.*$+-# ", at);
        int digits = 0;
        for (const char character : pattern.substr(at, end - at)) {
            // Any other character restarts the count, so "{0:123.456f}" passes and "{0:1234}"
            // doesn't.
            digits = character >= '0' && character <= '9' ? digits + 1 : 0;
            if (digits > kMaxWidthDigits || character == widthFromArgument)
                return false;
        }
    }
    return true;
}

template <class Context, class Real>
fmt::dynamic_format_arg_store<Context> collect(FormatArgs arguments)
{
    fmt::dynamic_format_arg_store<Context> store;
    for (const FormatArg& argument : arguments) {
        // Real is General for positional patterns, but plain double for printf, where "%f" needs a
        // true floating-point argument.
        if (const double* real = std::get_if<double>(&argument.value))
            store.push_back(Real{*real});
        else
            std::visit([&](const auto& value) { store.push_back(value); }, argument.value);
    }
    return store;
}

} // namespace

std::optional<std::string> tryFormat(PatternStyle style, std::string_view pattern, FormatArgs arguments)
{
    if (!hasModestFields(style, pattern))
        return std::nullopt;
    try {
        if (style == PatternStyle::Positional)
            return fmt::vformat(pattern, collect<fmt::format_context, General>(arguments));
        return fmt::vsprintf(pattern, collect<fmt::printf_context, double>(arguments));
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

std::string formatOr(PatternStyle style, std::string_view pattern, std::string_view fallback, FormatArgs arguments)
{
    if (auto text = tryFormat(style, pattern, arguments))
        return std::move(*text);
    return tryFormat(style, fallback, arguments).value_or(std::string(fallback));
}

} // namespace tolvy
