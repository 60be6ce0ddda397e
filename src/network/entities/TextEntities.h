#pragma once

#include "network/entities/ServerEntity.h"

#include <map>
#include <vector>

namespace tolvy {

/// The texts that the server puts in place of shipped ones, by the text's id in decimal.
class Messages : public ServerEntity {
public:
    Messages() : ServerEntity(EntityType::Messages) {}
    static Messages* create() { return make<Messages>(); }

    std::map<std::string, std::string> texts;

private:
    void readBody(BufferReader* in) override;
    void writeBody(BufferWriter* out) const override;
};

/// The ready-made phrases of the table's chat, or the table's tips.
class ChatMessages : public ServerEntity {
public:
    using ServerEntity::ServerEntity;
    static ChatMessages* create(EntityType type = EntityType::ChatPhrases) { return make<ChatMessages>(type); }
    static ChatMessages* createDefault(EntityType type);

    std::vector<std::string> texts;

private:
    void readBody(BufferReader* in) override;
    void writeBody(BufferWriter* out) const override;
};

} // namespace tolvy
