/*
 * Answers requests about who a player is: profiles, the gold ranking, names and avatars, and the
 * rewards for inviting Facebook friends. The Service at the end ties each code to its handler,
 * which reads its fields in wire order, then looks up or changes accounts and shared state.
 * Friends live in the Friendships state, while invitations are kept through a matching pair of
 * write and read functions.
 */
#include "server/Friendships.h"
#include "server/Server.h"

#include <algorithm>

namespace tolvy::loopback {
namespace {

constexpr size_t kRankingLength = 100;
constexpr int kGameId = 1;
constexpr int kGoldPerInvitation = 5000;

/// The names that each Facebook user has invited.
struct Invitations {
    std::map<std::string, std::set<std::string>> by;
};

// Writes the number of inviters, then for each the name, the number invited and their names.
// readInvitations must follow the same order.
void writeInvitations(Message& out, const Invitations& invitations)
{
    out.i32(std::ssize(invitations.by));
    for (const auto& [inviter, invited] : invitations.by) {
        out.text(inviter).i32(std::ssize(invited));
        for (const std::string& name : invited)
            out.text(name);
    }
}

void readInvitations(Reader& in, Invitations& invitations)
{
    // The test for the end stops a count larger than the data from looping on empty names.
    for (int left = in.i32(); left > 0 && !in.atEnd(); --left) {
        std::set<std::string>& invited = invitations.by[in.text()];
        for (int names = in.i32(); names > 0 && !in.atEnd(); --names)
            invited.insert(in.text());
    }
}

std::set<int>& friendsOf(const Request& in)
{
    return in.server.state<Friendships>().of[in.player().id];
}

void sendProfile(Request& in)
{
    const Account* who = in.server.accounts.find(in.i32());
    if (!who)
        return;
    const int played = who->wins + who->losses;
    Message out(Op::Profile);
    out.i32(who->id).text(who->name).i64(who->gold).i32(who->coins).avatar(who->avatar).i32(who->wins).i32(who->losses);
    out.i8(played > 0);
    // The record follows only if the flag is 1: 3 wins and 2 losses give the game's id, 5, 3 and
    // 2.
    if (played > 0)
        out.i8(kGameId).i32(played).i32(who->wins).i32(who->losses);
    in.reply(out);
}

void sendOverview(Request& in)
{
    const Account* who = in.server.accounts.find(in.i32());
    if (!who)
        return;
    Message out(Op::ProfileOverview);
    out.i32(who->id).text(who->name).avatar(who->avatar).i8(who->vipLevel).i64(who->gold).i32(who->coins);
    in.reply(out.i32(who->wins).i32(who->losses).text(who->caption).i8(friendsOf(in).contains(who->id)));
}

void sendRichest(Request& in)
{
    std::vector<Account*> ranked = in.server.accounts.all();
    // A nonzero byte narrows the list to friends. The player stays in either way, because the rank
    // below is found by looking for them.
    if (in.i8())
        std::erase_if(ranked,
                      [&](Account* other) { return other != &in.player() && !friendsOf(in).contains(other->id); });
    std::ranges::stable_sort(ranked, std::greater(), &Account::gold);
    Message out(Op::Richest);
    // Taken before the cut, so a player in place 250 is told 250 though the list ends at 100.
    out.i32(std::ranges::find(ranked, &in.player()) - ranked.begin() + 1);
    ranked.resize(std::min(ranked.size(), kRankingLength));
    out.i8(std::ssize(ranked));
    for (const Account* who : ranked)
        out.i32(who->id).text(who->name).i64(who->gold).avatar(who->avatar);
    in.reply(out);
}

void updateProfile(Request& in)
{
    Account& player = in.player();
    const std::string name = in.text();
    // The player's own account is left out, so the current name can be sent again with a new
    // avatar.
    const auto hasIt = [&](const Account* other) { return other != &player && other->name == name; };
    if (name.empty() || std::ranges::any_of(in.server.accounts.all(), hasIt))
        return in.reply(Op::UpdateProfileFailed);
    player.name = name;
    if (!in.atEnd())
        player.avatar = in.avatar();
    player.features.erase(Feature::SetUpAccount);
    in.reply(Op::UpdateProfile);
}

void storeFacebookFriends(Request& in)
{
    in.text();
    for (int left = in.i32(); left > 0 && !in.atEnd(); --left) {
        // Friends without an account here are passed over.
        if (const Account* known = in.server.accounts.findLogin("fb#" + in.text()))
            friendsOf(in).insert(known->id);
    }
    in.reply(Op::FacebookFriends);
}

void checkInvitations(Request& in)
{
    const std::set<std::string>& invited = in.server.state<Invitations>().by[in.text()];
    const int count = in.i8();
    Message out = Message(Op::InvitedFriends).i8(count);
    for (int index = 0; index < count; ++index)
        out.i8(!invited.contains(in.text()));
    in.reply(out);
}

void rewardInvitations(Request& in)
{
    in.i8();
    std::set<std::string>& invited = in.server.state<Invitations>().by[in.text()];
    int fresh = 0;
    // The mask undoes the sign: a count of 200 is read as -56 and becomes 200 again.
    for (int left = in.i8() & 0xFF; left > 0; --left) {
        // insert tells whether the name was new, so repeats earn nothing: three names with one
        // already known pay 2 * 5000 = 10000.
        fresh += invited.insert(in.text()).second;
        // A second text comes with each name and is read only to reach the next.
        in.text();
    }
    in.player().gold += fresh * kGoldPerInvitation;
    in.reply(Message(Op::InviteFriends).i32(fresh).i32(fresh * kGoldPerInvitation));
}

const Service profiles([](Server& server) {
    server.keep<Invitations>("invitations", writeInvitations, readInvitations);
    server.on(Op::Profile, sendProfile);
    server.on(Op::ProfileOverview, sendOverview);
    server.on(Op::Richest, sendRichest);
    server.on(Op::Caption, [](Request& in) { in.player().caption = in.text(); });
    server.on(Op::UpdateProfile, updateProfile);
    server.on(Op::SelectAvatar, [](Request& in) {
        in.player().avatar = in.avatar();
        in.reply(Op::SelectAvatar);
    });
    server.on(Op::FacebookFriends, storeFacebookFriends);
    server.on(Op::InvitedFriends, checkInvitations);
    server.on(Op::InviteFriends, rewardInvitations);
});

} // namespace
} // namespace tolvy::loopback
