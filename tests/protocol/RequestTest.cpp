/*
 * Sends every kind of request through its command, compares the frame with bytes written out by
 * hand, then feeds the expected replies back and compares what the callbacks heard. The four
 * functions that return RequestCase rows hold the data, and the Requests fixture signs a player in
 * and installs the interceptor that catches each frame with its reply handlers. Callbacks and
 * tests meet in one global string, `heard`, which deliver() empties before each reply. The later
 * tests cover what a row cannot state: pending replies after a reconnection, count bytes at their
 * limit, VIP levels and a signed-out player.
 */
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "network/commands/LobbyCommands.h"
#include "network/commands/MiniGameCommands.h"
#include "network/commands/ProfileCommands.h"
#include "network/commands/SessionCommands.h"
#include "network/commands/ShopCommands.h"
#include "network/commands/SocialCommands.h"
#include "network/commands/TableCommands.h"
#include "network/commands/VipCommands.h"
#include "network/commands/VipUpgrade.h"
#include "network/connection/CommandUtil.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/Wallet.h"
#include "network/wire/ApiVersion.h"
#include "network/wire/BKEvent.h"
#include "protocol/RecordCase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvy {
namespace {

/// A reply, and what the callbacks note when it arrives.
struct Answer {
    // Unsigned here, while the handler maps are keyed by the signed byte: 157 is looked up as -99.
    uint8_t code;
    // Empty when the reply must arrive without any callback saying a word.
    std::string heard;
    // The single byte 01 is enough where the callback ignores its reply or reads one small value,
    // as ValidateGoogleIAP does with "1".
    std::string payload = "01";
};

/// A request, its bytes, and every reply that it waits for.
struct RequestCase {
    // Builds its arguments at the call and not when the table is built, so each sending gets fresh
    // tables and avatars.
    std::function<void()> send;
    uint8_t code;
    std::string payload;
    // Left empty for a request that waits for nothing; check() then demands that no handler was
    // registered.
    std::vector<Answer> answers;
};

// The callbacks append and never assign, so one that runs twice shows as "okok" and fails the
// comparison.
std::string heard;
const auto ok = [](auto&&...) { heard += "ok"; };
const auto no = [](auto&&...) { heard += "no"; };
const auto note = [](const auto&... values) { heard += show(values...); };

// Variadic, because the preprocessor splits a braced list such as {1, 258} at its comma;
// __VA_ARGS__ puts the pieces together again.
#define SEND(Name, ...) [] { Name##Command::send(__VA_ARGS__); }
/// A callback that notes the given fields of its reply `r`.
#define NOTE(...) [](const auto& r) { note(__VA_ARGS__); }

const CreateTableData* newTable()
{
    auto* table = make<CreateTableData>();
    // More than 32 bits can hold, so the row proves that the bet travels in eight bytes:
    // 000000012a05f200.
    table->bet = 5'000'000'000;
    table->mode = 1;
    table->maxSize = 4;
    table->password = "pw";
    return table;
}

// clang-format off
/// The requests that go out over a new connection.
std::vector<RequestCase> connectingRequests()
{
    // Shared by the rows whose callbacks are plain `ok` and `no`; Login has its own answers, since
    // it also checks the fields that its callbacks receive.
    const std::vector<Answer> login{{3, "ok"}, {5, "no"}};
    // Joined straight onto a closing quote in the rows below, which works because hex() needs no
    // blank between a text and the digits after it.
    const std::string device = "0001 'i' 00000007 0001 'm' 0001 'r'";
    // The refusal code of a login is a signed byte, so fe is heard as -2. The last three rows pass
    // no name or password: 'an', 'pw', room 02 and table 00000103 come from the player and place
    // that the fixture sets.
    return {
        {SEND(Login, "a", "p", "i", NOTE(r->playerId), NOTE(r->code), {}), 3, "0001 'a' 0001 'p' 0001 'i'",
         {{3, "258", "00000102"}, {5, "-2", "fe"}}},
        {SEND(LoginFacebook, "a", "t", "i", 7, "m", "r", ok, no, {}), 157, "00 0001 'a' 0001 't'" + device, login},
        {SEND(Register, "a", "p", "i", 7, "m", "r", ok, no, {}), 86, "0001 'a' 0001 'p'" + device, login},
        {SEND(QuickLogin, "i", 7, "m", "r", ok, no, {}), 86, "0009 'quickplay' 0000" + device, login},
        {SEND(ForgotPassword, "a", "c", note, {}), 102, "0001 'a' 0001 'c'", {{102, "hi", "0002 'hi'"}}},
        {SEND(MakeNewConnection, ok, no), 58, "0002 'an' 0002 'pw' ff 02 00000103",
         {{58, "ok"}, {196, "no"}, {216, "no"}}},
        {SEND(Reconnect, ok, no), 18, "0002 'an' 0002 'pw'", {{18, "ok"}, {19, "no"}, {216, "no"}}},
        {SEND(Resume, ok, no), 24, "0002 'an' 0002 'pw'", {{9, "ok"}, {21, "no"}, {216, "no"}}},
    };
}

// Covers requests sent within a session, about rooms, tables and play. A reply's code often
// differs from the request's, and several requests share one: JoinTable, QuickPlay, AutoFindTable
// and CreateTable all succeed with 7.
std::vector<RequestCase> sessionAndTableRequests()
{
    // An empty text is not treated alike everywhere: SetupAccount leaves it out altogether, while
    // JoinTable and SetupTable send the length 0000. Lists start with a count byte, so {3, -1}
    // becomes 02 03 ff. Sync's first number has one byte, and 300, which is 0x012c, goes out as
    // 2c.
    return {
        {SEND(Logout), 4, ""},
        {SEND(Ping), 168, ""},
        {SEND(CheckUpdates, {}), 126, "00"},
        {SEND(CheckUpdates, {3, -1}), 126, "02 03 ff"},
        {SEND(SwitchScene, 13, NOTE(r->readByte())), 134, "0d", {{134, "1"}}},
        {SEND(SwitchScene, 2), 134, "02", {{134, ""}}},
        {SEND(SetupAccount, 1, "a", "b"), 27, "01 0001 'a' 0001 'b'"},
        {SEND(SetupAccount, 1, "", "b"), 27, "01 0001 'b'"},
        {SEND(UpdatePassword, "a", "b", ok, no), 182, "0001 'a' 0001 'b'", {{182, "ok"}, {181, "no"}}},
        {SEND(JoinRoom, ok), 42, "00", {{42, "ok"}}},
        {SEND(SwitchRoom, 2, ok), 35, "02", {{35, "ok"}}},
        {SEND(JoinChannel, 2, ok), 42, "02", {{42, "ok"}}},
        {SEND(SwitchChannel, 2, ok), 35, "02", {{42, "ok"}}},
        {SEND(JoinGame, 2, ok), 69, "02", {{70, "ok"}}},
        {SEND(LeaveGame), 71, ""},
        {SEND(GetRoomTables, ok), 63, "", {{22, "ok"}}},
        {SEND(GetRoomVips, ok), 144, "", {{31, "ok"}}},
        {SEND(GetWaitingTables, ok), 140, "", {{140, "ok"}}},
        // A found table's row names it, as the lobby's push of another table's does not.
        {SEND(FindTable, 258, ok, no), 141, "00000102", {{48, "ok", "00000102"}, {142, "no"}}},
        // The seat names its table after the room, as someone else's sitting down does not.
        {SEND(JoinTable, 258, "pw", ok, NOTE(r->code, r->message)), 7, "00000102 0002 'pw'",
         {{7, "ok", "03 00000102"}, {10, "3 full", "03 0004 'full'"}}},
        {SEND(JoinTable, 258, "", {}, {}), 7, "00000102 0000", {{7, "", "03 00000102"}, {10, ""}}},
        {SEND(QuickPlay, ok, no), 68, "", {{7, "ok"}, {10, "no"}}},
        {SEND(AutoFindTable, ok, no), 56, "", {{7, "ok"}, {10, "no"}}},
        {SEND(CreateTable, newTable(), ok, no), 30, "000000012a05f200 01 04 0002 'pw'", {{7, "ok"}, {226, "no"}}},
        {SEND(LeaveTable), 8, ""},
        {SEND(SetupTable, -1, 1, 4, ""), 47, "ffffffffffffffff 01 04 0000"},
        {SEND(DealCard), 25, ""},
        {SEND(Discard, {}), 28, "00"},
        {SEND(Discard, {CardData::create(12), CardData::create(55)}), 28, "02 0c 37"},
        {SEND(Sync, 300, 2), 53, "2c 0002"},
        {SEND(GetGameTableInfor, ok), 59, "", {{59, "ok"}}},
        {SEND(ContinueGame), 190, ""},
        {SEND(IngameIdle), 119, ""},
        {SEND(GetWaitingPlayers, NOTE(EACH(r, e->playerId, e->avatar))), 64, "",
         {{64, "[7 #3, 0 #0]", "02 00000007 0000 0000000000000001 0003"}}},
        {SEND(InvitePlayer, 258), 66, "00000102"},
    };
}

std::vector<RequestCase> socialRequests()
{
    // Static, so that the captureless lambda made by SEND may name it; an ordinary local would
    // need a capture. The braces around `e` turn whatever a vector<bool> yields into a plain bool,
    // which show() accepts.
    static const auto noteFlags = [](int count, const std::vector<bool>& flags) { note(count, EACH(flags, bool{e})); };
    // Coordinates travel as whole numbers scaled by ten million: 0.5 becomes 5,000,000, or
    // 004c4b40, and -0.25 becomes ffd9da60. NAN and 1e9 both go out as zero. UpdateUserProfile
    // starts with a byte of flags, 4 for a name and 2 for an avatar, so both give 06, and the
    // avatar comes before the name. Where lists disagree, the shorter one rules: requests r and s
    // with the single friend f make one pair. A reply that counts three flags but brings two
    // leaves the third false.
    return {
        {SEND(SendTextMessage, "hi", ChatType::Table, 0), 23, "0002 'hi' 02 00000000"},
        {SEND(GetChatContacts, 258, ok), 37, "00000102", {{37, "ok"}}},
        {SEND(GetChatHistory, 258, ok), 39, "00000102", {{39, "ok"}}},
        {SEND(DeleteChatHistory, 258, ok), 139, "00000102", {{139, "ok"}}},
        {SEND(ClearChatUnread, 258), 123, "00000102"},
        {SEND(GetFriends, ok), 89, "", {{89, "ok"}}},
        {SEND(SearchFriendName, SearchFriendNameCommand::Kind::Friends, "An", ok), 26, "0002 'An' 01", {{26, "ok"}}},
        {SEND(SearchFriendNearby, 0.5F, -0.25F, 1, 2, ok), 145, "004c4b40 ffd9da60 0000000000000001 0000000000000002",
         {{145, "ok"}}},
        {SEND(SearchFriendNearby, NAN, 1e9F, 1, 2, ok), 145, "00000000 00000000 0000000000000001 0000000000000002",
         {{145, "ok"}}},
        {SEND(RequestFriend, 258, note), 88, "00000102", {{207, "258", "00000102"}}},
        {SEND(RemoveFriend, 258, note), 233, "00000102", {{220, "258", "00000102"}}},
        {SEND(FacebookBonus, "a", "b"), 117, "0001 'a' 0001 'b'"},
        {SEND(FacebookFriendList, "a", {"b", "c"}, ok), 121, "0001 'a' 00000002 0001 'b' 0001 'c'", {{121, "ok"}}},
        {SEND(GetInvitedFacebookFriends, "a", {"b"}, noteFlags), 152, "0001 'a' 01 0001 'b'",
         {{152, "3 [0, 1, 0]", "03 00 01"}}},
        {SEND(GetInvitedFacebookFriends, "a", {}, {}), 152, "0001 'a' 00"},
        {SEND(SendInvitedFacebookFriends, "a", {"r", "s"}, {"f"}, 7, ok), 153, "07 0001 'a' 01 0001 'f' 0001 'r'",
         {{153, "ok"}}},
        {SEND(GetProfile, 258, ok), 99, "00000102", {{99, "ok", "00000102"}}},
        // Its reply names the player, and answers only the request for that one.
        {SEND(GetProfileOverview, 258, ok), 238, "00000102", {{238, "ok", "00000102"}}},
        {SEND(GetTopRichest, true, ok), 115, "01", {{115, "ok"}}},
        {SEND(GetMainProfile, ok), 211, "", {{211, "ok"}}},
        {SEND(UpdateProfile, "An", make<AvatarData>(5), ok, no), 95, "0002 'An' 00 05", {{95, "ok"}, {96, "no"}}},
        {SEND(UpdateProfile, "An", nullptr, {}, {}), 95, "0002 'An'", {{95, ""}, {96, ""}}},
        {SEND(SelectAvatar, make<AvatarData>("p"), ok), 251, "01 0001 'p'", {{251, "ok"}}},
        {SEND(PlayerCaption, "hi"), 114, "0002 'hi'"},
        {SEND(UpdateUserProfile, "An", make<AvatarData>(5)), 86, "06 00 05 0002 'An'"},
        {SEND(UpdateUserProfile, "An", nullptr), 86, "04 0002 'An'"},
        {SEND(UpdateUserProfile, "", nullptr), 86, "00"},
    };
}

std::vector<RequestCase> moneyRequests()
{
    // Each level-up names a level not reached before, since a level is told once.
    static int level = 0;
    // Counts on through every building of the table: the first takes levels 1 and 2 for its two
    // purchase rows, the next 3 and 4. The four zero bytes after the level are its coins.
    const auto levelUp = [] { return Answer{131, "upgraded", fmt::format("{:02x} 00000000", ++level)}; };
    // One code can carry both outcomes, told apart by the amount: 247 with 5 reaches `note`, with
    // 0 it reaches `no`, and so does 158 with -1. In ReplyMail, a reply starting with 01 holds no
    // text, and the callback gets the request's own 'mine'; one starting with 00 brings its text
    // along. A missing score in FootballPlaceCuoc is -1, sent as ffff.
    return {
        {SEND(GetContentProvider, ok), 204, "", {{204, "ok"}}},
        {SEND(BuyItem, 3, ok, no), 127, "03", {{127, "ok"}, {252, "no"}}},
        {SEND(NT, "a", "b", 2, ok, no), 202, "0001 'a' 0001 'b' 02", {{202, "ok"}}},
        {SEND(VerifyTransactionGoogleIAP, "a", "b", "c", 0, note, no), 247, "0006 'google' 0001 'a' 0001 'b' 0001 'c'",
         {{247, "5", "00000005"}, {247, "no", "00000000"}, levelUp()}},
        {SEND(VerifyTransactionReceipe, "a", 0, note, no), 158, "0001 'a'",
         {{158, "1", "00000001"}, {158, "no", "ffffffff"}, levelUp()}},
        {SEND(ValidateGoogleIAP, "a", "b", note), 246, "0001 'a' 0001 'b'", {{246, "1"}}},
        {SEND(BuyItemByTxtService, 3, note), 138, "03", {{138, "200 7 hi", "c8 00000007 0002 'hi'"}}},
        {SEND(GetMaNhanQuaList, NOTE(EACH(r, e->title, e->giftCode))), 146, "",
         {{146, "[a 1, b 2]", "03 0001 'a' 0001 '1' 0001 'b' 0001 '2'"}}},
        {SEND(GetMaNhanQua, "a", ok, no), 32, "0001 'a'", {{32, "ok"}, {33, "no"}}},
        {SEND(ClaimMaNhanQua, "a", ok, no), 147, "0001 'a'", {{147, "ok"}, {148, "no"}}},
        {SEND(GetAppPromotionInfo, "a"), 6, "0001 'a'"},
        {SEND(GetVipInbox, ok), 169, "", {{169, "ok"}}},
        {SEND(GetVipRanking, ok), 175, "", {{175, "ok"}}},
        {SEND(SentMail, "a", "b", ok, no), 172, "0001 'a' 0001 'b'", {{172, "ok"}, {170, "no"}}},
        {SEND(GetMailContent, 258, ok), 173, "00000102", {{173, "ok"}}},
        {SEND(ReplyMail, 258, "mine", NOTE(r->fromPlayer, r->text, r->time)), 174, "00000102 0004 'mine'",
         {{174, "1 mine 7", "01 0000000000000007"}, {174, "0 hi 7", "00 0002 'hi' 0000000000000007"}}},
        {SEND(RateAdmin, 258, 2, ok), 176, "00000102 02", {{176, "ok"}}},
        {SEND(DeleteMail, {1, 258}, ok), 171, "02 00000001 00000102", {{171, "ok"}}},
        {SEND(FlipcoinGetPlayerInfo, 3, ok), 50, "03", {{50, "ok"}}},
        {SEND(FlipcoinPlay, true, 300, 5, note, {}), 49, "01 2c 05", {{49, "2", "02"}}},
        {SEND(FootballBetInfo, ok), 110, "", {{110, "ok"}}},
        {SEND(FootballAllTranDau, ok), 103, "", {{103, "ok"}}},
        {SEND(FootballAllPlayerCuoc, ok), 104, "", {{104, "ok"}}},
        {SEND(FootballLastedCuoc, ok), 105, "", {{105, "ok"}}},
        {SEND(FootballAllWinning, ok), 106, "", {{106, "ok"}}},
        {SEND(FootballPlayerCuocs, 258, ok), 108, "00000102", {{108, "ok"}}},
        {SEND(FootballPlaceCuoc, 258, KeoKind::Over, 9, -1, -1, ok, no), 107, "00000102 02 0000000000000009 ffff ffff",
         {{107, "ok"}, {113, "no"}}},
        {SEND(FootballPlaceCuoc, 258, KeoKind::ExactScore, 9, 2, 1, ok, no), 107,
         "00000102 04 0000000000000009 0002 0001", {{107, "ok"}, {113, "no"}}},
        {SEND(FootballClaimWinCuoc, 258, ok, no, {}), 109, "00000102", {{109, "ok"}, {112, "no"}}},
    };
}
// clang-format on

/// Signs a player in, and catches each request in place of the network.
class Requests : public testing::Test {
protected:
    // The name, password, room 2 and table 259 are what the connecting rows expect in their bytes,
    // so a change here must be matched there. Signing in comes before the interceptor is set,
    // which leaves frame_ empty until a test sends something.
    Requests()
    {
        auto* login = make<LoginData>();
        login->playerId = 7;
        login->loginName = "an";
        login->loginPassword = "pw";
        // The starting point for the VIP tests, whose totals of 150 and 200 are counted from it.
        login->chargedCoin = 100;
        Wallet::signIn(login);
        *Global::getInstance()->getLocation() = {.room = 2, .table = 259};
        VipUpgrade::onUpgraded = [](int, int) { heard += "upgraded"; };
        // Keeps only the latest request, since each one overwrites the frame and the handlers of
        // the one before.
        CommandUtil::setInterceptor([this](NetworkCommand* command, Replies& replies) {
            frame_ = command->getEvent()->getSource()->getFrame();
            replies_ = replies;
            return true;
        });
    }

    // The interceptor holds `this`, so it has to be gone before the fixture is.
    ~Requests() override { CommandUtil::setInterceptor({}); }

    // Feeds one reply in as if it had come from the server and returns what the callbacks said to
    // it, and to it alone.
    static std::string deliver(const Answer& answer)
    {
        heard.clear();
        // The frame must take the form that the current ApiVersion reads, or the payload would be
        // read from the wrong byte.
        ServerAPI::processEvent(
            BKEvent::fromFrame(frameOf(answer.code, hex(answer.payload), ApiVersion::hasEventIndex())));
        return heard;
    }

    // Checks one row in both directions: the bytes sent, then each answer, and finally that the
    // request waits for no code that the row fails to list.
    void check(const RequestCase& test, bool indexed)
    {
        SCOPED_TRACE("request " + show(test.code));
        test.send();
        EXPECT_EQ(frame_, frameOf(test.code, hex(test.payload), indexed));

        // A copy from which each listed code is struck; whatever remains is a handler that the row
        // does not know of.
        HandlerMap unexpected = replies_.handlers;
        for (const Answer& answer : test.answers) {
            unexpected.erase(static_cast<int8_t>(answer.code));
            // Registered afresh for each answer, so that testing the refusal does not depend on
            // what the success before it left waiting.
            ServerAPI::addPendingEvents(NetworkCommand::create(make<NetworkPackage>(frame_)), replies_);
            EXPECT_EQ(deliver(answer), answer.heard) << "reply " << show(answer.code);
            // An answer that expects silence would also pass with no handler at all, so the
            // handler's presence is checked separately.
            EXPECT_TRUE(replies_.handlers.contains(static_cast<int8_t>(answer.code))) << "reply " << show(answer.code);
        }
        EXPECT_TRUE(unexpected.empty());
    }

    // Points at the player info held by Global, so it shows what signing in and the upgrades
    // change there.
    PlayerInfo* player_ = Global::getInstance()->getPlayerInfo();
    // The whole frame of the latest request: two length bytes, the code, two index bytes in the
    // newer form, then the payload.
    Bytes frame_;
    Replies replies_ = Replies::none();
};

// Runs every row in both frame forms, without the index bytes at version 0 and with them at
// version 1.
TEST_F(Requests, SendTheAgreedBytesAndRouteTheirReplies)
{
    for (const int version : {0, 1}) {
        // Set before anything is sent, because both the request's frame and the reading of its
        // reply follow it.
        ApiVersion::set(version);
        for (const auto& family :
             {connectingRequests(), sessionAndTableRequests(), socialRequests(), moneyRequests()}) {
            for (const RequestCase& test : family)
                check(test, version > 0);
        }
    }
}

// With no interceptor the requests go their real way and become pending by themselves, which
// check() otherwise does by hand. Only the first answer of each row is tried.
TEST_F(Requests, StillWaitForTheirReplyAfterAReconnection)
{
    CommandUtil::setInterceptor({});
    for (const auto& family : {sessionAndTableRequests(), socialRequests(), moneyRequests()}) {
        for (const RequestCase& test : family) {
            if (test.answers.empty())
                continue;
            test.send();
            // Stands for the reconnection: the waiting requests are taken up again, and must still
            // know their callbacks.
            ServerAPI::redoPendingEvents();
            EXPECT_EQ(deliver(test.answers[0]), test.answers[0].heard) << "request " << show(test.code);
            // The balances that a money reply asks for, behind which a purchase waits for a card's answer.
            deliver({238, "", "00000007"});
        }
    }
}

// These requests must not take an answer that comes over the present connection, so even the reply
// that would normally succeed is heard by nobody.
TEST_F(Requests, ThatOpenOrCarryOverASessionWaitForANewConnection)
{
    CommandUtil::setInterceptor({});
    AppSettings::getInstance()->set(Setting::ServerPort, 1); // Nothing listens there.
    for (const RequestCase& test : connectingRequests()) {
        test.send();
        EXPECT_EQ(deliver(test.answers[0]), "") << "request " << show(test.code);
    }
}

// Each list has 300 entries, more than its count byte can state; the entries must be cut to the
// same number, or the server would read the surplus as something else.
TEST_F(Requests, SendNoMoreEntriesThanTheirCountByteSays)
{
    // Version 0 has no index bytes, so the payload starts right after the three bytes of length
    // and code.
    ApiVersion::set(0);
    const std::vector<std::string> names(300, "x");
    // `countAt` is the count byte's offset in the payload, and `entryBytes` the size of one entry.
    // The total then shows that nothing follows the last counted entry: for DeleteMail, 1 + 255 *
    // 4 = 1021 bytes.
    const auto expectList = [this](size_t countAt, int count, size_t entryBytes) {
        const Bytes payload(frame_.begin() + 3, frame_.end());
        EXPECT_EQ(payload.at(countAt), count);
        EXPECT_EQ(payload.size(), countAt + 1 + count * entryBytes);
    };

    DeleteMailCommand::send(std::vector<int32_t>(300), {});
    expectList(0, 255, 4);
    CheckUpdatesCommand::send(std::vector<int8_t>(300));
    expectList(0, 255, 1);
    // The count follows one number byte and the two length bytes of the empty token, hence offset
    // 3. An entry is a pair of texts "x" of three bytes each.
    SendInvitedFacebookFriendsCommand::send("", names, names, 0, {});
    expectList(3, 255, 6);
    GetInvitedFacebookFriendsCommand::send("", names, {});
    // This list stops at 127, the largest count that a signed byte can hold, and not at 255.
    expectList(2, 127, 3);
}

// Tells the two ways of an upgrade apart: apply() takes a pushed message and leaves the charged
// coins alone, while applyToPurchase() adds the purchase's own.
TEST_F(Requests, AVipUpgradeSetsTheLevelAndCountsOnlyThePurchaseThatItAnswers)
{
    VipUpgrade::onUpgraded = [this](int level, int coins) {
        heard = show(level, coins, player_->getVipLevel(), player_->getChargedCoin());
    };
    // Level 3 and 0x32, which is 50 coins.
    BufferReader pushed(hex("03 00000032"), 0);
    VipUpgrade::apply(&pushed);
    EXPECT_EQ(heard, "3 50 3 100") << "a pushed level-up follows a top-up that has counted itself";
    EXPECT_EQ(frame_, frameOf(238, hex("00000007"), ApiVersion::hasEventIndex())) << "the balances are asked for";

    VipUpgrade::applyToPurchase(4, 50);
    // 100 from signing in plus this purchase's 50; the pushed 50 were not added.
    EXPECT_EQ(heard, "4 50 4 150");
    EXPECT_EQ(player_->getCoin(), 0) << "the coins come with the balances";
}

// Level 3 is announced by the push, stays silent when the purchase repeats it, and level 4 is
// announced anew, which makes two. The charged coins go from 100 to 150 and 200, once for each
// purchase.
TEST_F(Requests, EachVipLevelIsToldOnceHoweverManyMessagesBringIt)
{
    heard.clear();
    BufferReader pushed(hex("03 00000032"), 0);
    VipUpgrade::apply(&pushed);
    // A purchase answered again with the level-up that was taken for a credit's.
    VipUpgrade::applyToPurchase(3, 50);
    VipUpgrade::applyToPurchase(4, 50);
    EXPECT_EQ(heard, "upgradedupgraded");
    EXPECT_EQ(player_->getChargedCoin(), 200) << "each purchase still counts its coins";
}

TEST_F(Requests, ASessionIsNotCarriedOverWhileNobodyIsSignedIn)
{
    Wallet::signOut();
    heard.clear();
    MakeNewConnectionCommand::send(ok, no);
    ReconnectCommand::send(ok, no);
    // An empty refusal callback must be tolerated too, which is why "no" is heard only twice for
    // three requests.
    ResumeCommand::send(ok, {});
    EXPECT_EQ(heard, "nono");
    EXPECT_TRUE(frame_.empty());
}

} // namespace
} // namespace tolvy
