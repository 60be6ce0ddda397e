#pragma once

#include "core/util/FormatArg.h"

#include <vector>

namespace tolvy {

/// Turns values into what the player reads.
class Formats {
public:
    /// Fills "{0}", "{1:.2f}" and so on. When the server has replaced the pattern by a bad one, the shipped one is
    /// used.
    template <TextId Id, class... Args>
    static std::string format(Id pattern, const Args&... args)
    {
        return formatText(PatternStyle::Positional, static_cast<int>(pattern), {FormatArg(args)...});
    }

    /// A bad pattern comes back as it stands.
    template <class... Args>
    static std::string format(std::string_view pattern, const Args&... args)
    {
        return formatOr(PatternStyle::Positional, pattern, pattern, {FormatArg(args)...});
    }

    /// `format` for the few texts that are printf patterns.
    template <TextId Id, class... Args>
    static std::string sprintf(Id pattern, const Args&... args)
    {
        return formatText(PatternStyle::Printf, static_cast<int>(pattern), {FormatArg(args)...});
    }

    /// 9999, 12.345, 1.000.005.
    static std::string number(int64_t value, bool plusSign = false);
    static std::string number(const std::string& text, bool plusSign = false);
    /// 99.999, 123K, 1.2M, 12.34B; never rounded up.
    static std::string money(int64_t value, bool plusSign = false);
    static std::string avatarMoney(int64_t value);
    /// Local time, by a strftime pattern.
    static std::string date(int64_t milliseconds, const std::string& pattern);
    /// A handicap, from hundredths of a goal: 125 is "1 1/4".
    static std::string footballKeo(int hundredths);

    /// The suffix is added only when something was cut.
    static std::string shortenString(const std::string& text, int maxChars, const std::string& suffix);
    static std::string shortenString(const std::string& text, float fontSize, float maxWidth,
                                     const std::string& suffix);

    static std::string toString(int value) { return std::to_string(value); }
    static std::string toString(int64_t value) { return std::to_string(value); }
    static std::string toString(double value);
    static std::string toString(long double value) { return toString(static_cast<double>(value)); }
    static std::string toString(bool value) { return value ? "1" : "0"; }
    static std::string toString(const char* text) { return text ? text : ""; }
    static std::string toString(const std::string& text) { return text; }
    static std::string toString(const wchar_t* text) { return toStdString(text); }
    static std::string toString(const std::wstring& text) { return toStdString(text); }
    static std::string toStdString(const std::string& text) { return text; }
    static std::string toStdString(const std::wstring& text);
    /// One wide character for each character.
    static std::wstring toWString(const std::string& text);
    /// One wide character for each byte.
    static std::wstring toStdWString(const std::string& text);

    static int toInt(const std::string& text);
    static int toInt(const std::wstring& text) { return toInt(toStdString(text)); }
    static int toInt(double value);
    static int64_t toLong(const std::string& text);
    static double toDouble(const std::string& text);
    static double toDouble(const std::wstring& text) { return toDouble(toStdString(text)); }
    static double toDouble(std::same_as<bool> auto value) { return value ? 1 : 0; }
    /// True for anything but the empty text and the words for "no".
    static bool toBool(const std::string& text);
    static bool toBool(const std::wstring& text) { return toBool(toStdString(text)); }
    static bool toBool(double value) { return value != 0; }

    static std::string toLower(const std::string& text);
    static std::string toUpper(const std::string& text);
    /// In bytes; -1 when absent.
    static int indexOf(const std::string& text, const std::string& part, bool ignoreCase = false);
    /// The pieces between the delimiters, and the delimiters themselves.
    static std::vector<std::string> splitStrings(const std::string& text, const std::vector<std::string>& delimiters,
                                                 bool ignoreCase = false);

private:
    static std::string formatText(PatternStyle style, int id, FormatArgs arguments);
};

std::string formatNumber(int64_t value);
std::string formatDate(int64_t seconds, const std::string& pattern);
std::string formatMoney(int64_t value);
std::string formatAvatarMoney(int64_t value);

} // namespace tolvy
