#pragma once

#include "network/data/AvatarData.h"

namespace tolvy {

/// One conversation in the VIP inbox.
struct VipMailData : Record<VipMailData> {
    void describe(Fields& wire) override;

    int32_t mailId = 0;
    std::string sender;
    std::string title;
    int64_t time = 0; ///< Milliseconds since 1970.
    bool isRead = false;
};

/// The VIP inbox.
struct VipInboxData : Record<VipInboxData> {
    VipInboxData() = default;
    explicit VipInboxData(RecordList<VipMailData> mails) : mails(std::move(mails)) {}

    void describe(Fields& wire) override;

    RecordList<VipMailData> mails;
};

/// One message of a conversation with the administrators.
struct VipMailItemData : Record<VipMailItemData> {
    VipMailItemData() = default;
    VipMailItemData(int8_t fromPlayer, std::string text, int64_t time)
        : fromPlayer(fromPlayer), text(std::move(text)), time(time)
    {}

    void describe(Fields& wire) override;

    int8_t fromPlayer = 0; ///< 0 when an administrator wrote it.
    std::string text;
    int64_t time = 0; ///< Milliseconds since 1970.
};

/// A conversation with the administrators.
struct VipMailContentData : Record<VipMailContentData> {
    void describe(Fields& wire) override;

    RecordList<VipMailItemData> items;
    int8_t rating = -1; ///< 0 to 2; negative until the player has rated the answer.
};

/// One player in the VIP ranking.
struct VipMemberData : Record<VipMemberData> {
    VipMemberData() = default;
    VipMemberData(int32_t playerId, std::string playerName, AvatarData* avatar, int64_t golds, int8_t vipLevel);

    void describe(Fields& wire) override;

    int32_t playerId = 0;
    std::string playerName;
    Retained<AvatarData> avatar = makePart<AvatarData>();
    int64_t golds = 0;
    int8_t vipLevel = 0;
};

/// The VIP ranking.
struct VipMemberListData : Record<VipMemberListData> {
    VipMemberListData() = default;
    VipMemberListData(int32_t myRank, RecordList<VipMemberData> members) : myRank(myRank), members(std::move(members))
    {}

    void describe(Fields& wire) override;

    int32_t myRank = 0;
    RecordList<VipMemberData> members;
};

/// Whether a mail went out. Reading words the message from the status.
struct SentVipMailResultData : Record<SentVipMailResultData> {
    static constexpr int8_t kSent = 1;

    void describe(Fields& wire) override;

    int8_t status = 0;
    std::string message;
};

/// The gold pack reserved for a VIP level.
struct SpecialDealData : Record<SpecialDealData> {
    void describe(Fields& wire) override;

    int32_t price = 0;
    int64_t golds = 0;
};

/// The terms of one VIP level.
struct VipLevelData : Record<VipLevelData> {
    void describe(Fields& wire) override;

    int8_t level = 0;
    int32_t firstValue = 0;
    int32_t secondValue = 0;
    int32_t thirdValue = 0;
    Retained<SpecialDealData> specialDeal = makePart<SpecialDealData>();
};

} // namespace tolvy
