/*
 * Answers requests about friends, player searches and private chat. Friends and both searches go
 * through one listing function, which filters the accounts and replies under the request's own op.
 * Each private line is recorded twice, once in the sender's view and once in the receiver's, so
 * that either side can read or delete its own without touching the other. The chat handler wraps
 * the one registered before it and passes on whatever is not private.
 */
#include "server/Friendships.h"
#include "server/Server.h"

#include <algorithm>

namespace tolvy::loopback {
namespace {

constexpr int kPrivateChat = 3;
constexpr size_t kLongestList = 100;
// Also the ceiling of the unread count, since older lines are gone.
constexpr size_t kLongestConversation = 30;

/// One side's view of a private conversation.
struct Conversation {
    struct Line {
        bool isOwn;
        std::string text;
    };

    // Oldest first.
    std::vector<Line> lines;
    int unread = 0;
};

/// By player, then by partner.
struct Conversations {
    std::map<int, std::map<int, Conversation>> of;
};

// Creates an empty set of conversations for a player who has none yet.
std::map<int, Conversation>& conversationsOf(Server& server, const Account& player)
{
    return server.state<Conversations>().of[player.id];
}

std::set<int>& friendsOf(const Request& in)
{
    return in.server.state<Friendships>().of[in.player().id];
}

// The block of fields that player lists and contacts share; bots pass for online. Returns the
// message so that callers can append their own fields.
Message& describe(Message& out, Server& server, const Account& who)
{
    return out.i32(who.id)
        .text(who.name)
        .i8(who.isBot || server.isOnline(who))
        .avatar(who.avatar)
        .i64(who.gold)
        .i8(who.vipLevel);
}

/// Nobody here has a position, so the distance is made up from the id. Some are unknown, and some far.
int distanceTo(const Account& who)
{
    // Id 1 gives 7 - 8 = -1, and id 17 gives 119 - 8 = 111, the largest possible.
    return who.id * 7 % 120 - 8;
}

void listPlayers(Request& in, const std::function<bool(const Account&)>& matches)
{
    std::vector<Account*> found = in.server.accounts.all();
    // Filters before the cut below, so that the limit counts matches only.
    std::erase_if(found, [&](const Account* who) { return who == &in.player() || !matches(*who); });
    found.resize(std::min(found.size(), kLongestList));
    Message out = Message(in.op).i8(std::ssize(found));
    for (const Account* who : found)
        describe(out, in.server, *who).text(who->caption).i32(distanceTo(*who));
    in.reply(out);
}

void searchName(Request& in)
{
    const std::string part = in.text();
    // Taken as unsigned char because tolower is undefined for negative values, which bytes of
    // accented letters can be in a plain char.
    const auto isAlike = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    listPlayers(in, [&](const Account& who) {
        return std::search(who.name.begin(), who.name.end(), part.begin(), part.end(), isAlike) != who.name.end();
    });
}

void searchNearby(Request& in)
{
    in.i64(); // the position
    const int64_t least = in.i64();
    const int64_t most = in.i64();
    listPlayers(in, [=](const Account& who) { return who.gold >= least && who.gold <= most; });
}

void record(Server& server, const Account& player, const Account& partner, Conversation::Line line)
{
    Conversation& conversation = conversationsOf(server, player)[partner.id];
    // Writing a line counts as having read the rest. This must precede the move of the line below.
    conversation.unread = line.isOwn ? 0 : std::min<int>(conversation.unread + 1, kLongestConversation);
    if (conversation.lines.size() == kLongestConversation)
        conversation.lines.erase(conversation.lines.begin());
    conversation.lines.push_back(std::move(line));
}

void whisper(Server& server, const Account& from, const Account& to, const std::string& text)
{
    record(server, from, to, {true, text});
    record(server, to, from, {false, text});
    server.send(to, Message(Op::Chat).text(text).i32(from.id).text(from.name).i8(kPrivateChat));
    // The bot's answer goes through whisper again, but a person receives it, so the exchange ends
    // there.
    if (to.isBot && server.options.isLively)
        server.after(2, [&] { whisper(server, to, from, "Chào bạn! Vào làm một ván nhé :)"); });
}

void sendContacts(Request& in)
{
    auto& conversations = conversationsOf(in.server, in.player());
    // Opens an empty conversation, so the wanted partner is among the contacts before a word is
    // written. An unknown id adds nothing.
    if (const Account* wanted = in.server.accounts.find(in.i32()))
        conversations[wanted->id];
    Message out = Message(Op::ChatContacts).text(in.player().caption).i8(std::ssize(conversations));
    for (const auto& [id, conversation] : conversations) {
        describe(out, in.server, *in.server.accounts.find(id));
        out.text(conversation.lines.empty() ? "" : conversation.lines.back().text).i8(conversation.unread);
    }
    in.reply(out);
}

/// Null when the player has none with that partner.
Conversation* markRead(Request& in)
{
    auto& conversations = conversationsOf(in.server, in.player());
    // Uses find, since indexing would create a conversation merely by asking for it.
    const auto found = conversations.find(in.i32());
    if (found == conversations.end())
        return nullptr;
    found->second.unread = 0;
    return &found->second;
}

void sendHistory(Request& in)
{
    const Conversation* conversation = markRead(in);
    // Without a conversation the reply still goes out, with a count of zero.
    const auto lines = conversation ? conversation->lines : std::vector<Conversation::Line>();
    Message out = Message(Op::ChatHistory).i8(std::ssize(lines));
    for (const Conversation::Line& line : lines)
        out.i8(line.isOwn).text(line.text);
    in.reply(out);
}

const Service friends([](Server& server) {
    server.on(Op::Friends,
              [](Request& in) { listPlayers(in, [&](const Account& who) { return friendsOf(in).contains(who.id); }); });
    server.on(Op::SearchName, searchName);
    server.on(Op::SearchNearby, searchNearby);
    server.on(Op::AddFriend, [](Request& in) {
        const int id = in.i32();
        // Friendship is one-sided here: only the asker's set changes. Adding twice has no further
        // effect but is answered all the same.
        friendsOf(in).insert(id);
        in.reply(Message(Op::FriendAdded).i32(id));
    });
    server.on(Op::RemoveFriend, [](Request& in) {
        const int id = in.i32();
        friendsOf(in).erase(id);
        in.reply(Message(Op::FriendRemoved).i32(id));
    });
});

const Service privateChat([](Server& server) {
    server.on(Op::Chat, [speakInPublic = server.on(Op::Chat, {})](Request& in) {
        // Reads from a copy, so the public handler still finds the request at its start.
        Reader fields = in;
        const std::string text = fields.text();
        if (fields.i8() != kPrivateChat)
            speakInPublic(in);
        else if (const Account* receiver = in.server.accounts.find(fields.i32()))
            whisper(in.server, in.player(), *receiver, text);
    });
    server.on(Op::ChatContacts, sendContacts);
    server.on(Op::ChatHistory, sendHistory);
    // Sends no reply, as markRead only resets the count.
    server.on(Op::ClearUnread, markRead);
    server.on(Op::DeleteChatHistory, [](Request& in) {
        // The partner's view of the conversation stays.
        conversationsOf(in.server, in.player()).erase(in.i32());
        in.reply(Op::DeleteChatHistory);
    });
});

} // namespace
} // namespace tolvy::loopback
