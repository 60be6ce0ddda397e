#pragma once

#include "network/data/ServerData.h"

namespace tolvy {

/// Who a chat message is for. `World` and `Lobby` both show in the lobby.
enum class ChatType : int8_t { World = 0, Lobby = 1, Table = 2, Private = 3, WithExtra = 4 };

/// One chat message. In a history it carries only `mine` and `text`.
struct ChatData : ServerRecord<ChatData> {
    ChatData() = default;
    ChatData(std::string text, bool mine, int32_t senderId, std::string senderName, ChatType type, int32_t extra = -1);

    void describe(Fields& wire) override;

    ChatType type = ChatType::World;
    int32_t senderId = -1;
    std::string senderName;
    std::string text;
    bool mine = false;
    int32_t extra = -1; ///< Only in a message of the type `WithExtra`.
};

/// The conversation with one contact, oldest first.
struct ChatHistoryData : ServerRecord<ChatHistoryData> {
    void describe(Fields& wire) override;

    RecordList<ChatData> messages;
};

} // namespace tolvy
