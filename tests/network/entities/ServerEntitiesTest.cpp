/*
 * Checks how lists pushed by the server are read, kept in files, replaced and written back. A push
 * goes through `whenPushed` into the shared store, which keeps a version for each kind and falls
 * back on built-in content where nothing is held. Files outlive the process, so tests of loading
 * must prepare them before they first touch the store. Two further tests cover the rules on the
 * packs themselves: which market packs stay and how much gold a VIP level adds.
 */
#include "network/entities/ServerEntities.h"
#include "network/connection/Wallet.h"

#include "core/session/Global.h"
#include "core/storage/PathUtil.h"
#include "core/text/R.h"
#include "network/data/account/LoginData.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Each is a type, a version and a body.
// clang-format off
const Bytes kTexts{0, 11, 0, 1, 0, 2, '7', '6', 0, 2, 'h', 'i'};
// The kind of a pack decides which fields follow it. The first has the unlisted kind 3 and ends
// after its third byte, so its amounts stay 0 and its texts empty.
const Bytes kGoldPacks{1, 12, 3,
    5, 3, 6,
    7, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0,
    8, 2, 4, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 10, 0, 1, '8', 0, 1, 'N'};
const Bytes kMarketPacks{2, 13, 0, 1, 'c', 1, 1, 8, 0, 0, 0, 200, 0, 0, 0, 2, 0, 1, 'p', 0, 1, 'n'};
const Bytes kVipLevels{3, 14, 1, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 120, 80, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 5};
const Bytes kPhrases{4, 15, 2, 0, 1, 'a', 0, 1, 'b'};
const Bytes kTips{5, 16, 1, 0, 1, 't'};
const Bytes kBets{6, 17, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0};
const Bytes kChannels{7, 18, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2};
// clang-format on
const std::vector<Bytes> kEveryKind{kTexts, kGoldPacks, kMarketPacks, kVipLevels, kPhrases, kTips, kBets, kChannels};

// The count in front is a single byte, so a push built here can hold at most 255 entities.
Bytes pushOf(const std::vector<Bytes>& entities)
{
    Bytes payload{static_cast<uint8_t>(entities.size())};
    for (const Bytes& entity : entities)
        payload.insert(payload.end(), entity.begin(), entity.end());
    return payload;
}

void push(const std::vector<Bytes>& entities)
{
    ServerEntities::whenPushed(make<BufferReader>(pushOf(entities), 0));
}

ServerEntities& store()
{
    return *ServerEntities::getInstance();
}

TEST(ServerEntitiesTest, APushSurvivesARestart)
{
    // Runs in a child process that exits right after the push. The parent asks the store only
    // afterwards, so what it finds must have come from the files.
    const auto earlierRun = [] {
        push(kEveryKind);
        std::exit(0);
    };
    EXPECT_EXIT(earlierRun(), testing::ExitedWithCode(0), "");

    // The market packs were pushed as version 13 but stay at 0. The kinds behind them still
    // arrive, so their bytes are read past rather than ending the push.
    EXPECT_THAT(store().getVersions(), ElementsAre(11, 12, 0, 14, 15, 16, 17, 18));
    EXPECT_EQ(R::text(76), "hi");
    EXPECT_THAT(store().goldPacks()->packs,
                ElementsAre(FieldsAre(5, ShopGoldPack::Kind{3}, 6, 0, 0, "", ""),
                            FieldsAre(7, ShopGoldPack::Kind::Coins, 2, 4'294'967'296, 256, "", ""),
                            FieldsAre(8, ShopGoldPack::Kind::Sms, 4, 9, 10, "8", "N")));
    EXPECT_THAT(store().vipLevels()->levels, ElementsAre(FieldsAre(1, 2, 3, 120.0, 80, 4, 5)));
    EXPECT_THAT(store().chatPhrases()->texts, ElementsAre("a", "b"));
    EXPECT_THAT(store().tips()->texts, ElementsAre("t"));
    EXPECT_THAT(store().betOptions()->bets, ElementsAre(FieldsAre(ElementsAre()), FieldsAre(ElementsAre(1, 256))));
    EXPECT_THAT(store().moneyChannels()->channels, ElementsAre(FieldsAre(1, 2)));
    EXPECT_EQ(store().iapPacks()->packs.size(), 6u) << "the market's packs are never replaced";
    // A file holds a two-byte length, a two-byte version and the body, without the type: 6 counts
    // the version 16 and the four bytes of the body.
    EXPECT_THAT(PathUtil::readData(ServerEntities::getFilePath(EntityType::Tips)),
                ElementsAre(0, 6, 0, 16, 1, 0, 1, 't'));

    // Removes the files along with what is held, so the built-in texts and tips return.
    store().reset();
    EXPECT_EQ(R::text(76), R::text(76, true));
    EXPECT_FALSE(PathUtil::existsFile(ServerEntities::getFilePath(EntityType::Tips)));
    EXPECT_EQ(store().tips()->texts.size(), 6u);
}

TEST(ServerEntitiesTest, EveryKindIsWrittenAsItWasReadAndSurvivesBeingCutAnywhere)
{
    const Bytes whole = pushOf(kEveryKind);
    ServerEntities pushed;
    // One object reads each prefix in turn, from nothing up to the whole push. The output must
    // equal the whole, so no cut read may leave something behind that blocks or alters a later
    // one.
    for (size_t length = 0; length <= whole.size(); ++length)
        pushed.read(make<BufferReader>(whole.data(), length, 0));
    BufferWriter out;
    pushed.write(&out);
    EXPECT_EQ(out.getPayload(), whole);
    // An object that reads directly does take the market packs, unlike the shared store.
    EXPECT_THAT(*pushed.iapPacks()->getById("p"), FieldsAre(1, 8, 200, 2.0, "p", "n"));
}

TEST(ServerEntitiesTest, DamagedFilesLoadAndTheNextPushMendsThem)
{
    // Dealt out by type modulo 5. Type 3 gets the 0xFF bytes, whose version reads as -1; type 4
    // gets version 1 from {0, 1}, although its length of 9 promises more than the file has.
    const Bytes damage[] = {{}, {0}, {0, 9, 0}, Bytes(100'000, 0xFF), {0, 9, 0, 1, 200, 0xFF}};
    for (const EntityType type : ServerEntities::getTypes())
        ASSERT_TRUE(PathUtil::write(ServerEntities::getFilePath(type), damage[static_cast<size_t>(type) % 5]));

    for (const EntityType type : ServerEntities::getTypes())
        EXPECT_NE(store().get(type), nullptr);
    EXPECT_THAT(store().getVersions(), ElementsAre(0, 0, 0, -1, 1, 0, 0, 0));
    push({kVipLevels});
    EXPECT_EQ(store().vipLevels()->levels.size(), 1u);
}

TEST(ServerEntitiesTest, OnlyAnotherVersionReplacesWhatIsHeld)
{
    EXPECT_EQ(store().get(EntityType::Messages), nullptr);
    EXPECT_EQ(store().chatPhrases()->texts.size(), 16u);
    store().iapPacks();
    EXPECT_THAT(store().getVersions(), ElementsAre(0, 0, 1, 0, 0, 0, 0, 0));

    // Both entries carry version 15, so the second is ignored even though its body differs.
    push({kPhrases, {4, 15, 1, 0, 1, 'x'}});
    EXPECT_THAT(store().chatPhrases()->texts, ElementsAre("a", "b"));
    // Version 3 is lower than 15 and still replaces it, because versions are compared for
    // difference, not order. What was read before the unknown type 9 is kept; the tips behind it
    // are not reached.
    push({{4, 3, 1, 0, 1, 'y'}, {9}, kTips});
    EXPECT_THAT(store().getVersions(), ElementsAre(0, 0, 1, 0, 3, 0, 0, 0)) << "an unknown type ends the push";
    EXPECT_THAT(store().chatPhrases()->texts, ElementsAre("y"));
}

TEST(ServerEntitiesTest, MarketPacksWithoutAProductOfTheirOwnAreDropped)
{
    const auto survivors = [](const std::vector<std::string>& products) {
        ShopIAPPacks shop;
        // The ids are the original positions, so the result tells which packs were kept; of two
        // with the same product the earlier one stays.
        for (const std::string& product : products)
            shop.packs.push_back({.id = static_cast<int8_t>(shop.packs.size()), .productId = product});
        shop.removeInvalid();
        std::vector<int> ids;
        std::ranges::transform(shop.packs, std::back_inserter(ids), &ShopIAPPack::id);
        return ids;
    };
    EXPECT_THAT(survivors({"a", "b", "a", ""}), ElementsAre(0, 1));
    EXPECT_THAT(survivors({"", "a"}), ElementsAre(0, 1));
}

TEST(ServerEntitiesTest, AGoldPackGrowsByTheVipBonus)
{
    auto* login = make<LoginData>();
    Wallet::signIn(login);
    // Level 1 adds 5% and level 12 adds 120%: 5,000,000 becomes 5,250,000 and 11,000,000. Level 99
    // gets no more than level 12.
    const std::pair<int8_t, int64_t> cases[] = {{0, 5'000'000}, {1, 5'250'000}, {12, 11'000'000}, {99, 11'000'000}};
    for (const auto& [level, gold] : cases) {
        // Changed after the sign-in, so the bonus must be worked out from the current level at
        // each call.
        login->vipLevel = level;
        EXPECT_EQ(store().goldPacks()->packs[0].calcGoldValueWithBonus(), gold);
    }
    // The bonus on the largest amount would overflow; the result must not wrap round to a negative
    // one.
    EXPECT_GT(ShopGoldPack{.gold = INT64_MAX}.calcGoldValueWithBonus(), 0);
}

} // namespace
} // namespace tolvy
