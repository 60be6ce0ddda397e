// Gold packs, top-ups, purchases, VIP levels and gift codes.

#include "server/Shop.h"

#include <algorithm>

namespace tolvy::loopback {
namespace {

enum EntityType { kGoldPacks = 1, kVipLevels = 3 };
constexpr int kEntityVersion = 2;
constexpr int kPaidInCoins = 1;
// VIP packs are numbered by level from here, 80 for the first up to 85 for the sixth, clear of the
// ordinary packs' 1 to 6.
constexpr int kFirstVipPackId = 80;
constexpr int kProviders = 3;
constexpr size_t kRankingLength = 100;

struct GoldPack {
    int64_t gold;
    int price;
};

// What a VIP level takes and gives: the total of coins charged that reaches it, the gold credited
// on reaching it, the bonus on ordinary packs, and a pack for that level alone. Level n is at
// index n - 1 of kLevels.
struct Level {
    int chargedCoins;
    int gold;
    int bonusPercent;
    GoldPack pack;
};

// Kind 0 pays its amount in gold, any other kind in coins.
struct Gift {
    std::string title;
    std::string code;
    int kind;
    int amount;
};

/// A pack's id is its place, from 1.
constexpr GoldPack kPacks[] = {{5'000'000, 100},     {15'000'000, 200},    {40'000'000, 500},
                               {100'000'000, 1'000}, {300'000'000, 2'000}, {800'000'000, 5'000}};
constexpr int kCoinAmounts[] = {200, 1'000, 2'000, 4'000, 10'000, 20'000};
// Thresholds must rise from row to row, because charge stops at the first one that the player has
// not reached.
constexpr Level kLevels[] = {
    {1'000, 50'000, 5, {35'000'000, 200}},           {2'000, 100'000, 5, {35'000'000, 200}},
    {5'000, 200'000, 10, {85'000'000, 500}},         {10'000, 500'000, 10, {250'000'000, 1'000}},
    {20'000, 1'000'000, 20, {1'000'000'000, 2'500}}, {50'000, 2'000'000, 30, {3'000'000'000, 10'000}}};
const Gift kGifts[] = {{"Tân thủ", "CHAOMUNG", 0, 1'500'000}, {"Lì xì", "LIXI", 1, 200}};

/// What can be redeemed only once: cards, receipts, and each player's gift codes.
struct Redeemed {
    // Cards and gift codes share this set, kept apart by the prefixes "card " and "gift ".
    std::set<std::string> tokens;
    /// How each receipt was answered, for a client that sends it again.
    std::map<std::string, Message> receipts;
};

// Writes each collection as a count and then its entries. readRedeemed takes the fields in this
// same order, so the two must change together.
void writeRedeemed(Message& out, const Redeemed& redeemed)
{
    out.i32(std::ssize(redeemed.tokens));
    for (const std::string& token : redeemed.tokens)
        out.text(token);
    out.i32(std::ssize(redeemed.receipts));
    for (const auto& [receipt, answer] : redeemed.receipts)
        out.text(receipt).i8(static_cast<int>(answer.op)).text(answer.payload);
}

void readRedeemed(Reader& in, Redeemed& redeemed)
{
    // The count alone is not relied on: the loop also ends with the data, so a count that is too
    // large adds no entries past the end.
    for (int left = in.i32(); left > 0 && !in.atEnd(); --left)
        redeemed.tokens.insert(in.text());
    for (int left = in.i32(); left > 0 && !in.atEnd(); --left) {
        // The receipt and the op are read in statements of their own, because the order in which
        // call arguments are evaluated is not fixed, and the fields must be taken in the order
        // they were written.
        const std::string receipt = in.text();
        const auto op = static_cast<Op>(in.i8());
        redeemed.receipts.emplace(receipt, Message(op, in.text()));
    }
}

std::set<std::string>& redeemed(const Request& in)
{
    return in.server.state<Redeemed>().tokens;
}

// Serves as the projection when verifyPurchase looks for a receipt's product: 1,000 coins become
// "coins_1000".
std::string productOf(int coins)
{
    return "coins_" + std::to_string(coins);
}

Message shopEntities()
{
    Message out = Message(Op::Entities).i8(2);
    out.i8(kGoldPacks).i8(kEntityVersion).i8(std::ssize(kPacks));
    for (int index = 0; index < std::ssize(kPacks); ++index)
        out.i8(index + 1).i8(kPaidInCoins).i8(index).i64(kPacks[index].gold).i32(kPacks[index].price);

    out.i8(kVipLevels).i8(kEntityVersion).i8(std::ssize(kLevels));
    // The index rises only in the second statement, after both ids have used it: the first level
    // goes out with id 1 and pack id 80, the second with 2 and 81.
    for (int index = 0; const Level& level : kLevels) {
        out.i8(index + 1).i32(level.chargedCoins).i32(level.gold).i16(level.bonusPercent);
        out.i8(kFirstVipPackId + index++).i64(level.pack.gold).i32(level.pack.price);
    }
    return out;
}

void sendProviders(Request& in)
{
    Message out = Message(Op::ContentProvider).i8(2);
    out.i8(0).i8(6).i64(2'000'000).i32(10'000).text("8677").text("TOLVY NAP10 [ID]");
    out.i8(4).i8(7).i64(3'500'000).i32(15'000).text("8777").text("TOLVY NAP15 [ID]");
    in.reply(out.i8(0).i8(0));
}

// Makes every check before it touches a balance, so a refused purchase changes nothing.
void buyItem(Request& in)
{
    enum Refusal { kTooFewCoins = 1, kGone, kNeedsVip, kLimitReached };
    const auto refuse = [&](Refusal why) { in.reply(Message(Op::BuyItemFailed).i8(why)); };
    Account& player = in.player();
    const int id = in.i8();
    // Without a level this is -1, and the id expected below becomes 79, which no VIP pack has.
    // Such a player is therefore refused before kLevels is indexed. At level 3 it is 2, and 82 is
    // the one VIP pack on sale.
    const int ownIndex = std::min<int>(player.vipLevel, std::ssize(kLevels)) - 1;
    const bool isVipPack = id >= kFirstVipPackId;

    if (isVipPack && id != kFirstVipPackId + ownIndex)
        return refuse(kNeedsVip);
    // The feature stands for an offer not yet used; buying the VIP pack erases it.
    if (isVipPack && !player.features.contains(Feature::VipGoldOffer))
        return refuse(kLimitReached);
    if (!isVipPack && (id < 1 || id > std::ssize(kPacks)))
        return refuse(kGone);
    GoldPack pack = isVipPack ? kLevels[ownIndex].pack : kPacks[id - 1];
    if (player.coins < pack.price)
        return refuse(kTooFewCoins);

    // The percentage applies to ordinary packs only. At level 3, pack 2 gives 15,000,000 +
    // 15,000,000 * 10 / 100 = 16,500,000 gold. Multiplying first keeps the integer division from
    // losing the fraction.
    if (isVipPack)
        player.features.erase(Feature::VipGoldOffer);
    else if (ownIndex >= 0)
        pack.gold += pack.gold * kLevels[ownIndex].bonusPercent / 100;
    player.gold += pack.gold;
    player.coins -= pack.price;
    in.reply(Message(Op::BuyItem).i64(pack.gold).i32(pack.price));
}

/// Credits bought coins. When they raise the player's level, it credits the gold of each level reached too, as the
/// VIP page promises, and tells the player of it first, so that the notices that answer the purchase come over that
/// one. Says whether the level rose.
bool charge(Server& server, Account& player, int coins)
{
    player.coins += coins;
    // This total decides the level. Buying a pack lowers coins but not this, so spending does not
    // slow the climb.
    player.chargedCoins += coins;
    int64_t gift = 0;
    // One charge may pass several levels: a new player who charges 2,000 coins reaches level 2 and
    // gets 50,000 + 100,000 gold. A negative level never enters the loop, which also keeps the
    // index valid.
    while (player.vipLevel >= 0 && player.vipLevel < std::ssize(kLevels) &&
           kLevels[player.vipLevel].chargedCoins <= player.chargedCoins)
        gift += kLevels[player.vipLevel++].gold;
    // Every level gives some gold, so zero means that none was reached.
    if (gift == 0)
        return false;
    player.gold += gift;
    server.send(player, Message(Op::MoneyCredited).i64(gift).i32(0));
    return true;
}

/// A card is genuine when its PIN is its serial backwards.
void topUp(Request& in)
{
    enum Status { kAccepted = 1, kInvalid = -1, kUsed = -2, kWrongProvider = -4 };
    constexpr int kCardCoins = 500;
    const std::string serial = in.text();
    const std::string pin = in.text();
    const int provider = in.i8();
    if (provider < 0 || provider >= kProviders)
        return in.reply(Message(Op::CardTopUp).i8(kWrongProvider));
    if (pin != std::string(serial.rbegin(), serial.rend()))
        return in.reply(Message(Op::CardTopUp).i8(kInvalid));
    // Inserting both tests and marks the card: second is false when the serial was there already.
    // It comes after the other checks, so a mistyped PIN does not use the card up.
    if (!redeemed(in).insert("card " + serial).second)
        return in.reply(Message(Op::CardTopUp).i8(kUsed));

    // Both carry the card's coins, which the client counts once.
    const bool isPromoted = charge(in.server, in.player(), kCardCoins);
    in.reply(Message(Op::CardTopUp).i8(kAccepted).i32(kCardCoins));
    if (isPromoted)
        in.reply(Message(Op::VipLevelUp).i8(in.player().vipLevel).i32(kCardCoins));
}

/// A receipt is "PRODUCT/ORDER", and its signature is the receipt after "signed:". It is credited once, and a repeat
/// is answered as the first was.
void verifyPurchase(Request& in)
{
    // Skips a field that is not used here, to get to the receipt.
    in.text();
    const std::string receipt = in.text();
    // "coins_1000/77" is looked up as "coins_1000". Without a slash, find gives npos and the whole
    // receipt is taken for the product.
    const int* coins = std::ranges::find(kCoinAmounts, receipt.substr(0, receipt.find('/')), productOf);
    if (coins == std::end(kCoinAmounts) || in.text() != "signed:" + receipt)
        return in.reply(Message(Op::VerifyPurchase).i32(0));
    auto& answers = in.server.state<Redeemed>().receipts;
    // Must come before charge, or a receipt sent again would be credited again.
    if (const auto answered = answers.find(receipt); answered != answers.end())
        return in.reply(answered->second);
    // The client takes either as the answer, so only one is sent.
    const Message answer = charge(in.server, in.player(), *coins)
                               ? Message(Op::VipLevelUp).i8(in.player().vipLevel).i32(*coins)
                               : Message(Op::VerifyPurchase).i32(*coins);
    // Stored with the level as it was at this purchase, so a repeat gets the same answer even if
    // the player has risen since.
    answers.emplace(receipt, answer);
    in.reply(answer);
}

void sendVipRanking(Request& in)
{
    std::vector<Account*> ranked = in.server.accounts.all();
    std::erase_if(ranked, [](Account* who) { return who->vipLevel < 1; });
    // Highest level first, then most gold; equals keep the order in which the accounts were
    // listed.
    std::ranges::stable_sort(ranked, std::greater(), [](Account* who) { return std::pair(who->vipLevel, who->gold); });
    // The place is taken before the list is cut, so a player ranked 250th still learns it. Players
    // without a level get 0.
    const auto own = std::ranges::find(ranked, &in.player());
    Message out = Message(Op::VipRanking).i32(own == ranked.end() ? 0 : own - ranked.begin() + 1);
    ranked.resize(std::min(ranked.size(), kRankingLength));
    out.i8(std::ssize(ranked));
    for (const Account* who : ranked)
        out.i32(who->id).text(who->name).avatar(who->avatar).i64(who->gold).i8(who->vipLevel);
    in.reply(out);
}

// The id makes a code redeemable once by each player: player 12 redeems LIXI as "gift 12LIXI".
std::string tokenOf(const Request& in, const Gift& gift)
{
    return "gift " + std::to_string(in.player().id) + gift.code;
}

void listGifts(Request& in)
{
    std::vector<Gift> open(std::begin(kGifts), std::end(kGifts));
    std::erase_if(open, [&](const Gift& gift) { return redeemed(in).contains(tokenOf(in, gift)); });
    Message out = Message(Op::GiftCodes).i8(std::ssize(open));
    for (const Gift& gift : open)
        out.text(gift.title).text(gift.code);
    in.reply(out);
}

// Answers both the check of a code and its claim. They refuse alike, but only a claim records the
// token and pays.
void checkOrClaimGift(Request& in)
{
    enum Refusal { kInvalid, kUsed };
    const bool claims = in.op == Op::ClaimGift;
    const Op refused = claims ? Op::ClaimGiftFailed : Op::GiftCodeFailed;
    const Gift* gift = std::ranges::find(kGifts, in.text(), &Gift::code);
    if (gift == std::end(kGifts))
        return in.reply(Message(refused).i8(kInvalid));
    if (redeemed(in).contains(tokenOf(in, *gift)))
        return in.reply(Message(refused).i8(kUsed));
    if (claims) {
        redeemed(in).insert(tokenOf(in, *gift));
        if (gift->kind == 0)
            in.player().gold += gift->amount;
        else
            in.player().coins += gift->amount;
    }
    in.reply(Message(in.op).i8(gift->kind).text(std::to_string(gift->amount)));
}

const Service shop([](Server& server) {
    server.keep<Redeemed>("redeemed", writeRedeemed, readRedeemed);
    // The handler given back here is called by the new one below, so the other entities are still
    // sent.
    const Handler sendOtherEntities = server.on(Op::Entities, {});
    server.on(Op::Entities, [sendOtherEntities](Request& in) {
        // Reading moves a request's position, so the versions are read from a copy made before the
        // other handler starts on the original.
        Request versions = in;
        sendOtherEntities(in);
        // After the count and the version of the texts comes that of the gold packs.
        versions.i16();
        if (versions.i8() != kEntityVersion)
            in.reply(shopEntities());
    });
    server.on(Op::ContentProvider, sendProviders);
    server.on(Op::BuyItem, buyItem);
    server.on(Op::CardTopUp, topUp);
    server.on(Op::VerifyPurchase, verifyPurchase);
    server.on(Op::VipRanking, sendVipRanking);
    server.on(Op::GiftCodes, listGifts);
    server.on(Op::GiftCode, checkOrClaimGift);
    server.on(Op::ClaimGift, checkOrClaimGift);
});

} // namespace

// Sends the coins apart from the level gold, which charge has already announced, so each notice
// has one of its two amounts at zero.
void topUpByTextMessage(Server& server, Account& player, int coins)
{
    const bool isPromoted = charge(server, player, coins);
    server.send(player, Message(Op::MoneyCredited).i64(0).i32(coins));
    if (isPromoted)
        server.send(player, Message(Op::VipLevelUp).i8(player.vipLevel).i32(coins));
}

} // namespace tolvy::loopback
