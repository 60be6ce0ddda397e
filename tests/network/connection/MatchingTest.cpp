/*
 * Checks that a reply is heard by the callbacks of its own request and by no others. The table in
 * kinds() says how to send each kind of request and how the server answers it; the tests send two
 * of a kind, read what the peer received, deliver answers built by hand and look at what was noted
 * in `heard`. One test stays in its scene, and the other leaves it between the two requests. All
 * kinds share one connection, so each has to end with its requests answered.
 */
#include "network/commands/LobbyCommands.h"
#include "network/commands/ProfileCommands.h"
#include "network/commands/SessionCommands.h"
#include "network/commands/SocialCommands.h"
#include "network/commands/TableCommands.h"
#include "network/connection/ConnectionFixture.h"
#include "network/connection/ServerAPI.h"
#include "network/wire/BufferReader.h"
#include "network/wire/Events.h"

namespace tolvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// How a kind of request tells its answer from another's.
enum class Rule {
    /// Its reply names the subject of the request, so two of them may be in flight.
    Naming,
    /// Nothing in its reply tells two requests apart, so one goes at a time.
    InTurn,
};

using Note = std::function<void(const std::string&)>;

/// A kind of request that can have two in flight, or whose reply shares its code with a push.
struct Kind {
    const char* name;
    Rule rule;
    /// Asks about a subject; its callbacks note what they heard.
    std::function<void(int32_t subject, const Note& note)> send;
    /// The server's answer about a subject.
    std::function<Bytes(int32_t subject)> answer;
    /// A push of one of its reply codes that is about something else, if there is one.
    std::optional<Event> pushed = {};
    // Only the payload; the test adds the code that Events gives for `pushed`.
    Bytes push = {};
};

// The highest byte goes first: 258 becomes 00 00 01 02.
Bytes int32(int32_t value)
{
    return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value)};
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// A frame's code comes after its length.
Bytes framed(uint8_t code, const Bytes& payload)
{
    return concat(
        {{static_cast<uint8_t>((payload.size() + 3) >> 8), static_cast<uint8_t>(payload.size() + 3), code, 0xFF, 0xFF},
         payload});
}

/// A callback, for a reply of any type, that notes which request heard it.
template <class... Args>
auto heardBy(const Note& note, const std::string& what)
{
    // Both values are copied into the callback, because it is called after send has returned.
    return [note, what](Args...) { note(what); };
}

std::vector<Kind> kinds()
{
    // The subject is an id for some kinds and for others just a number that varies the request, as
    // in the player search. A lambda that leaves it unnamed makes requests or answers that are
    // alike for both.
    return {
        {"profile overview", Rule::Naming,
         [](int32_t subject, const Note& note) {
             GetProfileOverviewCommand::send(subject, heardBy<PlayerProfileData*>(note, "overview"));
         },
         [](int32_t subject) { return framed(238, int32(subject)); }},
        {"profile", Rule::Naming,
         [](int32_t subject, const Note& note) {
             GetProfileCommand::send(subject, heardBy<ProfileData*>(note, "profile"));
         },
         [](int32_t subject) { return framed(99, int32(subject)); }},
        // A friend added or removed is answered by one value, which need not be the player's id.
        {"add friend", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             RequestFriendCommand::send(subject, heardBy<int32_t>(note, "added"));
         },
         [](int32_t subject) { return framed(207, int32(subject)); }},
        {"remove friend", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             RemoveFriendCommand::send(subject, heardBy<int32_t>(note, "removed"));
         },
         [](int32_t subject) { return framed(220, int32(subject)); }},
        // The answer of a search that found its table shares its code with the lobby's push of a table's row.
        {"table search", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             FindTableCommand::send(subject, heardBy<RoomTableData*>(note, "found"), heardBy<>(note, "missing"));
         },
         [](int32_t subject) {
             // The row begins with the table's id. The push below has the same layout but names
             // table 77, which neither request asks for.
             return framed(48, concat({int32(subject), Bytes(8), {0x00, 0x14}}));
         },
         Event::RoomTableUpdate, concat({int32(77), Bytes(8), {0x00, 0x14}})},
        {"table search that fails", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             FindTableCommand::send(subject, heardBy<RoomTableData*>(note, "found"), heardBy<>(note, "missing"));
         },
         [](int32_t) { return framed(142, {}); }, Event::RoomTableUpdate, concat({int32(77), Bytes(8), {0x00, 0x14}})},
        // Someone sitting down at the own table shares its code with a move's answer, which names the table at byte 1.
        {"move to a table", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             JoinTableCommand::send(subject, "", heardBy<JoinTableData*>(note, "joined"),
                                    heardBy<JoinTableFailedData*>(note, "refused"));
         },
         [](int32_t subject) {
             // Here the table follows one leading byte. The push below starts with 00 00 00 44 00,
             // so reading a table at byte 1 gives 0x4400, or 17408. That is neither subject, and
             // so the push cannot pass for the answer.
             return framed(7, concat({{0x03}, int32(subject)}));
         },
         Event::JoinTable, concat({int32(0x44), {0x00, 0x02, 'B', 'o', 0x01, 0x00}, Bytes(8)})},
        {"move to a table that is refused", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             JoinTableCommand::send(subject, "", heardBy<JoinTableData*>(note, "joined"),
                                    heardBy<JoinTableFailedData*>(note, "refused"));
         },
         [](int32_t) {
             return framed(10, {0x03, 0x00, 0x00});
         },
         Event::JoinTable, concat({int32(0x44), {0x00, 0x02, 'B', 'o', 0x01, 0x00}, Bytes(8)})},
        {"chat history", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             GetChatHistoryCommand::send(subject, heardBy<BufferReader*>(note, "history"));
         },
         [](int32_t) { return framed(39, {0x00}); }},
        {"chat contacts", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             GetChatContactsCommand::send(subject, heardBy<BufferReader*>(note, "contacts"));
         },
         [](int32_t) {
             return framed(37, {0x00, 0x00, 0x00});
         }},
        {"deleted conversation", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             DeleteChatHistoryCommand::send(subject, heardBy<BufferReader*>(note, "deleted"));
         },
         [](int32_t) { return framed(139, {}); }},
        {"friends", Rule::InTurn,
         [](int32_t, const Note& note) { GetFriendsCommand::send(heardBy<FriendListData*>(note, "friends")); },
         [](int32_t) { return framed(89, {0x00}); }},
        {"player search", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             SearchFriendNameCommand::send(SearchFriendNameCommand::Kind::Friends, std::to_string(subject),
                                           heardBy<FriendListData*>(note, "players"));
         },
         [](int32_t) { return framed(26, {0x00}); }},
        {"players nearby", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             SearchFriendNearbyCommand::send(0, 0, subject, subject, heardBy<FriendListData*>(note, "nearby"));
         },
         [](int32_t) { return framed(145, {0x00}); }},
        {"richest", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             // 258 asks with true and 259 with false, so the two requests differ.
             GetTopRichestCommand::send(subject % 2 == 0, heardBy<RankingData*>(note, "richest"));
         },
         [](int32_t) {
             return framed(115, concat({int32(1), {0x00}}));
         }},
        {"waiting tables", Rule::InTurn,
         [](int32_t, const Note& note) { GetWaitingTablesCommand::send(heardBy<BufferReader*>(note, "tables")); },
         [](int32_t) {
             return framed(140, {0x00, 0x00});
         }},
        {"waiting players", Rule::InTurn,
         [](int32_t, const Note& note) {
             GetWaitingPlayersCommand::send(heardBy<const RecordList<PlayerData>&>(note, "waiting"));
         },
         [](int32_t) { return framed(64, {0x00}); }},
        {"room", Rule::InTurn,
         [](int32_t subject, const Note& note) {
             // The result stays within 1 to 4: 258 asks for room 3 and 259 for room 4.
             SwitchRoomCommand::send(static_cast<int8_t>(subject % 4 + 1), heardBy<JoinRoomData*>(note, "room"));
         },
         [](int32_t subject) { return framed(35, {static_cast<uint8_t>(subject % 4 + 1)}); }},
    };
}

class Matching : public ConnectionFixture {
protected:
    static constexpr int32_t kFirst = 258;
    static constexpr int32_t kSecond = 259;

    Note noteFor(int32_t subject)
    {
        // The subject goes first, as in "258 found", so that subjects() can read it back.
        return [this, subject](const std::string& what) { heard.push_back(std::to_string(subject) + " " + what); };
    }

    void deliver(const Bytes& frame)
    {
        peer.send(frame);
        // Counting after the send is early enough, because frames are served only while await
        // steps the driver. The frame is noted and processed in the same step, so callbacks that
        // processEvent calls directly have run when this returns.
        const size_t before = screen.served.size();
        await([&] { return screen.served.size() > before; });
    }

    /// Whose callbacks have heard something, in the order of the messages.
    std::vector<int32_t> subjects() const
    {
        std::vector<int32_t> whose;
        // stoi stops at the space after the number. A push has no subject and counts as 0.
        for (const std::string& note : heard)
            whose.push_back(note == "push" ? 0 : std::stoi(note));
        return whose;
    }

    std::vector<std::string> heard;
};

TEST_F(Matching, ALateOrInterleavedMessageReachesOnlyItsOwnRequest)
{
    connect();
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        heard.clear();
        // Done before the listener is set and the requests are sent, so that it clears only what
        // the previous kind left.
        ServerAPI::reset();
        if (kind.pushed)
            ServerAPI::when(*kind.pushed, [this](BufferReader*) { heard.emplace_back("push"); });
        kind.send(kFirst, noteFor(kFirst));
        kind.send(kSecond, noteFor(kSecond));
        const Bytes first = awaitFrame();
        if (kind.rule == Rule::InTurn) {
            // A second frame sent too early needs time to reach the peer; looking at once could
            // miss it.
            linger();
            EXPECT_THAT(peer.takeFrame(), IsEmpty()) << "the second waits for the first's answer";
        } else {
            EXPECT_NE(awaitFrame(), first);
        }
        if (kind.pushed) {
            // The push comes while a request is waiting for the same code, or for the other
            // outcome of the same search or move. It must reach the listener and leave the request
            // waiting.
            deliver(framed(Events::get(*kind.pushed), kind.push));
            EXPECT_THAT(heard, ElementsAre("push")) << "a push answers nothing";
            heard.clear();
        }

        if (kind.rule == Rule::Naming) {
            // Answered in reverse, so that matching replies by the order of the requests would
            // fail.
            deliver(kind.answer(kSecond));
            deliver(kind.answer(kFirst));
            EXPECT_THAT(subjects(), ElementsAre(kSecond, kFirst));
        } else {
            // An answer that names nothing can only belong to the request that is out. It also
            // makes room for the second, whose frame is compared by its third byte, the code,
            // since the subjects may differ.
            deliver(kind.answer(kFirst));
            // The second goes once the first is answered.
            EXPECT_EQ(awaitFrame().at(2), first.at(2));
            deliver(kind.answer(kSecond));
            EXPECT_THAT(subjects(), ElementsAre(kFirst, kSecond));
        }
    }
}

TEST_F(Matching, TheLateAnswerOfARequestWhoseSceneHasGoneIsNobodys)
{
    connect();
    for (const Kind& kind : kinds()) {
        // An answer that names its subject cannot be taken for another's, so only the kinds that
        // go in turn are tried here.
        if (kind.rule != Rule::InTurn)
            continue;
        SCOPED_TRACE(kind.name);
        heard.clear();
        kind.send(kFirst, noteFor(kFirst));
        const Bytes first = awaitFrame();
        // A change to the place already shown would be ignored, so the kinds alternate between two
        // places. The change resets ServerAPI while the first request, which the peer has already
        // read, is still unanswered.
        enter(screen.place() == Place::Other ? Place::MainLobby : Place::Other);
        kind.send(kSecond, noteFor(kSecond));
        linger();
        // Two outcomes are allowed. Either the second request went out at once, which is right
        // only if its bytes equal the first's, as they can for friends, or it is held back until
        // the late answer has come.
        if (const Bytes second = peer.takeFrame(); !second.empty()) {
            EXPECT_EQ(second, first) << "only one that sends the same bytes goes beside the left one";
            deliver(kind.answer(kFirst));
            EXPECT_THAT(subjects(), ElementsAre(kSecond)) << "one answer serves both";
            // The peer got two requests and so answers twice. The list of subjects must not grow
            // with the second answer.
            deliver(kind.answer(kSecond));
            EXPECT_THAT(subjects(), ElementsAre(kSecond)) << "and the other is nobody's";
            continue;
        }
        // This answer belongs to the request that was left behind. It must not reach the new one's
        // callbacks, yet it has to count as an answer, or the second request would never be sent.
        deliver(kind.answer(kFirst));
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_EQ(awaitFrame().at(2), first.at(2));
        deliver(kind.answer(kSecond));
        EXPECT_THAT(subjects(), ElementsAre(kSecond));
    }
}

} // namespace
} // namespace tolvy
