/*
 * Builds the sample records for the player's account, friends, chat, gift codes, shop and VIP
 * mail. Each method makes a new record, fills in the fields that the sample needs and returns it,
 * so no state is kept between calls. Lists come from listOf, which numbers its entries from 0, and
 * the entries derive their ids, names and amounts from that number.
 */
#include "devtools/stub/StubData.h"

#include "devtools/stub/Samples.h"

namespace tolvy {
namespace {

using namespace samples;

// The id in getLogin and getPlayerProfile, and that of the first entry in getVipRankingData, so
// the signed-in player is found in the ranking.
constexpr int32_t kOwnId = 10;
constexpr const char* kStatusLine = "Vui là chính, thắng là mười";

} // namespace

LoginData* StubData::getLogin()
{
    auto* login = make<LoginData>();
    login->playerId = kOwnId;
    login->playerName = name(0);
    login->golds = 1'000'000'000;
    login->coins = 7'300'000;
    login->avatar = avatar(7);
    login->vipLevel = 3;
    login->loginName = "minhanh";
    login->loginPassword = "373737";
    return login;
}

PlayerProfileData* StubData::getPlayerProfile()
{
    auto* profile = make<PlayerProfileData>();
    profile->playerId = kOwnId;
    profile->playerName = name(0);
    profile->avatar = avatar(7);
    profile->vipLevel = 2;
    profile->golds = 37'000;
    profile->coins = 7'300;
    profile->firstCount = 37;
    profile->secondCount = 73;
    profile->caption = kStatusLine;
    return profile;
}

ProfileData* StubData::getProfile()
{
    auto* profile = make<ProfileData>();
    profile->playerName = name(0);
    profile->golds = 7'300'730;
    profile->coins = 3'707;
    profile->avatar = avatar(19);
    profile->firstCount = 12;
    profile->secondCount = 1'003;
    return profile;
}

// The argument is ignored: the rank is 2 with or without the limit to friends.
RankingData* StubData::getRanking(bool)
{
    auto* ranking = make<RankingData>();
    ranking->myRank = 2;
    return ranking;
}

FriendListData* StubData::getFriends()
{
    auto* list = make<FriendListData>();
    list->friends = listOf(5, [](int index) {
        // One distance for each of the five entries; if the count passed to listOf grows, this
        // array must grow with it.
        constexpr int32_t kDistances[] = {1, 2, 3, 4, 10'000};
        return make<FriendData>(index + 1, name(index + 1), true, avatar(index), 37'000, 1, kStatusLine,
                                kDistances[index], 0);
    });
    return list;
}

EnterFriendsChatData* StubData::getChatContacts()
{
    auto* list = make<EnterFriendsChatData>();
    list->caption = kStatusLine;
    list->contacts = {make<FriendData>(1, name(1), true, avatar(5), 370'000, 1, "Tối nay làm vài ván nhé", 0, 1)};
    return list;
}

ChatHistoryData* StubData::getChatHistory()
{
    auto* history = make<ChatHistoryData>();
    history->messages = listOf(4, [](int index) {
        constexpr const char* kLines[] = {"Chào bạn", "Chào, lâu quá không gặp", "Vào bàn 37 nhé", "Mình vào ngay"};
        return make<ChatData>(kLines[index], index % 2 == 1, -1, "", ChatType::Private);
    });
    return history;
}

RecordList<MaNhanQuaData> StubData::getMaNhanQuaList()
{
    return listOf(10, [](int index) {
        constexpr const char* kCodes[] = {kGiftCode,   "123456789",  "246813579",
                                          "987654321", "1357924680", "7A#3K-9Z@2Q5"};
        // Entries 0 to 4 have codes of their own, and 5 to 9 share the last one, as min(7, 5) is
        // 5. Only the first, kGiftCode, gets a success message from the scenarios.
        return make<MaNhanQuaData>("Quà tặng số " + std::to_string(index + 1), kCodes[std::min(index, 5)]);
    });
}

ContentProviderData* StubData::getContentProviderData()
{
    auto* provider = make<ContentProviderData>();
    provider->smsPacks->packs = {make<GuiTinPackData>(3, 2, 1'000'000, 10'000, "0000", "TOLVY NAP10"),
                                 make<GuiTinPackData>(7, 4, 3'000'000, 15'000, "0000", "TOLVY NAP15")};
    // A flag set never grows, so it starts with the two bytes that the flags need.
    provider->warningFlags->bytes = {INT8_MIN, 0};
    provider->warningFlags->setOn(1, 0);
    provider->warningFlags->setOn(1, 1);
    return provider;
}

VipInboxData* StubData::getVipInboxData()
{
    return make<VipInboxData>(listOf(7, [](int index) {
        auto* mail = make<VipMailData>();
        mail->mailId = index + 1;
        mail->sender = "Ban quản trị";
        mail->title = "Hỗ trợ tài khoản, thư số " + std::to_string(index + 1);
        mail->time = kTime;
        // Only the first mail, with id 1, is unread.
        mail->isRead = index > 0;
        return mail;
    }));
}

VipMemberListData* StubData::getVipRankingData()
{
    return make<VipMemberListData>(1, listOf(12, [](int index) {
                                       // The amount falls from 120'000'000 to 10'000'000, and the
                                       // level drops by one after every four entries: entry 5 gets
                                       // 70'000'000 and level 2.
                                       return make<VipMemberData>(kOwnId + index, name(index), avatar(index % 10),
                                                                  (12 - index) * 10'000'000, 3 - index / 4);
                                   }));
}

VipMailContentData* StubData::getMailContentData(int32_t mailId)
{
    auto* content = make<VipMailContentData>();
    content->items = listOf(7, [](int index) {
        return make<VipMailItemData>(index % 2,
                                     index % 2 ? "Cảm ơn, tôi cần hỏi thêm" : "Chúng tôi giúp gì được cho bạn?", kTime);
    });
    // Mails 1, 2 and 3 give -1, 0 and 1, and any other id gives 2, so all four ratings occur among
    // the seven mails of getVipInboxData.
    content->rating = static_cast<int8_t>(mailId >= 1 && mailId <= 3 ? mailId - 2 : 2);
    return content;
}

} // namespace tolvy
