/*
 * Checks storage from plain values up to files. A ValueStore keeps text by key, a JsonStore fills
 * one from a JSON object, and ExUserDefault ties one to an XML file that is read by init and
 * written by save. PathUtil supplies the paths and the reading and writing of bytes. Bad input is
 * expected to show as a fallback, an empty result or a false return, and a failed write must leave
 * the old file as it was.
 */
#include "core/storage/ExUserDefault.h"
#include "core/storage/JsonStore.h"
#include "core/storage/PathUtil.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"
#include "support/OtherProcess.h"
#include "support/Sandbox.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace tolvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(ValueStore, KeepsEverythingAsTextAndTellsItsOwner)
{
    ValueStore store;
    std::vector<std::string> heard;
    store.whenSet([&](const std::string& key, const std::string& value) { heard.push_back(key + "=" + value); });
    store.whenRemoved([&](const std::string& key) { heard.push_back("-" + key); });

    store.set("float", 0.03f);
    store.set("bool", true);
    // Written as an unsigned number: 0xC8 is 200, where a signed char would give -56.
    store.set("char", '\xC8');
    store.set("long", INT64_MIN);
    store.set("text", "");
    store.set("list", std::vector<std::string>{"a", "", "b"});
    // The owner is told of a removal even if the key was never there.
    store.remove("absent");
    EXPECT_THAT(heard, ElementsAre("float=0.03", "bool=true", "char=200", "long=-9223372036854775808",
                                   "text=", "list=a||b", "-absent"));

    EXPECT_EQ(store.get("text", "fallback"), "");
    // An empty text counts as present for get, but it holds no number, so getInt gives the
    // fallback.
    EXPECT_EQ(store.getInt("text", 7), 7);
    // Items are joined with '|', and the empty one that left "a||b" is dropped on reading.
    EXPECT_THAT(store.getStringArray("list"), ElementsAre("a", "b"));
    EXPECT_EQ(store.getInt("bool", {"true", "false"}, {1}, 9), 1);
    // The stored "true" is found at index 1 of the names, but there is only one number to go with
    // them, so the fallback 9 is returned. In the line before it stood at index 0 and gave 1.
    EXPECT_EQ(store.getInt("bool", {"false", "true"}, {1}, 9), 9);
    // Keys that occur in the text are replaced by their values.
    EXPECT_EQ(store.fill("char, bool"), "200, true");
}

TEST(JsonStore, ReadsEachKindAsEveryType)
{
    const JsonStore store(R"({"big": 1234567, "real": -2.9, "huge": 1e300, "mixed": "12abc", "empty": "", "on": true,
                              "list": [1, true, "a", [2], null], "object": {"a": 1}, "null": null})");
    // The columns are the key, then the answers of getString, getInt and getBool with the
    // fallbacks "?", 7 and true. As text, 1234567 is cut to six digits, yet the int is exact, so
    // it isn't read back from that text. Fractions are cut toward zero, and 1e300 stops at
    // INT32_MAX. An object and a null answer like an absent key, whereas an empty string gives 0
    // and false, not the fallbacks.
    const std::tuple<const char*, std::string, int, bool> cases[] = {
        {"big", "1.23457e+06", 1234567, true},
        {"real", "-2.9", -2, true},
        {"huge", "1e+300", INT32_MAX, true},
        {"mixed", "12abc", 12, false},
        {"empty", "", 0, false},
        {"on", "true", 1, true},
        {"list", "[1, true, a, [2], ]", 7, true},
        {"object", "?", 7, true},
        {"null", "?", 7, true},
        {"absent", "?", 7, true},
    };
    for (const auto& [key, text, number, flag] : cases) {
        EXPECT_EQ(store.getString(key, "?"), text);
        EXPECT_EQ(store.getInt(key, 7), number) << key;
        EXPECT_EQ(store.getBool(key, true), flag) << key;
    }
    EXPECT_THAT(store.getStringArray("list"), ElementsAre("1", "true", "a", "[2]", ""));
}

TEST(JsonStore, DecodesEscapesToUtf8AndKeepsRawBytes)
{
    // The last two escapes are a surrogate pair and must become one character of four bytes.
    EXPECT_EQ(JsonStore(R"({"a": "Ti\u1ebfn lên \ud83d\ude00"})").get("a"), "Tiến lên 😀");
    // Neither 0xFF nor the lone 0xE1 is valid UTF-8. Both pass through unchanged, in the key as
    // well as in the value.
    EXPECT_EQ(JsonStore("{\"k\xFF\": \"\xE1 đ \\u0111\"}").get("k\xFF"), "\xE1 đ đ");
}

TEST(JsonStore, IsEmptyForAnythingButAnObjectAndSurvivesDeepNesting)
{
    // The object without its closing brace must not even yield its complete "a".
    for (const char* text : {"", "[1]", "3", R"({"a": 1)", "<html>"})
        EXPECT_THAT(JsonStore(text).getValues()->getEntries(), IsEmpty()) << text;
    // One level of recursion for each bracket would need 50,000 nested calls here.
    EXPECT_TRUE(JsonStore(R"({"a":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}").has("a"));
}

class UserFile : public testing::Test {
protected:
    // Can be called repeatedly in one test: it replaces the file and has the same object read it
    // again.
    void start(const std::string& content)
    {
        PathUtil::write(path, content);
        file.init();
    }

    // A save that fails gives a text that no expected XML equals, so the comparison reports it.
    std::string saved() { return file.save() ? PathUtil::readText(path) : "failed"; }

    const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    const std::string path = Sandbox::writableFolder() + "user.xml";
    ExUserDefault file{"user.xml", "root"};
};

TEST_F(UserFile, ChangesEntriesInPlace)
{
    // Of the two z entries the later one wins, with its leading space kept.
    start("<root><z>1</z><empty/><gone>2</gone><z> a &amp; b</z></root>");
    EXPECT_THAT(file.getStore()->getEntries(), ElementsAre(Pair("empty", ""), Pair("gone", "2"), Pair("z", " a & b")));

    file.getStore()->set("Z", "<new>");
    // Goes into the place of the first z, and the second disappears. "Z" is a key of its own and
    // is added at the end.
    file.getStore()->set("z", 3);
    // Can't be an XML element name, so the entry is left out of the file.
    file.getStore()->set("no name><", 4);
    file.getStore()->remove("gone");
    EXPECT_EQ(saved(), declaration + "<root><z>3</z><empty></empty><Z>&lt;new&gt;</Z></root>");
}

TEST_F(UserFile, StartsAfreshWhenDamaged)
{
    for (const char* damaged : {"", "not xml", "<root><a>1</a><b>", "<?xml version=\"1.0\"?>"}) {
        start(damaged);
        EXPECT_EQ(saved(), declaration + "<root/>") << damaged;
    }
}

TEST_F(UserFile, StaysWholeWhenTheDiskFillsUp)
{
    const std::string old = "<root><a>1</a></root>";
    start(old);
    inOtherProcess([&] {
        constexpr rlimit kRoom{1 << 20, 1 << 20};
        // Going over the limit raises SIGXFSZ, which ends the process by default. Once ignored,
        // the write fails with an error that save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Limits the size of files to 1 MiB to act as a full disk; the value below needs 2 MiB.
        // The hard limit is lowered too and can't normally be raised again, so this happens in a
        // child process.
        setrlimit(RLIMIT_FSIZE, &kRoom);
        file.getStore()->set("a", std::string(2 * kRoom.rlim_cur, 'x'));
        EXPECT_FALSE(file.save());
    });
    EXPECT_EQ(PathUtil::readText(path), old);
}

TEST(PathUtil, TakesPathsApartAndJoinsThem)
{
    // A slash is added only where neither '/' nor '\' ends the part before. An empty first part
    // adds nothing, and an empty last one leaves a closing slash.
    EXPECT_EQ(PathUtil::combine({"", "a/", "b", "c\\", "d", ""}), "a/b/c\\d/");
    EXPECT_EQ(PathUtil::getFolderName("x.png"), "");
    EXPECT_EQ(PathUtil::getFolderName("a/b/c.png"), "a/b");
    EXPECT_EQ(PathUtil::getFileName("a/b/c.png"), "c.png");
    EXPECT_EQ(PathUtil::getExtension("a/b.c.png"), ".png");
    // The dot belongs to the folder, so there is no extension.
    EXPECT_EQ(PathUtil::getExtension("a.b/"), "");
    EXPECT_EQ(PathUtil::getFileNameWithoutExtension("a/b.png"), "a/b");
}

TEST(PathUtil, RefusesADataNameThatLeavesTheWritableFolderOrIsTheFolderItself)
{
    const std::string outside = Sandbox::root() + "/data/other/file";
    ASSERT_TRUE(PathUtil::write(outside, std::string("kept")));
    // Two dots inside a name don't climb, so this one must be accepted.
    ASSERT_TRUE(PathUtil::write(PathUtil::getDataFile("a/b..c"), std::string("kept")));

    // Besides names that climb or are absolute, some mean the writable folder itself. The last is
    // a zero byte followed by 'x', which a C function would read as an empty name.
    for (const std::string& name :
         std::vector<std::string>{"../other", "a/../../other", outside, "", ".", "./", {"\0x", 2}}) {
        EXPECT_FALSE(PathUtil::existsData(name)) << name;
        EXPECT_FALSE(PathUtil::deleteDataFolder(name)) << name;
        EXPECT_FALSE(PathUtil::write(PathUtil::getDataFile(name), std::string("lost"))) << name;
    }
    EXPECT_EQ(PathUtil::readText(outside), "kept");
    // Deleting the folder through "." or an empty name would have taken this file with it.
    EXPECT_EQ(PathUtil::readText(Sandbox::writableFolder() + "a/b..c"), "kept");
}

TEST(PathUtil, FramesAPayload)
{
    const std::string path = PathUtil::getDataFile("framed");
    EXPECT_FALSE(PathUtil::readBuffer(path));

    BufferWriter out;
    out.writeShort(0x0102);
    ASSERT_TRUE(PathUtil::write(path, &out));
    // The short fills the last two bytes, high byte first, behind a frame of three bytes.
    EXPECT_THAT(PathUtil::readData(path), ElementsAre(0, 3, 0, 1, 2));
    EXPECT_EQ(PathUtil::readBuffer(path)->readShort(), 0x0102);

    PathUtil::write(path, std::string("x"));
    // A file too short for the frame gives a buffer with nothing to read, whereas the missing file
    // above gave no buffer at all.
    EXPECT_FALSE(PathUtil::readBuffer(path)->isReadable());
}

} // namespace
} // namespace tolvy
