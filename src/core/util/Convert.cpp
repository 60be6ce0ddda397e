#include "core/util/Convert.h"

#include "core/util/ExString.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>

namespace tolvy {
namespace {

constexpr std::string_view kYesWords[] = {"true", "t", "yes", "y", "1"};
constexpr std::string_view kNoWords[] = {"false", "f", "no", "n", "0"};

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"BLACK", Color::Black}, {"BLUE", Color::Blue},       {"GRAY", Color::Gray},
    {"GREEN", Color::Green}, {"MAGENTA", Color::Magenta}, {"ORANGE", Color::Orange},
    {"RED", Color::Red},     {"WHITE", Color::White},     {"YELLOW", Color::Yellow},
};
constexpr Color kPurple = Color::hex(0x800080);

std::string shiftLetters(std::string text, char fromA, char toA)
{
    for (char& character : text) {
        if (character >= fromA && character <= fromA + ('z' - 'a'))
            character = static_cast<char>(character - fromA + toA);
    }
    return text;
}

} // namespace

double Convert::toDouble(const std::string& text, double fallback)
{
    // The host may have set a locale that writes a decimal comma, as the Vietnamese one does.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    return text.empty() ? fallback : strtod_l(text.c_str(), nullptr, plain);
}

float Convert::toFloat(const std::string& text, float fallback)
{
    return static_cast<float>(toDouble(text, fallback));
}

int64_t Convert::toLong(const std::string& text, int64_t fallback)
{
    return text.empty() ? fallback : std::strtoll(text.c_str(), nullptr, 10);
}

int Convert::toInt(const std::string& text, int fallback)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(toLong(text, fallback), Limits::min(), Limits::max()));
}

int8_t Convert::toByte(const std::string& text, int8_t fallback)
{
    return static_cast<int8_t>(toInt(text, fallback));
}

bool Convert::toBool(const std::string& text, bool fallback)
{
    const std::string word = toLower(text);
    if (std::ranges::count(kYesWords, word) > 0)
        return true;
    return std::ranges::count(kNoWords, word) == 0 && fallback;
}

std::vector<float> Convert::toFloats(const std::string& text, const std::string& separator)
{
    std::vector<float> values;
    for (const std::string& piece : ExString::split(text, separator))
        values.push_back(toFloat(piece));
    return values;
}

Color Convert::toColor3B(const std::string& name, Color fallback)
{
    const std::string upper = toUpper(name);
    for (const auto& [colorName, color] : kNamedColors) {
        if (upper == colorName)
            return color;
    }
    if (upper == "PURPLE")
        return kPurple;
    if (!upper.starts_with('#'))
        return fallback;
    uint64_t rgb = 0;
    std::from_chars(upper.data() + 1, upper.data() + upper.size(), rgb, 16);
    return Color::hex(static_cast<uint32_t>(rgb));
}

std::string Convert::toLower(std::string text)
{
    return shiftLetters(std::move(text), 'A', 'a');
}

std::string Convert::toUpper(std::string text)
{
    return shiftLetters(std::move(text), 'a', 'A');
}

std::wstring Convert::toWString(const std::string& text)
{
    std::wstring wide;
    for (const char byte : text)
        wide += static_cast<wchar_t>(static_cast<int8_t>(byte));
    return wide;
}

std::string Convert::toString(const std::wstring& text)
{
    return {text.begin(), text.end()};
}

std::string Convert::toString(double value)
{
    return fmt::format("{:g}", value);
}

std::string Convert::toString(Color color)
{
    for (const auto& [name, named] : kNamedColors) {
        if (toColor3B(color) == named)
            return std::string(name);
    }
    return fmt::format("({0},{1},{2})", color.r, color.g, color.b);
}

} // namespace tolvy
