/*
 * Free functions for dates, seats, names, passwords and sprite outlines, many of them thin
 * wrappers around ExString, ExVector, Convert and Formats. The time functions take seconds or
 * milliseconds as their parameters say, and both countdown texts go through Duration after raising
 * negative times to 0. Seat positions and createStroke depend on the Director, for the window size
 * and for a view whose graphics context can be made current.
 */
#include "core/util/Helpers.h"

#include "core/storage/ValueStore.h"
#include "core/util/ExString.h"
#include "core/util/ExVector.h"
#include "core/util/Formats.h"
#include "core/util/Utf8.h"
#include "platform/engine/Director.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/graphics/RenderTexture.h"
#include "platform/engine/nodes/Sprite.h"

#include <ctime>
#include <fmt/format.h>
#include <numbers>

namespace tolvy {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int kPlayerNameChars = 8;
constexpr int kStrokeStamps = 12;

constexpr Vec2 kFourSeats[] = {{0.5f, 0.15f}, {0.9f, 0.55f}, {0.5f, 0.85f}, {0.1f, 0.55f}};
constexpr Vec2 kSixSeats[] = {{0.5f, 0.15f}, {0.9f, 0.35f}, {0.9f, 0.7f}, {0.5f, 0.85f}, {0.1f, 0.7f}, {0.1f, 0.35f}};

constexpr std::string_view kStaffWords[] = {"admin", "tolvy", "quantri"};
constexpr std::string_view kEasyPasswords[] = {"123456", "1234567", "12345678",   "123456789", "1234567890",
                                               "654321", "qwerty",  "qwertyuiop", "asdfgh",    "zxcvbn"};

// Splits a count of seconds into units, each the remainder of the one above: 93784 is 1 day, 2
// hours, 3 minutes and 4 seconds. A negative total would give negative parts, so callers raise it
// to 0 first.
struct Duration {
    explicit Duration(int64_t total)
        : days(total / kDay), hours(total % kDay / kHour), minutes(total % kHour / kMinute), seconds(total % kMinute)
    {}

    int64_t days, hours, minutes, seconds;
};

Vec2 seatPoint(std::span<const Vec2> seats, int seat)
{
    const Size window = Director::getInstance()->getWinSize();
    // The conversion to unsigned comes before the modulo, so a negative seat also gives an index
    // inside the table. Seat 4 of four is seat 0 again.
    const Vec2 share = seats[static_cast<size_t>(seat) % seats.size()];
    return {share.x * window.width, share.y * window.height};
}

} // namespace

int getCurrentDate()
{
    // This is the day of the month in local time, 1 to 31, not a full date.
    return Convert::toInt(formatDate(static_cast<int64_t>(Clock::epochSeconds()), "%d"));
}

int64_t parseDate(const std::string& text, const std::string& pattern)
{
    // A tm_isdst of -1 lets mktime find out whether daylight saving time applies on that date; 0
    // would shift summer dates by an hour where it does.
    std::tm date{.tm_isdst = -1};
    // The date is read as local time. A text that doesn't match gives 0, which callers can't tell
    // from the start of 1970.
    return strptime(text.c_str(), pattern.c_str(), &date) ? int64_t{std::mktime(&date)} * 1000 : 0;
}

int64_t getOffsetDate(int64_t milliseconds, int days)
{
    // Days count as 24 hours each, so the local time of day moves by an hour across a clock
    // change. Negative days go back.
    return milliseconds + days * kDay * 1000;
}

std::string getRemainingDateString(int64_t seconds)
{
    const Duration left(std::max<int64_t>(seconds, 0));
    if (seconds < kMinute)
        return fmt::format("{} giây", left.seconds);
    std::vector<std::string> parts;
    // Units that are 0 are left out, and seconds no longer show: 86,460 seconds give "1 ngày 1
    // phút". From a minute up at least one unit is above 0, so the list isn't empty.
    for (const auto& [count, unit] : {std::pair{left.days, "ngày"}, {left.hours, "giờ"}, {left.minutes, "phút"}}) {
        if (count > 0)
            parts.push_back(fmt::format("{} {}", count, unit));
    }
    return ExString::join(" ", parts);
}

std::string getRemainingDateStringForSoccer(int64_t seconds)
{
    const Duration left(std::max<int64_t>(seconds, 0));
    const std::string days = seconds >= kDay ? fmt::format("{}N ", left.days) : "";
    // Tests the whole time rather than the hours left over, so that exactly one day reads "(1N
    // 00:00:00)". 184 seconds read "(03:04)".
    const std::string hours = seconds >= kHour ? fmt::format("{:02}:", left.hours) : "";
    return fmt::format("({}{}{:02}:{:02})", days, hours, left.minutes, left.seconds);
}

float getMax(float a, float b)
{
    return std::max(a, b);
}

int decode(int value)
{
    // Undoes 3n + 7, so 22 gives 5. The subtraction is done in 64 bits because it could overflow
    // an int near the lowest value.
    return static_cast<int>((int64_t{value} - 7) / 3);
}

bool inRectangle(Vec2 point, Vec2 corner, Vec2 oppositeCorner)
{
    // The product is negative between the two bounds and 0 on either, whichever is larger. The
    // corners may therefore come in any order, and the edges count as inside.
    const auto isBetween = [](float value, float a, float b) { return (value - a) * (value - b) <= 0; };
    return isBetween(point.x, corner.x, oppositeCorner.x) && isBetween(point.y, corner.y, oppositeCorner.y);
}

Vec2 getPlayerPointInGameFor4Players(int seat)
{
    return seatPoint(kFourSeats, seat);
}

Vec2 getPlayerPointInGameFor6Players(int seat)
{
    return seatPoint(kSixSeats, seat);
}

int getLength(const std::string& text)
{
    return static_cast<int>(text.size());
}

bool contains(const std::string& text, const std::string& part)
{
    return ExString::contains(text, part);
}

std::string toLowerCase(const std::string& text)
{
    return Convert::toLower(text);
}

bool areEqual(const std::string& a, const std::string& b)
{
    return a == b;
}

bool areEqualIgnoreCase(const std::string& a, const std::string& b)
{
    return ExString::equals(a, b, true);
}

int indexOfInt(const std::vector<int>& values, int value)
{
    return ExVector::findIndex(values, value);
}

int indexOfLong(const std::vector<int64_t>& values, int64_t value)
{
    return ExVector::findIndex(values, value);
}

int indexOfChar(const std::string& text, char character)
{
    return Formats::indexOf(text, {character});
}

bool dictionaryContainKey(const ValueStore* dictionary, const std::string& key)
{
    return dictionary && dictionary->exists(key);
}

bool isInaTozAtoZ0to9or_(const std::string& text)
{
    // Lowering first covers A to Z with the small letters. The empty text passes, while accented
    // letters fail, since their bytes aren't in the list.
    return toLowerCase(text).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == text.npos;
}

bool isUserNameNotInProhibited(const std::string& name)
{
    // True means that the name is allowed. A word counts anywhere in the name and in any case, so
    // "MyAdmin1" is refused.
    return std::ranges::none_of(kStaffWords, [&](auto word) { return ExString::contains(toLowerCase(name), word); });
}

bool isEasyPassword(const std::string& password, const std::string& userName)
{
    // The list is compared with the lowered password, so its entries must be in lower case. Only
    // whole passwords match: "QWERTY" does, "qwerty1" doesn't.
    return areEqualIgnoreCase(password, userName) || std::ranges::count(kEasyPasswords, toLowerCase(password)) > 0;
}

std::string _toString(int64_t value)
{
    return std::to_string(value);
}

std::string FloatToString(float value)
{
    return fmt::format("{:.2f}", value);
}

std::string writeArrToString(const std::vector<std::string>& texts, const std::string& separator)
{
    return ExString::join(separator, texts);
}

std::string formatAlertMoney(int64_t amount)
{
    // A negative amount brings its own sign, and 0 becomes "+0$".
    return (amount >= 0 ? "+" : "") + formatMoney(amount);
}

std::string formatPlayerName(const std::string& name)
{
    return shorten(name, kPlayerNameChars);
}

std::string getEmotionFileName(int index)
{
    // Indexes start at 0 and file names at 1, so index 0 is "emoticon_1.png".
    return fmt::format("emoticons/emoticon_{}.png", index + 1);
}

std::string getJoinTableStatusText(int)
{
    return {};
}

// Builds an outline by drawing the sprite twelve times in one colour, shifted around a circle with
// the stroke width as its radius. The result is the filled, thickened shape without the sprite
// itself on top. It is null when there is no view or its context can't be made current, so callers
// must check; the sprite must not be null.
Texture* createStroke(const Sprite* sprite, int width, Color color)
{
    View* view = Director::getInstance()->getView();
    if (!view || !view->makeCurrent())
        return nullptr;
    const Rect source = sprite->getTextureRect();
    const Size size = sprite->getContentSize();
    // A margin of one stroke width on each side holds the outermost copies.
    const Size canvas{size.width + 2.f * width, size.height + 2.f * width};
    Renderer renderer;
    renderer.begin(canvas, 1);
    for (int stamp = 0; stamp < kStrokeStamps; ++stamp) {
        const double angle = 2 * std::numbers::pi * stamp / kStrokeStamps;
        // The unshifted place is (width, width). With a width of 2, stamp 0 lands at (4, 2) and
        // stamp 3, a quarter turn on, at (2, 4), so no copy starts below 0.
        const Rect place{width * (1 + std::cos(angle)), width * (1 + std::sin(angle)), size.width, size.height};
        renderer.drawQuad(sprite->paint(color), {}, place, source);
    }
    RenderTexture target(canvas);
    target.draw(renderer, Color::Clear);
    return Texture::create(target.read());
}

} // namespace tolvy
