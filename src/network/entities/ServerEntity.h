#pragma once

#include "platform/engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace tolvy {

class BufferReader;
class BufferWriter;

/// The kinds of data that the server configures, by their number on the wire.
enum class EntityType : int8_t { Messages, GoldPacks, IAPPacks, VipLevels, ChatPhrases, Tips, BetOptions, Channels };

/// One kind of data that the server configures. It travels and is stored as a version byte followed by its body.
class ServerEntity : public Ref {
public:
    explicit ServerEntity(EntityType type) : type(type) {}

    void read(BufferReader* in);
    void write(BufferWriter* out) const;
    /// Does nothing when there is no such file.
    void read(const std::string& path);
    bool write(const std::string& path) const;

    const EntityType type;
    int8_t version = 0;

private:
    virtual void readBody(BufferReader* in) = 0;
    virtual void writeBody(BufferWriter* out) const = 0;
};

} // namespace tolvy
