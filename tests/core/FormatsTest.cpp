/*
 * Pins down the exact text that players see for amounts, handicaps, times and shortened names, and
 * how loosely written input is read back. Most tests walk a table of inputs and expected results.
 * Patterns and texts may come from the server, so bad ones must lead to a fallback, not to a
 * crash. Some tests change state of the whole process, such as the time zone and the server texts.
 */
#include "core/util/Formats.h"
#include "core/util/Convention.h"
#include "core/util/Convert.h"
#include "core/util/Helpers.h"
#include "core/util/Utf8.h"
#include "ids/Token.h"
#include "platform/engine/nodes/Label.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(Formats, WritesAmountsGroupedAndCompact)
{
    const std::tuple<int64_t, std::string, std::string> cases[] = {
        {0, "0", "0"},
        {9'999, "9999", "9999"},
        {12'345, "12.345", "12.345"},
        {99'999, "99.999", "99.999"},
        {100'000, "100.000", "100K"},
        {123'456, "123.456", "123K"},
        {1'000'005, "1.000.005", "1M"},
        {1'050'000, "1.050.000", "1M"},
        {1'234'567, "1.234.567", "1.2M"},
        {999'999'999, "999.999.999", "999.9M"},
        {1'000'000'000, "1.000.000.000", "1B"},
        {1'010'000'000, "1.010.000.000", "1.01B"},
        {1'100'000'000, "1.100.000.000", "1.1B"},
        {1'234'567'890, "1.234.567.890", "1.23B"},
        {1'999'999'999, "1.999.999.999", "1.99B"},
        {12'345'678'901, "12.345.678.901", "12.34B"},
        {-9'999, "-9999", "-9999"},
        {-12'345, "-12.345", "-12.345"},
        {-150'000, "-150.000", "-150K"},
        {-1'234'567, "-1.234.567", "-1.2M"},
        {INT64_MIN, "-9.223.372.036.854.775.808", "-9223372036.85B"},
    };
    for (const auto& [value, grouped, compact] : cases) {
        // Zero gets no plus, and a negative amount already has its sign.
        const std::string plus = value > 0 ? "+" : "";
        EXPECT_EQ(Formats::number(value), grouped);
        EXPECT_EQ(Formats::number(value, true), plus + grouped);
        EXPECT_EQ(Formats::money(value), compact);
        EXPECT_EQ(Formats::money(value, true), plus + compact);
    }
}

TEST(Formats, WritesHandicapsInQuarters)
{
    // A rest that is no quarter is left out: 210 is 2 and a rest of 10, so "2". With no whole part
    // either, only the sign remains.
    const std::pair<int, std::string> cases[] = {{0, "0"},   {25, "1/4"},    {-75, "-3/4"},
                                                 {100, "1"}, {125, "1 1/4"}, {-150, "-1 1/2"},
                                                 {210, "2"}, {30, ""},       {-30, "-"}};
    for (const auto& [hundredths, text] : cases)
        EXPECT_EQ(Formats::footballKeo(hundredths), text);
}

TEST(Formats, WritesTimesInTheLocalZone)
{
    // In TZ the sign is reversed: ICT-7 lies seven hours ahead of UTC. 22:13:20 UTC is therefore
    // 05:13:20 on the next day.
    setenv("TZ", "ICT-7", 1);
    tzset();
    EXPECT_EQ(Formats::date(1'700'000'000'999, "%d/%m/%Y %H:%M:%S"), "15/11/2023 05:13:20");
    EXPECT_EQ(Formats::date(0, "%900Y"), "");
    // 2024 is a leap year, so two days after 28 February is 1 March.
    EXPECT_EQ(Formats::date(getOffsetDate(parseDate("28/02/2024"), 2), "%d/%m %H:%M"), "01/03 00:00");
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1; the last second is not shown.
    EXPECT_EQ(getRemainingDateString(90'061), "1 ngày 1 giờ 1 phút");
    EXPECT_EQ(getRemainingDateStringForSoccer(86'461), "(1N 00:01:01)");
    EXPECT_EQ(getRemainingDateStringForSoccer(61), "(01:01)");
}

TEST(Formats, FillsPatternsWithAnyArguments)
{
    // An int8_t has to come out as a number, not as a character, and a Token as its text.
    EXPECT_EQ(Formats::format("{2}{0} {1} {3}", int8_t{-5}, std::string("xu"), 'x', Token::Ellipsis), "x-5 xu ...");
    EXPECT_EQ(Formats::format("{0} {1} {2} {2:.2f}", 0.03f, 1e7, 1.0 / 3), "0.03 1e+07 0.333333 0.33");
    EXPECT_EQ(Formats::format("{{12345}} {0:03}", 7), "{12345} 007");
}

TEST(Formats, FallsBackToTheShippedPatternWhenTheServersIsBad)
{
    const std::string id = std::to_string(static_cast<int>(Token::JsonArray));
    R::setServerTexts({{id, "<{0}>"}});
    EXPECT_EQ(Formats::format(Token::JsonArray, 2'000'000'000), "<2000000000>");

    // The value is large on purpose: in "{0:{0}}" it also serves as the width and would ask for
    // two billion characters.
    for (const char* bad : {"{", "}", "{1}", "{0:s}", "{name}", "{0:2000000000}", "{0:{0}}"}) {
        R::setServerTexts({{id, bad}});
        EXPECT_EQ(Formats::format(Token::JsonArray, 2'000'000'000), "[2000000000]") << bad;
    }
    // These would read arguments that were not passed, write to memory through %n or pad to a huge
    // width.
    for (const char* bad : {"%s%s", "%n", "%", "%999999999s", "%*s"})
        EXPECT_EQ(formatOr(PatternStyle::Printf, bad, "(%s)", {FormatArg("x")}), "(x)") << bad;
}

TEST(Convert, OnlyTheEmptyTextTakesANumbersFallback)
{
    EXPECT_EQ(Convert::toInt("", 7), 7);
    // Text without a number gives 0, not the fallback. Too large an int stops at the limit, while
    // a byte wraps: 200 - 256 = -56.
    EXPECT_EQ(Convert::toInt("x", 7), 0);
    EXPECT_EQ(Convert::toInt(" 42abc", 7), 42);
    EXPECT_EQ(Convert::toInt("99999999999"), INT32_MAX);
    EXPECT_EQ(Convert::toByte("200"), -56);
    EXPECT_THAT(Convert::toFloats("1.5,,2", ","), ElementsAre(1.5f, 2.f));
    EXPECT_FALSE(Convert::toBool("NO", true));
    // For toBool() an unknown word takes the fallback too, and a leading space makes a word
    // unknown.
    EXPECT_TRUE(Convert::toBool("maybe", true));
    EXPECT_FALSE(Convert::toBool(" yes", false));
    EXPECT_TRUE(Formats::toBool("off"));
    EXPECT_FALSE(Formats::toBool("FALSE"));
}

TEST(Convert, ReadsColoursByNameAndByNumber)
{
    // Short hex is not doubled: #abc is the number 0x000abc, hence 0, 10 and 188. An unknown name
    // takes the fallback, here gray.
    const std::pair<std::string, std::string> cases[] = {
        {"purple", "(128,0,128)"}, {"#FF8000", "(255,128,0)"}, {"#abc", "(0,10,188)"}, {"#", "BLACK"},
        {"Orange", "ORANGE"},      {"teal", "GRAY"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(Convert::toString(Convert::toColor3B(name, Color::Gray)), shown);
}

TEST(Utf8, CutsOnlyBetweenCharacters)
{
    // A negative start counts from the end, and a count of -1 stops before the last character.
    // INT32_MAX would overflow if it were simply added to the start.
    const std::tuple<int, int, std::string> ranges[] = {{0, 3, "aắc"},         {2, 100, "cđef"}, {-2, 2, "ef"},
                                                        {1, -1, "ắcđe"},       {0, 0, ""},       {9, 1, ""},
                                                        {2, INT32_MAX, "cđef"}};
    for (const auto& [start, count, text] : ranges)
        EXPECT_EQ(utf8SubWrd("aắcđef", start, count), text);
    EXPECT_EQ(utf8SubWrd("ab\xF8", 0, 1), "");
    // The stray byte, the x and the unfinished sequence count as one character each.
    EXPECT_EQ(utf8StrLen("\x80x\xE1\xBA"), 3);

    // utf8Cut() counts bytes. The second letter takes three, so a limit of 3 would split it and 4
    // just holds it.
    EXPECT_EQ(utf8Cut("aắc", 3), "a");
    EXPECT_EQ(utf8Cut("aắc", 4), "aắ");
    EXPECT_EQ(Formats::shortenString("Tiến", 4, "…"), "Tiến");
    EXPECT_EQ(Formats::shortenString("Tiến", 3, "…"), "Tiế…");
    // The shortened name, dots included, is 14 bytes long, as is the name below that stays whole.
    EXPECT_EQ(Convention::shortenName("Nguyen Van Ất Hợi"), "Nguyen Van ...");
    EXPECT_EQ(Convention::shortenName("fourteen bytes"), "fourteen bytes");
}

float widthOf(const std::string& text)
{
    // The font size has to match the 40 passed to shortenString(), or the widths could not be
    // compared.
    return Label::create(text, 40)->getContentSize().width;
}

TEST(Fitting, KeepsTheLongestBeginningThatFitsAWidth)
{
    const std::string text = "Tiến lên miền Nam";
    EXPECT_EQ(Formats::shortenString(text, 40, widthOf(text), ".."), text);
    EXPECT_EQ(Formats::shortenString(text, 40, widthOf("Tiến lên miề.."), ".."), "Tiến lên miề..");
    // The ending is kept even where it is itself too wide.
    EXPECT_EQ(Formats::shortenString(text, 40, 1, ".."), "..");
}

TEST(Fitting, CutsALabelToItsLines)
{
    int cuts = 0;
    // Counts the calls, since the hook must run for a text that was cut and stay silent for one
    // that fits.
    Convention::onTextCut = [&](Label*) { ++cuts; };
    Label* label = Label::create("", 40);

    Convention::setText(label, "Ba đôi thông", 300.f, 2);
    EXPECT_EQ(label->getText(), "Ba đôi thông");
    EXPECT_EQ(cuts, 0);

    Convention::setText(label, "Ba đôi thông chặt được một con heo, tứ quý chặt được đôi heo", 300.f, 2);
    EXPECT_EQ(label->getLineCount(), 2);
    EXPECT_THAT(label->getText(), EndsWith("..."));
    EXPECT_EQ(cuts, 1);
}

} // namespace
} // namespace tolvy
