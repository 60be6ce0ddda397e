/*
 * Drives the login, wallet, feature and invitation code through its singletons and checks what
 * listeners hear and what the session answers. The fixture signs a new LoginData in through
 * Wallet, and tests then write straight into that record, which is the one the session goes on
 * reading. Events reach a Listener through GlobalEvents::findOnScreen, so a test has to set that
 * function before the first change it wants to hear. The invitation tests leave the fixture aside
 * and go through the cache's file, reading it with a second cache object as a restarted program
 * would.
 */
#include "core/cache/FacebookCache.h"
#include "core/session/Features.h"
#include "core/session/Global.h"
#include "core/session/GlobalEvents.h"
#include "core/session/SessionData.h"
#include "core/settings/AppSettings.h"
#include "core/storage/PathUtil.h"
#include "core/util/References.h"
#include "ids/FileName.h"
#include "network/connection/Wallet.h"
#include "network/data/account/LoginData.h"
#include "network/entities/ServerEntities.h"
#include "platform/engine/base/Clock.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using testing::ElementsAre;

// Turns each event into one line of kind and value, so that a single list shows order, values and
// silence at once. It is a Ref because findOnScreen hands out Ref pointers.
struct Listener : Ref, GlobalEvents {
    explicit Listener(std::function<void(const std::string&)> hear) : hear(std::move(hear)) {}

    void onGoldChanged(int64_t gold) override { hear("gold " + std::to_string(gold)); }
    void onCoinChanged(int coin) override { hear("coin " + std::to_string(coin)); }
    void onChargedCoinChanged(int coin) override { hear("charged " + std::to_string(coin)); }
    void onVipLevelChanged(int level) override { hear("vip " + std::to_string(level)); }
    void onNameChanged(const std::string& name) override { hear("name " + name); }
    void onAvatarChanged(AvatarData* avatar) override { hear("avatar " + std::to_string(avatar->index)); }

    std::function<void(const std::string&)> hear;
};

class Session : public testing::Test {
protected:
    LoginData* logIn()
    {
        LoginData* data = LoginData::create();
        Wallet::signIn(data);
        return data;
    }

    Global* global = Global::getInstance();
    PlayerInfo* player = global->getPlayerInfo();
    std::vector<std::string> heard;
    // Declared after heard, which its callback fills, so it is destroyed first. The fixture owns
    // it by value, so no test may release it.
    Listener scene{[this](const std::string& what) { heard.push_back(what); }};
};

TEST_F(Session, AnnouncesRealChangesWithTheNewValue)
{
    GlobalEvents::findOnScreen = [&] { return std::vector<Ref*>{&scene}; };
    // There is no login yet, so this changes nothing and the expected list starts with the later
    // "gold 100".
    Wallet::add(5);
    logIn()->playerId = 9;
    Wallet::setGold(100);
    // Setting the same amount again is silent, and so is adding 0. The next line heard is 100 - 30
    // = 70.
    Wallet::setGold(100);
    Wallet::add(0);
    Wallet::add(-30);
    Wallet::add(0, 2);
    // The coins stand at 2 here, and the sum stops at INT32_MAX instead of wrapping to a negative
    // number.
    Wallet::add(0, INT32_MAX);
    Wallet::addBought(3);
    Wallet::setVipLevel(300);
    // Silent, because 300 - 256 = 44: the comparison sees only the low eight bits of the level,
    // while the event before carried the full 300.
    Wallet::setVipLevel(44);
    player->changeName("", true);
    player->changeName("Lan", true);
    player->changeAvatar(AvatarData::create(int8_t{4}), true);
    EXPECT_THAT(heard, ElementsAre("gold 100", "gold 70", "coin 2", "coin 2147483647", "charged 3", "vip 300",
                                   "name Lan", "avatar 4"));
    EXPECT_TRUE(global->isMe("Lan"));
}

TEST_F(Session, AChangeSkipsADialogThatAnEarlierListenerDestroys)
{
    // A Ref that is no GlobalEvents has to be passed over without ending the round.
    Ref deaf;
    auto* doomed = new Listener([this](const std::string&) { heard.emplace_back("doomed"); });
    // Drops the only reference to doomed while the event is still going round. Its pointer is
    // already in the list, so the round must notice that the object is gone before calling it.
    Listener closer([&](const std::string&) { doomed->release(); });
    GlobalEvents::findOnScreen = [&] { return std::vector<Ref*>{&deaf, &closer, doomed, &scene}; };
    GlobalEvents::raiseCoinChanged(1);
    EXPECT_THAT(heard, ElementsAre("coin 1"));
}

TEST_F(Session, KeepsItsRecordWhenReferenceCountingIsSwitchedInMidRun)
{
    for (const bool counting : {true, false, true}) {
        AppSettings::getInstance()->set(Setting::RefCounting, counting);
        logIn()->playerId = 7;
        // The record was stored under one mode and now meets the clean-up under the other. Neither
        // the drained pool nor the cleared refpool may take it, and signOut must cope with the
        // changed mode too.
        AppSettings::getInstance()->set(Setting::RefCounting, !counting);
        AutoreleasePool::drain();
        refpool::getInstance()->clear();
        EXPECT_TRUE(global->isMe(7));
        Wallet::signOut();
    }
    EXPECT_FALSE(global->isMe(0));
}

TEST_F(Session, TellsAccountsApartAndFindsTheVipLevel)
{
    LoginData* data = logIn();
    // The digits are the Facebook, device and normal answers in that order. The '#' belongs to the
    // prefix: "fb1" without it is a normal account.
    for (const auto& [name, kinds] : {std::pair{"fb#1", "100"}, {"dev#1", "010"}, {"fb1", "001"}}) {
        data->loginName = name;
        EXPECT_EQ(fmt::format("{:d}{:d}{:d}", player->isFacebookAccount(), player->isDeviceAccount(),
                              player->isNormalAccount()),
                  kinds);
    }
    data->vipLevel = 2;
    // Levels count from one and the list from zero, so level 2 is entry 1.
    EXPECT_EQ(global->getVipInfo(), &ServerEntities::getInstance()->vipLevels()->levels.at(1));
}

TEST_F(Session, FeaturesFollowTheLoginsFlags)
{
    // Without a login there is no record to hold the flag, so the call has no effect, while vip
    // answers true by default.
    Features::setSimpleThemeOn();
    EXPECT_FALSE(Features::isSimpleTheme());
    EXPECT_TRUE(Features::vip());

    logIn()->features->bytes = {int8_t(0x80), int8_t(0x83), 0x04};
    EXPECT_FALSE(Features::vip());
    EXPECT_FALSE(Features::customFacebookAvatar());
    EXPECT_TRUE(Features::iap());
    EXPECT_TRUE(Features::isRegister());
    Features::setRegisterOff();
    Features::setSimpleThemeOn();
    EXPECT_FALSE(Features::isRegister());
    EXPECT_TRUE(Features::isSimpleTheme());
}

TEST_F(Session, ARefusalMutesInvitationsForHalfAnHourOrUntilTheNextLogin)
{
    Clock::takeOver();
    SessionData* session = SessionData::getInstance();
    session->rejectInvitation();
    // Half an hour is 1800 seconds: 1799 is still inside, and the two seconds added next reach
    // 1801.
    Clock::advance(1799);
    EXPECT_TRUE(session->shouldRejectInvitation());
    Clock::advance(2);
    EXPECT_FALSE(session->shouldRejectInvitation());

    session->rejectInvitation();
    logIn();
    EXPECT_FALSE(session->shouldRejectInvitation());
    // The login has just cleared the refusal, so only the setting can cause the answer below.
    AppSettings::getInstance()->set(Setting::RejectInvitations, true);
    EXPECT_TRUE(session->shouldRejectInvitation());
}

bool isInvitedAfterRestart(const std::string& friendId)
{
    // A new object knows only what load reads from the file, not what the singleton holds in
    // memory.
    FacebookCache cache;
    cache.load();
    return cache.isInvited(friendId);
}

TEST(InvitedFriends, AreRememberedUntilTheyExpire)
{
    Clock::takeOver();
    AppSettings::getInstance()->set(Setting::InviteExpiryDays, 7);
    FacebookCache::getInstance()->addInvited("a");
    ASSERT_TRUE(FacebookCache::getInstance()->save());
    // The last second of the seventh day still counts, and one second more ends it.
    Clock::advance(7 * 86'400);
    EXPECT_TRUE(isInvitedAfterRestart("a"));
    Clock::advance(1);
    EXPECT_FALSE(isInvitedAfterRestart("a"));
}

TEST(InvitedFriends, SurviveADamagedFile)
{
    AppSettings::getInstance()->set(Setting::InviteExpiryDays, 7);
    const std::vector<uint8_t> bytes{0,    0,    0,    0,    1,    'a',  0x7F, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'b'};
    PathUtil::write(PathUtil::getDataFile(R::text(FileName::InvitedFriends)), bytes);
    // What was read before the damage is kept, and the entry that can't be read is left out.
    EXPECT_TRUE(isInvitedAfterRestart("a"));
    EXPECT_FALSE(isInvitedAfterRestart("b"));

    // Has to reach the file as well as the memory, since the check reads from disk.
    FacebookCache::getInstance()->clear();
    EXPECT_FALSE(isInvitedAfterRestart("a"));
}

} // namespace
} // namespace tolvy
