/*
 * Turns numbers, dates and long texts into display form, and forwards plain conversions to
 * Convert. Amounts are split into a sign and an unsigned magnitude, so that grouping and units
 * work alike on both sides of zero. The free functions at the end and the class call each other:
 * date and avatarMoney use formatDate and formatAvatarMoney, which build on formatNumber and so on
 * Formats::number.
 */
#include "core/util/Formats.h"

#include "core/util/Convert.h"
#include "core/util/LongestFit.h"
#include "core/util/Utf8.h"
#include "platform/engine/nodes/Label.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <utf8.h>

namespace tolvy {
namespace {

constexpr uint64_t kLargestUngrouped = 9999;
constexpr std::ptrdiff_t kDigitsInGroup = 3;
constexpr int64_t kThousand = 1'000;
constexpr int64_t kMillion = 1'000'000;
constexpr int64_t kBillion = 1'000'000'000;
constexpr size_t kDateBytes = 80;

struct MoneyUnit {
    uint64_t from;
    uint64_t size;
    size_t decimals;
    char suffix;
};

// Ordered from the largest down, because money takes the first unit whose `from` is reached.
// Thousands start at 100,000, so smaller amounts keep all their digits.
constexpr MoneyUnit kMoneyUnits[] = {
    {kBillion, kBillion, 2, 'B'},
    {kMillion, kMillion, 1, 'M'},
    {100 * kThousand, kThousand, 0, 'K'},
};

// Unsigned, because the smallest value has no positive counterpart.
uint64_t magnitude(int64_t value)
{
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

std::string sign(int64_t value, bool plusSign)
{
    return value < 0 ? "-" : value > 0 && plusSign ? "+" : "";
}

std::string inUnits(uint64_t amount, const MoneyUnit& unit)
{
    // The unit's leading 1 keeps the zeros at the front of the remainder.
    std::string decimals = std::to_string(unit.size + amount % unit.size).substr(1, unit.decimals);
    // Drops zeros at the end, and the point with them when nothing is left. 12,050,000,000 has the
    // decimals "05" and gives "12.05B"; 1,050,000 has "0" and gives "1M". Digits beyond the unit's
    // decimals were cut off, not rounded.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return std::to_string(amount / unit.size) + (decimals.empty() ? "" : ".") + decimals + unit.suffix;
}

} // namespace

std::string Formats::formatText(PatternStyle style, int id, FormatArgs arguments)
{
    return formatOr(style, R::text(id), R::text(id, true), arguments);
}

std::string Formats::number(int64_t value, bool plusSign)
{
    std::string digits = std::to_string(magnitude(value));
    if (magnitude(value) > kLargestUngrouped) {
        // Works from the right, so an inserted dot doesn't shift the places still to come: 1234567
        // gets dots at 4 and then at 1. The position is signed because it has to pass below 0 to
        // end the loop; stopping at 0 keeps a dot from the front of 123456.
        for (auto at = std::ssize(digits) - kDigitsInGroup; at > 0; at -= kDigitsInGroup)
            digits.insert(at, ".");
    }
    return sign(value, plusSign) + digits;
}

std::string Formats::number(const std::string& text, bool plusSign)
{
    return number(toLong(text), plusSign);
}

std::string Formats::money(int64_t value, bool plusSign)
{
    // The magnitude picks the unit, so -1,250,000 becomes "-1.2M" just as its positive twin
    // becomes "1.2M".
    for (const MoneyUnit& unit : kMoneyUnits) {
        if (magnitude(value) >= unit.from)
            return sign(value, plusSign) + inUnits(magnitude(value), unit);
    }
    return number(value, plusSign);
}

std::string Formats::avatarMoney(int64_t value)
{
    return formatAvatarMoney(value);
}

std::string Formats::date(int64_t milliseconds, const std::string& pattern)
{
    return formatDate(milliseconds / kThousand, pattern);
}

std::string Formats::footballKeo(int hundredths)
{
    if (hundredths == 0)
        return "0";
    const uint64_t whole = magnitude(hundredths) / 100;
    const uint64_t rest = magnitude(hundredths) % 100;
    const std::string fraction = rest == 25 ? "1/4" : rest == 50 ? "1/2" : rest == 75 ? "3/4" : "";
    std::string text = sign(hundredths, false);
    // A whole part of 0 is left out, so 75 is "3/4" and -75 is "-3/4"; 100 has no fraction and
    // gives "1" without a space.
    if (whole != 0)
        text += std::to_string(whole) + (fraction.empty() ? "" : " ");
    return text + fraction;
}

std::string Formats::shortenString(const std::string& text, int maxChars, const std::string& suffix)
{
    const std::string cut = utf8SubWrd(text, 0, maxChars);
    return cut.size() < text.size() ? cut + suffix : text;
}

std::string Formats::shortenString(const std::string& text, float fontSize, float maxWidth, const std::string& suffix)
{
    Label* label = Label::create(text, fontSize);
    if (label->getContentSize().width <= maxWidth)
        return text;
    // The whole text has just proved too wide, so the search gets one character less as its limit.
    // Each trial is measured with the suffix on, which makes the width hold for the finished text
    // and not only for the part that is kept.
    const int count = longestFit(utf8StrLen(text) - 1, [&](int chars) {
        label->setText(shortenString(text, chars, suffix));
        return label->getContentSize().width <= maxWidth;
    });
    return shortenString(text, count, suffix);
}

std::string Formats::toString(double value)
{
    return Convert::toString(value);
}

std::string Formats::toStdString(const std::wstring& text)
{
    return Convert::toString(text);
}

std::wstring Formats::toWString(const std::string& text)
{
    // utf8to32 throws on malformed input, so broken sequences are first replaced by the
    // replacement character. One element for each character relies on a wchar_t of 32 bits.
    const std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
    return {characters.begin(), characters.end()};
}

std::wstring Formats::toStdWString(const std::string& text)
{
    return Convert::toWString(text);
}

int Formats::toInt(const std::string& text)
{
    return Convert::toInt(text);
}

int Formats::toInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Converting a double outside the range of int is undefined, so 3e9 is held at 2147483647
    // first. NaN needs its own case because clamp would let it through.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int64_t Formats::toLong(const std::string& text)
{
    return Convert::toLong(text);
}

double Formats::toDouble(const std::string& text)
{
    return Convert::toDouble(text);
}

bool Formats::toBool(const std::string& text)
{
    // Convert gives its fallback for the empty text as well as for unknown words. With true as the
    // fallback, the empty text has to be ruled out beforehand.
    return !text.empty() && Convert::toBool(text, true);
}

std::string Formats::toLower(const std::string& text)
{
    return Convert::toLower(text);
}

std::string Formats::toUpper(const std::string& text)
{
    return Convert::toUpper(text);
}

int Formats::indexOf(const std::string& text, const std::string& part, bool ignoreCase)
{
    // Lowering changes ASCII letters only and keeps the length, so the position found is also
    // right for the original text.
    const size_t at = ignoreCase ? toLower(text).find(toLower(part)) : text.find(part);
    return at == text.npos ? -1 : static_cast<int>(at);
}

std::vector<std::string> Formats::splitStrings(const std::string& text, const std::vector<std::string>& delimiters,
                                               bool ignoreCase)
{
    std::vector<std::string> tokens;
    for (std::string rest = text; !rest.empty();) {
        const std::string* earliest = nullptr;
        size_t end = rest.size();
        for (const std::string& delimiter : delimiters) {
            // An empty delimiter would match at 0 and remove nothing, and the loop over the rest
            // would never end.
            const int at = delimiter.empty() ? -1 : indexOf(rest, delimiter, ignoreCase);
            // The strict comparison lets the delimiter listed first win a tie. With "<" before
            // "<=", "a<=b" gives "a", "<" and "=b", so longer delimiters belong in front.
            if (at >= 0 && static_cast<size_t>(at) < end) {
                earliest = &delimiter;
                end = at;
            }
        }
        if (end > 0)
            tokens.push_back(rest.substr(0, end));
        // Adds the delimiter as listed, not as found: ignoring case, "1X2" split at "x" gives "1",
        // "x" and "2".
        if (earliest)
            tokens.push_back(*earliest);
        rest.erase(0, end + (earliest ? earliest->size() : 0));
    }
    return tokens;
}

std::string formatNumber(int64_t value)
{
    return Formats::number(value);
}

std::string formatDate(int64_t seconds, const std::string& pattern)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    char text[kDateBytes];
    // strftime returns 0 when the text and its terminator don't fit into the buffer, so a date of
    // more than 79 bytes comes back empty.
    return {text, std::strftime(text, sizeof text, pattern.c_str(), &local)};
}

std::string formatMoney(int64_t value)
{
    return formatNumber(value) + "$";
}

std::string formatAvatarMoney(int64_t value)
{
    // The dot groups thousands here and is no decimal point: 1,234,000,000 becomes "1.234M". Below
    // 100 million the thousands stay ungrouped, as in "99999K". Negative amounts reach neither
    // unit and are written in full by formatMoney.
    if (value >= 100 * kMillion)
        return formatNumber(value / kMillion) + "M";
    return value >= 100 * kThousand ? std::to_string(value / kThousand) + "K" : formatMoney(value);
}

} // namespace tolvy
