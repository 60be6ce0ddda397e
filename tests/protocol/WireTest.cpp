/*
 * Pins down the wire layer byte by byte: how BufferReader copes with short or damaged input, where
 * BufferWriter stops, how frames are laid out, and how event names, codes and protocol versions
 * are interpreted. Most expectations sit exactly at a limit, with one case that fits beside one
 * that does not. The ApiVersion test changes the global version and its stored setting; the reader
 * and writer tests pass their own buffers and offsets.
 */
#include "core/settings/AppSettings.h"
#include "core/text/R.h"
#include "network/wire/ApiVersion.h"
#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"
#include "network/wire/EventCodes.h"
#include "network/wire/Events.h"
#include "protocol/WireText.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvy {
namespace {

// Holds exactly `bytes` bytes of payload, two of which are the string's length; `bytes` must be at
// least 2, or the subtraction wraps round.
BufferWriter writerHolding(size_t bytes)
{
    BufferWriter out;
    out.writeString(std::string(bytes - 2, 'x'));
    return out;
}

TEST(BufferReader, GivesWhatIsLeftOfAValueAndThenTheFallback)
{
    BufferReader in(hex("fffe 02 01 0102"), 0);
    EXPECT_EQ(in.readShort(), -2);
    // The byte 02 is present and is not 1, so it reads as false; the fallback serves only for a
    // missing byte.
    EXPECT_FALSE(in.readBool(true));
    EXPECT_TRUE(in.readBool());
    // Two of an int's four bytes are left, and they make the value 258 instead of the fallback 7.
    EXPECT_EQ(in.readInt(7), 0x0102);
    EXPECT_EQ(
        show(in.readByte(1), in.readShort(2), in.readInt(3), in.readLong(4), in.readBool(true), in.readString("x")),
        "1 2 3 4 1 x");
    // Starting beyond the end, at 5 in three bytes, leaves a reader with nothing to read.
    EXPECT_FALSE(BufferReader(hex("0001 03"), 5).isReadable());
}

TEST(BufferReader, ReadsDamagedStringsWithoutLosingItsPlace)
{
    BufferReader zeroInside(hex("0003 'a' 00 'b' 09"), 0);
    // The text ends at its zero byte, yet all three counted bytes are consumed, 'b' included.
    EXPECT_EQ(zeroInside.readString(), "a");
    // One byte is too few for a length: the result is empty, not the fallback, and the 09 stays
    // for the next read.
    EXPECT_EQ(zeroInside.readString("fallback"), "");
    EXPECT_EQ(zeroInside.readByte(), 9);

    EXPECT_EQ(BufferReader(hex("ffff 'ab'"), 0).readString(), "ab");
}

TEST(BufferReader, LoopStopsAtTheCountOrTheEnd)
{
    BufferReader in(hex("01 02 04"), 0);
    int sum = 0;
    in.loop(1, [&] { sum += in.readByte(100); });
    EXPECT_EQ(sum, 1);
    // Only 2 and 4 are left, so 1 + 6 = 7; any pass beyond the end would add the fallback 100.
    in.loop(9, [&] { sum += in.readByte(100); });
    EXPECT_EQ(sum, 7);
}

TEST(BufferWriter, RefusesWholeValuesThatDoNotFit)
{
    // A payload may reach 65534 bytes: 65526 + 8 and 65530 + 2 + 2 just fit, and one byte more is
    // refused.
    EXPECT_TRUE(writerHolding(65533).writeByte(1));
    EXPECT_FALSE(writerHolding(65534).writeByte(1));
    EXPECT_TRUE(writerHolding(65526).writeLong(1));
    EXPECT_FALSE(writerHolding(65527).writeLong(1));
    EXPECT_TRUE(writerHolding(65530).writeString("ab"));

    BufferWriter out = writerHolding(65531);
    EXPECT_FALSE(out.writeInt(1));
    EXPECT_FALSE(out.writeString("ab"));
    // The two length bytes of an empty text would still fit here, so it is the null itself that is
    // refused.
    EXPECT_FALSE(out.writeString(nullptr));
    // A refused value leaves nothing behind, not even its first bytes.
    EXPECT_EQ(out.getPayload().size(), 65531U);
}

TEST(BufferWriter, FramesInBothForms)
{
    BufferWriter out;
    EXPECT_EQ(out.getDataPackage(3), hex("0001 03"));
    out.writeString(std::string("a\0b", 3));
    // The length counts the code and the payload but not itself, 1 + 3 = 4. The text was cut at
    // its zero byte, and -51 is cd.
    EXPECT_EQ(out.getDataPackage(-51), hex("0004 cd 0001 'a'"));
    EXPECT_EQ(out.getDataPackage(3, 0x0102), hex("0006 03 0102 0001 'a'"));

    // The length field ends at 65535. Without an index that is 1 + 65534, with one 3 + 65532; a
    // byte more gives an empty package.
    EXPECT_EQ(writerHolding(65534).getDataPackage(3).size(), 65537U);
    EXPECT_EQ(writerHolding(65532).getDataPackage(3, -1).size(), 65537U);
    EXPECT_TRUE(writerHolding(65533).getDataPackage(3, -1).empty());
}

TEST(ApiVersion, ChoosesWhereThePayloadStarts)
{
    const auto event = BKEvent::fromFrame(hex("0004 cd 8102 03"));
    EXPECT_EQ(show(event->getType(), event->getIndex()), "-51 33026");

    ApiVersion::set(0);
    // Without an index the payload starts right after the code, so the byte 81 is read as -127;
    // with one, reading starts at 03.
    EXPECT_EQ(BufferReader(*event).readByte(), -127);
    EXPECT_EQ(AppSettings::getInstance()->getInt(Setting::ProtocolVersion), 0);

    // Stored directly in the settings, so that init() has to pick the version up from there.
    AppSettings::getInstance()->set(Setting::ProtocolVersion, 2);
    ApiVersion::init();
    EXPECT_EQ(BufferReader(*event).readByte(), 3);
}

TEST(Events, MapsNamesAndCodesBothWays)
{
    EXPECT_EQ(Events::get("LOG_IN"), 3);
    EXPECT_EQ(Events::get("FB_PLACE_CUOC_FAILURE"), 113);
    EXPECT_EQ(Events::get("NO_SUCH_EVENT"), 0);
    EXPECT_EQ(Events::getName(102), "FORGOT_PASSWORD|FORGOT_PASSWORD_RETURN");
    EXPECT_EQ(Events::getName(-1), "");
    // Names map to signed codes, hence the cast: 205 in the table comes back as -51.
    for (const auto [event, code] : eventCodes())
        EXPECT_EQ(Events::get(R::text(event)), static_cast<int8_t>(code)) << R::text(event);
}

TEST(Events, CountsExactlyTheTableEventsAsSync)
{
    // Going through all 256 codes catches an event wrongly counted as well as one left out.
    std::set<int> codes;
    for (int code = 0; code < 256; ++code) {
        if (Events::isSync(static_cast<int8_t>(code)))
            codes.insert(code);
    }
    EXPECT_EQ(codes, (std::set{7, 8, 43, 205, 189, 143, 25, 77, 28, 34, 119, 36, 100, 98, 206, 223}));
}

} // namespace
} // namespace tolvy
