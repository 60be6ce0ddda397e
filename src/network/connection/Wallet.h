#pragma once

#include <cstdint>
#include <functional>

namespace tolvy {

struct LoginData;
struct PlayerProfileData;

/// The one keeper of the signed-in player's gold, coins, VIP level and coins bought. Everything that changes them
/// comes here: the login record, the reads of the balances, the server's pushes, the table's deltas and the answers to
/// money requests. Scenes read the figures from `PlayerInfo` and hear of changes through `GlobalEvents`.
///
/// The server holds the truth, so the wallet keeps one "not sure" state. Whatever may have lost or reordered a money
/// message sets it (`doubt`), and while it is set the wallet reads the balances. Only a read asked after the last doubt
/// clears it, and a read's figures count only when nothing has moved the money since it was asked.
///
/// Every message belongs to a login record: a push to the one in force when it arrives, a reply to the one under which
/// its request was sent. Money and notices go to their own player only, and coins bought grow only by a message of the
/// login record in force, which already counts whatever came before it. Main thread only.
class Wallet {
public:
    /// Whose login record a message belongs to; player 0 is nobody's.
    struct Stamp {
        int32_t player = 0;
        int login = 0;

        bool operator==(const Stamp&) const = default;
    };

    /// The signed-in player's record, or nobody's.
    static Stamp signedIn();
    /// Whose message is being handled: during `handle`, the one given to it, else the signed-in player's.
    static Stamp handling();
    /// Whether the message being handled belongs to the player who is signed in now.
    static bool isOwnMessage() { return handling().player != 0 && handling().player == signedIn().player; }
    /// Runs a handler as the message of `owner`.
    static void handle(Stamp owner, const std::function<void()>& handler);

    /// The login record is the truth at sign-in. When a money message may still come from before it, the balances are
    /// read too.
    static void signIn(LoginData* record);
    static void signOut();
    /// The coins bought that the login record in force counted when it was taken.
    static int32_t boughtAtSignIn();

    /// What the server says it moved by itself or at the table. It counts for the message's own player only.
    static void add(int64_t gold, int32_t coins = 0);
    /// Coins bought, by a message of the login record in force; a message from before it adds nothing.
    static void addBought(int32_t coins);
    static void setVipLevel(int level);
    /// The gold as the server states it in a reply or in the table's details.
    static void setGold(int64_t gold);

    /// Something may have lost or reordered a money message: the balances are read until a read asked after it is in.
    static void doubt();
    static bool isSure();
    /// Asks the server where the signed-in player's money stands. A read asked for while another is on its way follows
    /// that one.
    static void readBalances();
    /// Runs `then` once a read sent from now on is answered, whether its figures count or not; at once while nobody is
    /// signed in, since then none is sent.
    static void afterNextRead(std::function<void()> then);

private:
    static void whenBalances(int read, PlayerProfileData* profile);
};

} // namespace tolvy
