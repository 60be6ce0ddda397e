#pragma once

#include <cstdint>
#include <functional>

namespace tolvy {

struct LoginData;
struct PlayerProfileData;

/// The one keeper of the signed-in player's gold, coins, VIP level and coins bought. Everything that changes them
/// comes here: the login record, the reads of the balances, the server's pushes, the table's deltas and the answers to
/// money requests. Scenes read the figures from `PlayerInfo` and hear of changes through `GlobalEvents`. Main thread
/// only.
///
/// What counts, each rule with the one place that applies it:
/// 1. The server holds the truth. The login record is the truth at sign-in: nothing asked before it counts on top of
///    it (`signIn`). After that the wallet comes back to the server's figures by reading the balances (`readBalances`).
/// 2. One "not sure" state (`isSure`). Whatever may have lost or reordered a money message casts doubt (`doubt`): the
///    link coming back (`MoneyRequests::linkBack`), a dropped queue (`NetworkHandlerDefault::reset`), a change while a
///    read is on its way (`add`), a sign-in while a money message may still come (`signIn`), every push of money
///    (`credit`) and every answer to a money request (`MoneyRequests::answered`). While in doubt the wallet reads the
///    balances, and only a read asked after the last doubt clears it.
/// 3. Every figure as of when it was asked. A figure that a reply states, the read's included, counts only if nothing
///    has moved the money since its request was asked (`isCurrent`); otherwise the wallet doubts and reads.
/// 4. Whose it is. Every message belongs to a login record (`Stamp`): a push to the one in force when it comes, a
///    reply to the one under which its request was asked. Money moves, and notices are told, only for the signed-in
///    player's own messages, and one that comes while nobody is signed in tells nobody (`isOwnMessage`). Each VIP
///    level reached is told once (`VipUpgrade`).
/// 5. Coins bought grow only by a message of the login record in force (`addBought`), and once for each top-up: a
///    store purchase answered after the login record has grown by its coins adds nothing (`answerPurchase`). Coins
///    that the server credits by itself were bought outside the game; coins that it takes away unbuy nothing
///    (`credit`).
/// 6. Each reply is taken only by the request that it answers (`Answer`). The read names its player; a level-up
///    answers a purchase only if it names the purchase's coins, and never when a coin credit brought it
///    (`MoneyRequests::isUnasked`); a top-up that a level-up may follow never goes beside a purchase
///    (`LevelUp`, in the one queue of `ServerAPI`).
/// 7. A request that moves money is sent once. Its answer counts wherever the player is by then (`Redo::Money`), and
///    a queue that is dropped keeps it and every push of money (`MoneyRequests::isMoney`). When the link takes the
///    answer with it, the balances are read and the player is told that they hold the outcome
///    (`MoneyRequests::balancesIn`).
/// 8. A store purchase that the player has paid for is kept, and sent until the server has answered it; a receipt
///    once answered is never told or counted again (`PaidPurchases`).
class Wallet {
public:
    /// Whose login record a message belongs to, and as of when; player 0 is nobody's.
    struct Stamp {
        int32_t player = 0;
        int login = 0;
        /// How often the money had moved when the message's request was asked, or when the message came unasked.
        int64_t asOf = 0;

        /// Whether the two belong to one login record.
        bool operator==(const Stamp& other) const { return player == other.player && login == other.login; }
    };

    /// The signed-in player's record, or nobody's.
    static Stamp signedIn();
    /// Whose message is being handled: during `handle`, the one given to it, else the signed-in player's.
    static Stamp handling();
    /// Whether the message being handled belongs to the player who is signed in now.
    static bool isOwnMessage() { return handling().player != 0 && handling().player == signedIn().player; }
    /// Runs a handler as the message of `owner`.
    static void handle(Stamp owner, const std::function<void()>& handler);
    /// Whether nothing has moved the money since the message being handled was asked for, so that a figure it states
    /// is the server's as it stands.
    static bool isCurrent();

    /// The login record is the truth at sign-in. When a money message may still come from before it, the balances are
    /// read too.
    static void signIn(LoginData* record);
    /// As `signIn`, for the client's own sign-in again when a new link's session is refused: the new record carries on
    /// what the one before asked for, the answer being handled included, before anything can be asked or sent under it.
    static void signInAgain(LoginData* record);
    static void signOut();

    /// What the server says it moved at the table. It counts for the message's own player only.
    static void add(int64_t gold, int32_t coins = 0);
    /// What the server moved by itself and pushes.
    static void credit(int64_t gold, int32_t coins = 0);
    /// Coins bought, by a message of the login record in force; a message from before it adds nothing.
    static void addBought(int32_t coins);
    /// Runs what the answer to a store purchase of `coins` does, the purchase first sent when the player had bought
    /// `boughtWhenSent`: it adds to coins bought only if the login record in force has not grown by them since.
    static void answerPurchase(int32_t boughtWhenSent, int32_t coins, const std::function<void()>& effects);
    static void setVipLevel(int level);
    /// The gold as the server states it in a reply or in the table's details. It counts only if it is current; else
    /// the balances are read.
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
    static void take(LoginData* record, bool carriesOn);
    static void whenBalances(int read, PlayerProfileData* profile);
    static void sendRead();
};

} // namespace tolvy
