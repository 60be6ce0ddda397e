#pragma once

#include "network/commands/Reply.h"
#include "network/data/shop/VipRecords.h"

namespace tolvy {

/// Asks for the inbox.
struct GetVipInboxCommand {
    static void send(Reply<VipInboxData> received);
};

/// Asks for the VIP ranking.
struct GetVipRankingCommand {
    static void send(Reply<VipMemberListData> received);
};

/// Starts a conversation with the administrators. A frame carries no request id, so the server could not tell a copy
/// sent again from a second mail: it goes once, and `lost` is called when the link drops before the answer.
struct SentMailCommand {
    static void send(const std::string& title, const std::string& content, Reply<> sent, Reply<> refused,
                     Reply<> lost = {});
};

/// Asks for one conversation.
struct GetMailContentCommand {
    static void send(int32_t mailId, Reply<VipMailContentData> received);
};

/// Adds to a conversation; the reply is the message to append to it. It goes once, as a mail does.
struct ReplyMailCommand {
    static void send(int32_t mailId, const std::string& text, Reply<VipMailItemData> added, Reply<> lost = {});
};

/// Rates the administrator's answer. An answer is rated once, so a copy sent again changes nothing.
struct RateAdminCommand {
    static void send(int32_t mailId, int8_t rating, Reply<> rated);
};

/// Deletes conversations, the first 255 of them.
struct DeleteMailCommand {
    static void send(const std::vector<int32_t>& mailIds, Reply<> deleted);
};

} // namespace tolvy
