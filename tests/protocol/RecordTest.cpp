/*
 * Feeds payloads to the network records and checks what they read, what they write back and how
 * long they live. The table of well-formed records is read whole, then cut and damaged at each
 * byte; further tests take odd payloads and the helpers for flags, bits, odds and sorting.
 * Reference counting is switched on before a record exists, and the pools are emptied when a test
 * ends, so a lifetime mistake shows within the test that made it.
 */
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/text/R.h"
#include "core/util/Log.h"
#include "core/util/References.h"
#include "ids/Text.h"
#include "network/connection/Wallet.h"
#include "network/data/account/LoginData.h"
#include "network/data/account/NoticeRecords.h"
#include "network/data/account/ProfileRecords.h"
#include "network/data/minigames/FlipCoinPlayerInfo.h"
#include "network/data/minigames/FootballMatchData.h"
#include "network/data/shop/VipRecords.h"
#include "network/data/social/ChatRecords.h"
#include "network/data/social/FriendRecords.h"
#include "network/data/table/GameRecords.h"
#include "network/data/table/LobbyRecords.h"
#include "network/data/table/TableRecords.h"
#include "protocol/RecordCase.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using testing::HasSubstr;

/// Counts references, so that the sanitizers see a record that is freed too soon or never.
class Records : public testing::Test {
protected:
    Records() { AppSettings::getInstance()->set(Setting::RefCounting, true); }

    ~Records() override
    {
        // The sink is global and would otherwise go on receiving the log of later tests.
        Log::setSink(nullptr);
        endScene();
    }

    static void endScene()
    {
        AutoreleasePool::drain();
        refpool::getInstance()->clear();
    }

    // The payload starts behind a header of three bytes, or of five when the frame carries an
    // index, and the reader has to begin exactly there.
    static BufferReader* readerOf(uint8_t code, const Bytes& payload, bool indexed = true)
    {
        return make<BufferReader>(frameOf(code, payload, indexed), indexed ? 5 : 3);
    }
};

TEST_F(Records, ReadAndWriteTheAgreedBytes)
{
    for (const RecordCase& test : wellFormedRecords()) {
        for (const bool indexed : {false, true}) {
            SCOPED_TRACE(test.name + " " + test.payload);
            BufferReader* in = readerOf(test.code, hex(test.payload), indexed);
            BufferWriter out;
            EXPECT_EQ(test.run(in, &out), test.fields);
            // Equal fields do not prove that the payload was used up; a forgotten last field would
            // show only here and in the bytes written back.
            EXPECT_FALSE(in->isReadable());
            EXPECT_EQ(out.getPayload(), hex(test.payload));
        }
    }
}

TEST_F(Records, SurviveAPayloadCutOrDamagedAnywhere)
{
    Log::setSink([](const std::string&) {});
    for (const RecordCase& test : wellFormedRecords()) {
        SCOPED_TRACE(test.name);
        const Bytes whole = hex(test.payload);
        // Stops short of the full size, so each cut really loses something. At 0 the payload is
        // empty.
        for (size_t at = 0; at < whole.size(); ++at) {
            BufferWriter out;
            BufferReader* cut = readerOf(test.code, {whole.data(), whole.data() + at});
            test.run(cut, &out);
            // Only half of a string's length may be left over.
            EXPECT_LE(cut->remaining(), 1U) << "cut at " << at;

            // As a signed byte these are 127, -128 and -1, which turns counts and lengths huge or
            // negative. The result is not compared; reading and writing just have to get through
            // it.
            for (const uint8_t damage : {0x7F, 0x80, 0xFF}) {
                Bytes damaged = whole;
                damaged[at] = damage;
                test.run(readerOf(test.code, damaged), &out);
            }
        }
        // Empties the pools after each record, so that a fault is reported near the record that
        // caused it.
        endScene();
    }
}

// Here the fields alone are compared, since such payloads are not written back alike. An unknown
// avatar kind becomes kind 0 with index 0. Of two counters with key 3 the later one, 7, wins. A
// count larger than the data ends the list with what was there, so 012c, which is 300, gives one
// table, while 8000 is negative and gives none. The byte c8 is likewise no friends in the friend
// list, but up to 200 contacts in the chat. Missing cards of a deal are filled with 0, those of a
// finished game are dropped.
TEST_F(Records, ReadShortAndOddPayloadsAsTheServerExpects)
{
    // clang-format off
    const RecordCase cases[] = {
        RECORD(AvatarData, 0, "02 05", "0 0", r->kind, r->index),
        RECORD(FlagData, 0, "81", "0 1", r->isComplete(), r->isOn(0)),
        RECORD(LoginData, 3, "00000001 0000 0000000000000002 00000003 0004 05 00000006 0000 0000 00 07 02 08 09",
               "0 0 0", r->isInGame, r->roomId, r->tableId),
        RECORD(NotificationData, 136, "03 03 000000000000000a 01 0000000000000005 03 0000000000000007", "[1 5, 3 7]",
               EACH(r->counters, e.first, e.second)),
        RECORD(RankingData, 115, "00000009 03 00000001 0002 'An'", "[1 An 0 #0]",
               EACH(r->players, e->playerId, e->playerName, e->golds, e->avatar)),
        RECORD(DealCardsData, 25, "00 03 0c", "[12, 0, 0] 1", r->cards, r->dealtSeats->empty()),
        RECORD(FinishGamePlayerData, 36, "00 0000000000000000 03 0c", "[12]", r->cards),
        RECORD(RoomVipData, 31, "00000001 0002 0000000000000003 00000004", "-1", r->replacesId),
        RECORD(RoomTableListData, 22, "012c 00000001", "1", r->tables.size()),
        RECORD(RoomTableListData, 22, "8000 00000001", "0", r->tables.size()),
        RECORD(FriendListData, 89, "c8 00000001", "0", r->friends.size()),
        RECORD(EnterFriendsChatData, 37, "0000 c8 00000001", "1", r->contacts.size()),
        RECORD(ChatHistoryData, 39, "c8 01", "1", r->messages.size()),
        RECORD(ChatData, 23, "", "null", r->text),
        RECORD(ChatData, 23, "0000 0000002a 0000 04", "-1", r->extra),
        RECORD(ChatData, 23, "0000 0000002a 0000 01 00000009", "-1", r->extra),
        RECORD(FlipCoinPlayerInfo, 50, "0000000000000001 0000000000000002 00000003 04 02 05", "[5 0, 0 0]",
               EACH(r->betLevels, e.levelId, e.stake)),
        RECORD(SentVipMailResultData, 0, "01", R::text(Text::MailSent), r->message),
        RECORD(SentVipMailResultData, 0, "", R::text(Text::MailNotSent), r->message),
    };
    // clang-format on
    for (const RecordCase& test : cases) {
        BufferWriter out;
        EXPECT_EQ(test.run(readerOf(test.code, hex(test.payload)), &out), test.fields)
            << test.name << " " << test.payload;
    }
}

TEST_F(Records, ALoginWithoutFeaturesKeepsItsLaterFieldsInPlace)
{
    LoginData login;
    // The features are left unset. If the writer skipped them, the reader would take this 1 for
    // the flag byte and find nothing left for `hidePayment`.
    login.hidePayment = 1;
    BufferWriter out;
    LoginData::write(&out, &login);
    EXPECT_EQ(LoginData::read(readerOf(3, out.getPayload()))->hidePayment, 1);
}

TEST_F(Records, TheLoginLogLeavesThePasswordOut)
{
    LoginData login;
    login.golds = 5'000'000'000;
    login.vipLevel = 3;
    login.loginPassword = "secret";

    // Static, so that the lambda can reach it without a capture.
    static std::string log;
    Log::setSink([](const std::string& line) { log += line + "\n"; });
    LoginData::writeLog(&login);

    EXPECT_THAT(log, AllOf(HasSubstr("- golds : 5000000000\n"), HasSubstr("- vipLevel : 3\n"), Not(HasSubstr("secret")),
                           Not(HasSubstr("tableId"))));
}

TEST_F(Records, AChatMessageKnowsThePlayersOwnVoice)
{
    LoginData* login = LoginData::create();
    login->playerId = 42;
    Wallet::signIn(login);
    EXPECT_TRUE(ChatData::create(readerOf(23, hex("0002 'hi' 0000002a")))->mine);
    EXPECT_FALSE(ChatData::create(readerOf(23, hex("0002 'hi' 0000002b")))->mine);
}

TEST_F(Records, ATableHoldsItsPlayersAndHandsOverTheOneWhoLeaves)
{
    TableInfoData table;
    table.addPlayer(TablePlayerData::read(readerOf(7, hex("00000001 0002 'An' 03"))));
    // Gives up the references of the scene, so the player lives on only if the table holds one of
    // its own.
    endScene();

    // The type picks the lookup: an int8_t is a seat and an int a player id, so both calls find
    // the same player. `removePlayer` goes by seat, and nobody sits on 1.
    const int8_t seat = 3;
    EXPECT_EQ(table.getPlayer(seat), table.getPlayer(1));
    EXPECT_FALSE(table.removePlayer(1));
    EXPECT_EQ(table.removePlayer(seat)->playerName, "An");
    EXPECT_EQ(table.getPlayer(seat), nullptr);
}

TEST_F(Records, ResultsSortByGainThenWinnerThenHigherSeat)
{
    // Seat 1 won. Seat 3 lost 200 (ffffffffffffff38), and seats 0, 1 and 2 gained 100 each, which
    // leaves their order to the winner and then the seat number.
    FinishGameData* game = FinishGameData::read(readerOf(36, hex("01 04 03 ffffffffffffff38 00 00 0000000000000064 00"
                                                                 "01 0000000000000064 00 02 0000000000000064 00")));
    game->sort();
    EXPECT_EQ(EACH(game->players, e->position), "[1, 2, 0, 3]");
    EXPECT_EQ(game->getPlayer(3)->moneyChange, -200);
}

TEST_F(Records, FlagsChangeOnlyWithinTheirBytes)
{
    // The bytes are 81 and 04. Clearing flag 0 leaves 80 with its marker bit, and flag 7 turns 04
    // into 05. Flags 14 and -1 lie outside the two bytes and are ignored.
    const auto flags = makePart<FlagData>(std::vector<int8_t>{-127, 4});
    flags->setOff(0);
    flags->setOn(7);
    flags->setOn(14);
    flags->setOn(-1);
    EXPECT_EQ(show(flags), "[128, 5]");
}

TEST_F(Records, BitSetsAreBigEndianNumbersWithACursor)
{
    EXPECT_EQ(BitData::read(readerOf(0, hex("0285")), 2)->toString(), "1010000101000000");

    // Starts with one byte and has to grow, because 3 + 7 bits are written. The first value takes
    // the lowest bits: 5 + 0x42 * 8 = 533, which is 0215.
    BitData bits(1, true);
    bits.write(3, 5);
    bits.write(7, 0x42);
    bits.set(0, 3, 0);
    bits.reset();
    EXPECT_EQ(bits.read(3), 5);
    EXPECT_EQ(bits.read(7), 0x42);
    EXPECT_TRUE(bits.isOff(-1) && bits.isOff(16));

    BufferWriter out;
    BitData::write(&out, &bits);
    EXPECT_EQ(out.getPayload(), hex("0215"));
}

TEST_F(Records, OddsSplitIntoWholeAndFraction)
{
    EXPECT_EQ(Hundredths(-125).whole(), -1);
    EXPECT_EQ(Hundredths(-125).fraction(), -0.25F);
    // 0.95 has no exact binary form, so the expected value takes the same way through float; a
    // plain 0.95 would differ.
    EXPECT_EQ(Hundredths(95).divided(), static_cast<double>(0.95F));
    EXPECT_EQ(FootballMatchData().getRatio(KeoKind::ExactScore).divided(), 6.0);
    EXPECT_EQ(FootballMatchData().getRatio(KeoKind{-1}).value, 0);
}

} // namespace
} // namespace tolvy
