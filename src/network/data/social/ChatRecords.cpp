/*
 * Moves chat messages in one of two layouts, chosen by the event being handled, and fills in on
 * reading what the layout leaves out.
 */
#include "network/data/social/ChatRecords.h"

#include "core/session/Global.h"
#include "network/data/Fields.h"

namespace tolvy {

ChatData::ChatData(std::string text, bool mine, int32_t senderId, std::string senderName, ChatType type, int32_t extra)
    : type(type), senderId(senderId), senderName(std::move(senderName)), text(std::move(text)), mine(mine), extra(extra)
{}

void ChatData::describe(Fields& wire)
{
    if (wire.isIn(Event::GetChatHistory)) {
        wire(mine, text);
        if (wire.isReading())
            type = ChatType::Private;
        return;
    }
    wire(text, senderId, senderName, type);
    if (type == ChatType::WithExtra && wire.hasTail())
        wire(extra);
    // Must follow the fields above, because ownership is worked out from `senderId`.
    if (wire.isReading())
        mine = Global::getInstance()->isMe(senderId);
}

void ChatHistoryData::describe(Fields& wire)
{
    // Has to precede the list: each message checks the event to pick its short layout.
    wire.assume(Event::GetChatHistory);
    wire.list<uint8_t>(messages);
}

} // namespace tolvy
