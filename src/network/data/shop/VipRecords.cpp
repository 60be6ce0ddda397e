/*
 * Describes the VIP records field by field in wire order, one routine serving both reading and
 * writing, so moving an argument changes the format in both directions.
 */
#include "network/data/shop/VipRecords.h"

#include "core/text/R.h"
#include "ids/Text.h"
#include "network/data/Fields.h"

namespace tolvy {

void VipMailData::describe(Fields& wire)
{
    wire(mailId, sender, title, time, isRead);
}

void VipInboxData::describe(Fields& wire)
{
    wire.list(mails);
}

void VipMailItemData::describe(Fields& wire)
{
    wire(fromPlayer, text, time);
}

void VipMailContentData::describe(Fields& wire)
{
    wire.list(items);
    // The rating comes last because it may be absent: the default of -1 makes the condition false,
    // while a rating of 0 makes it true.
    if (wire.hasTail(rating >= 0))
        wire(rating);
}

VipMemberData::VipMemberData(int32_t playerId, std::string playerName, AvatarData* avatar, int64_t golds,
                             int8_t vipLevel)
    : playerId(playerId), playerName(std::move(playerName)), avatar(avatar), golds(golds), vipLevel(vipLevel)
{}

void VipMemberData::describe(Fields& wire)
{
    wire(playerId, playerName, avatar, golds, vipLevel);
}

void VipMemberListData::describe(Fields& wire)
{
    wire(myRank);
    wire.list(members);
}

void SentVipMailResultData::describe(Fields& wire)
{
    wire(status);
    // Reading needs the status first, since the text is chosen from it: 1 gives `MailSent`, any
    // other value `MailNotSent`.
    if (wire.isReading())
        message = R::text(status == kSent ? Text::MailSent : Text::MailNotSent);
    else if (!message.empty())
        wire(message);
}

void SpecialDealData::describe(Fields& wire)
{
    wire(price, golds);
}

void VipLevelData::describe(Fields& wire)
{
    wire(level, firstValue, secondValue, thirdValue, specialDeal);
}

} // namespace tolvy
