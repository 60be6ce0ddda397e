/*
 * Checks the helpers for text, logging, form rules, object lifetime and strokes, mostly with
 * tables of input and expected result. Many read their patterns and names through R, where a
 * server text covers the shipped one until setServerTexts is called again, so the order of those
 * calls matters. TVal collects the outcome of several rules in one object and keeps the first
 * error. The lifetime tests watch objects through Weak, which doesn't keep them alive, while the
 * pools are emptied one after the other.
 */
#include "core/session/AccountRules.h"
#include "core/settings/AppSettings.h"
#include "core/storage/PathUtil.h"
#include "core/text/TextMap.h"
#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "core/util/Helpers.h"
#include "core/util/Log.h"
#include "core/util/References.h"
#include "core/util/TVal.h"
#include "ids/Token.h"
#include "platform/engine/nodes/Sprite.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using testing::ElementsAre;

TEST(ExString, ReplacesWhatAReplacementFormsAndAlwaysEnds)
{
    // In "aab" the replacement forms a new match, so aab becomes ab and then b. Where the
    // replacement contains the searched text, as with "&" and "&&", one pass has to be enough or
    // it would never end. The last case stops at "abbaab" although "ab" still occurs in it. An
    // empty search text changes nothing.
    const std::array<std::string, 4> cases[] = {
        {"aab", "ab", "b", "b"},          {"aaa", "aa", "a", "a"}, {"a<b<", "<", "&lt;", "a&lt;b&lt;"},
        {"a&b", "&", "&&", "a&&b"},       {"abc", "", "x", "abc"}, {"aab", "ab", "bba", "bbbbaa"},
        {"aabb", "ab", "bbaa", "abbaab"},
    };
    for (const auto& [text, from, to, result] : cases)
        EXPECT_EQ(ExString::replaceAll(text, from, to), result);
}

TEST(ExString, SplitsJoinsAndTrims)
{
    EXPECT_THAT(ExString::split(",a,,b,", ","), ElementsAre("a", "b"));
    EXPECT_THAT(ExString::split("a--b-", "--"), ElementsAre("a", "b-"));
    EXPECT_THAT(ExString::split("ab", ""), ElementsAre("ab"));
    // The free function keeps empty parts, also at the end, while ExString::split drops them. For
    // both, an empty separator leaves the text whole.
    EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_THAT(split("ab", ""), ElementsAre("ab"));
    // With true the separators are returned as well. "X" is found by "x" regardless of case, and
    // the empty separator is ignored.
    EXPECT_THAT(Formats::splitStrings("-aXb", {"", "x", "-"}, true), ElementsAre("-", "a", "x", "b"));
    EXPECT_EQ(ExString::join("|", {"", "a", "", "b"}), "a||b");
    EXPECT_EQ(ExString::trim("\tx y \n"), "x y");
    EXPECT_EQ(ExString::trim(" \n"), "");
    // Encoding goes byte by byte, so the two UTF-8 bytes of đ give two escapes.
    EXPECT_EQ(ExString::urlEncode("a&b=/ đ~"), "a%26b%3D%2F%20%C4%91~");
}

TEST(Texts, AreTheLinesThatAreNotEmptyWithTheirEscapesDecoded)
{
    const std::string path = PathUtil::getDataFile("texts.txt");
    // Empty lines get no number, but one holding just a carriage return does. An unknown escape
    // such as \q keeps its backslash. In the last line \n is replaced even behind another
    // backslash, which leaves a backslash and a line break, and four backslashes shrink to one
    // because a newly formed pair is replaced again.
    PathUtil::write(path, std::string("a\n\n\r\n") + R"(1\n2\t\"\q)" + "\n\n" + R"(\\n \\\\)");
    TextMap table;
    table.loadFile(path);
    // Positions -1 and 4 lie outside the four texts and give an empty one.
    EXPECT_THAT((std::array{table.at(-1), table.at(0), table.at(1), table.at(2), table.at(3), table.at(4)}),
                ElementsAre("", "a", "\r", "1\n2\t\"\\q", "\\\n \\", ""));
}

TEST(Texts, FromTheServerWinUnlessTheShippedOneIsAskedFor)
{
    R::setServerTexts({{"2", "…"}});
    EXPECT_EQ(R::text(Token::Ellipsis), "…");
    EXPECT_EQ(R::text(Token::Ellipsis, true), "...");
    EXPECT_EQ(R::text(Token::PngExtension), ".png");
    R::setServerTexts({});
    EXPECT_EQ(R::text(Token::Ellipsis), "...");
}

TEST(Log, FormatsOnlyWhenThereAreArgumentsAndSurvivesAWrongPattern)
{
    // Static because the sink's lambda captures nothing.
    static std::vector<std::string> lines;
    Log::setSink([](const std::string& line) { lines.push_back(line); });
    info("100%s");
    // 0.25 lies exactly between 0.2 and 0.3 and is rounded to the even digit.
    warn("%s:%d %d %.1f %lld", std::string("host"), int8_t{-3}, true, 0.25f, INT64_MAX);
    // With an argument missing the pattern itself is logged.
    error("%s %s", "one");
    Log::setSink(nullptr);
    debug("unheard");
    EXPECT_THAT(lines, ElementsAre("100%s", "host:-3 1 0.2 9223372036854775807", "%s %s"));
}

TEST(TVal, ReportsTheFirstRuleThatFails)
{
    TVal form;
    // An empty value passes the length, equality and pattern rules; only require refuses it.
    // Optional fields depend on that.
    form.minLength("", 3, "short");
    form.equals("", "x", "differs");
    form.match("", "x", "mismatch");
    // Two letters but three bytes. Passing both a minimum and a maximum of 3 shows that lengths
    // are counted in bytes.
    form.minLength("đa", 3, "short");
    form.maxLength("đa", 3, "long");
    EXPECT_TRUE(form.isValid());

    form.match("12a", "[0-9]+", "digits");
    form.require("", "missing");
    // The missing value failed too, but a later error doesn't replace the first.
    EXPECT_EQ(form.getErrorMessage(), "digits");
}

TEST(TVal, SurvivesABadPatternAndAHugeValue)
{
    TVal form;
    // A pattern from the server that doesn't compile gives way to the shipped one, which accepts
    // "http". A pattern passed as plain text has no such substitute, so the bad one below refuses
    // the value.
    R::setServerTexts({{std::to_string(static_cast<int>(Token::UrlScheme)), "(["}});
    form.match("http", Token::UrlScheme, "the shipped pattern matches");
    EXPECT_TRUE(form.isValid());

    for (const auto& [value, pattern] :
         {std::pair<std::string, std::string>{"a", "(["}, {std::string(200'000, 'a'), "a+"}}) {
        // The first error stays until it is cleared, so without this the second case would pass on
        // the error of the first.
        form.clear();
        form.match(value, pattern, "refused");
        EXPECT_TRUE(form.hasError());
    }
}

TEST(TVal, MatchesTheWholeValueAndGivesUpOnPatternsThatBacktrackWithoutEnd)
{
    const std::string password = R::text(Token::PasswordPattern);
    // The closing '!' spoils the match only at the very end. Plain backtracking with (a+)+ would
    // first try each way of cutting 40 letters into groups, 2^39 of them.
    const std::string endless = std::string(40, 'a') + "!";
    const struct {
        std::string value;
        std::string pattern;
        bool passes;
    } cases[] = {
        {"Pass_{|}!\"$09@[", password, true},
        {"pass word", password, false},
        {"pass#", password, false}, // between '"' and '$'
        {"pass`", password, false}, // between '_' and 'a'
        {"pass~", password, false},
        {"mật", password, false},
        {"Bob2000", USERNAME_VALIDATION, true},
        {"bob_2000", USERNAME_VALIDATION, false},
        {"superAdmin", USERNAME_FORBIDDEN, true},
        {"superadmin", USERNAME_FORBIDDEN, false},
        {"tolvyfan", USERNAME_FORBIDDEN, false},
        {"a*b", PASSWORD_VALIDATION, true},
        {"a b", PASSWORD_VALIDATION, false},
        {"aaaa", "(a+)+$", true},
        {endless, "(a+)+$", false},
        {endless, "(a|aa|a?a)*b", false},
        {endless, "^(?=(a*)*b)", false},
    };
    for (const auto& [value, pattern, passes] : cases) {
        TVal form;
        form.match(value, pattern, "mismatch");
        EXPECT_EQ(form.isValid(), passes) << value << " against " << pattern;
    }

    // The password dialog's pattern replaced by the server by one that backtracks without end.
    R::setServerTexts({{std::to_string(static_cast<int>(Token::PasswordPattern)), "^(a+)+$"}});
    TVal form;
    form.match("aaa", Token::PasswordPattern, "mismatch");
    EXPECT_TRUE(form.isValid());
    form.match(endless, Token::PasswordPattern, "mismatch");
    // Giving up is reported with the caller's own message, like any mismatch.
    EXPECT_EQ(form.getErrorMessage(), "mismatch");
    R::setServerTexts({});
}

// How far an object gets: gone when the autorelease pool is drained, gone when the refpool is
// cleared, or still there after both.
enum class Lifetime { Frame, Scene, ForEver };

template <class T>
Lifetime lifetimeOf()
{
    const Weak<T> object = ref::create<T>();
    // The order matters: the autorelease pool goes first, so an object that survives it but not
    // the next step is known to be held by the refpool.
    AutoreleasePool::drain();
    if (!object)
        return Lifetime::Frame;
    refpool::getInstance()->clear();
    return object ? Lifetime::ForEver : Lifetime::Scene;
}

TEST(References, TheTwoSettingsDecideHowLongAnObjectLives)
{
    using enum Lifetime;
    // The columns are counting, pooling, and the lifetimes of a Node and of another object.
    // Without counting, other objects are never freed, and a Node lasts for the scene only if
    // pooling is on.
    const std::tuple<bool, bool, Lifetime, Lifetime> cases[] = {{false, true, Scene, ForEver},
                                                                {false, false, Frame, ForEver},
                                                                {true, true, Frame, Scene},
                                                                {true, false, Frame, Frame}};
    for (const auto& [counting, pooling, node, other] : cases) {
        AppSettings::getInstance()->set(Setting::RefCounting, counting);
        AppSettings::getInstance()->set(Setting::RefPool, pooling);
        EXPECT_EQ(lifetimeOf<Node>(), node) << counting << pooling;
        EXPECT_EQ(lifetimeOf<ValueStore>(), other) << counting << pooling;
    }
}

TEST(References, CountOnlyWhileCountingIsOnAndNoServerTextRenamesThatSwitch)
{
    const Weak<Ref> object = new Ref;
    // Gives the counting switch the name of the music setting, which is on by default. If the
    // switch were looked up by that name, counting would seem to be on and the count would rise to
    // 2.
    R::setServerTexts({{std::to_string(static_cast<int>(Setting::RefCounting)), R::text(Setting::MusicOn)}});
    ref::retainObj(object);
    EXPECT_EQ(object->getReferenceCount(), 1);

    R::setServerTexts({});
    AppSettings::getInstance()->set(Setting::RefCounting, true);
    ref::retainObj(object);
    ref::retainObj(object);
    ref::releaseObj(object);
    // 1 from new, plus two retains, minus one release.
    EXPECT_EQ(object->getReferenceCount(), 2);
    // With true the object is destroyed although two references are left.
    ref::releaseObj(object, true);
    EXPECT_FALSE(object);
}

TEST(Helpers, AStrokeReachesBeyondItsSpriteButNotIntoTheCorners)
{
    Driver driver;
    Sprite* block = Sprite::create(Texture::create(Image::filled(40, 40, Color::White)));
    Sprite* stroke = Sprite::create(createStroke(block, 20, Color::Red));
    stroke->setAnchor({0, 0});
    Node* scene = make<Node>();
    scene->addChild(stroke);
    driver.show(scene);

    const Image screen = driver.capture(1080);
    // The stroke adds 20 on each side of the 40 wide block, so the picture spans 80. Rows count
    // from the top, so this point lies 40 above the bottom edge, halfway up, and 5 from the left,
    // inside the left stroke.
    EXPECT_EQ(screen.pixel(5, 1080 - 40), Color::Red);
    // About 26 away from the block's corner at (20, 20), farther than the stroke's 20, so the
    // background shows and the outline is round there.
    EXPECT_EQ(screen.pixel(1, 1080 - 2), Color::Black);
}

} // namespace
} // namespace tolvy
