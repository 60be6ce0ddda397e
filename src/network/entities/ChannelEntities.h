#pragma once

#include "network/entities/ServerEntity.h"

#include <vector>

namespace tolvy {

/// The bets that a table in one money channel can have.
struct TableBetMoney {
    std::vector<int64_t> amounts;

    static TableBetMoney read(BufferReader* in);
    static void write(BufferWriter* out, const TableBetMoney& bets);
};

/// One list of bets for each money channel. The server may send fewer lists than there are channels, or none.
class TableBetOptions : public ServerEntity {
public:
    TableBetOptions() : ServerEntity(EntityType::BetOptions) {}
    static TableBetOptions* create() { return make<TableBetOptions>(); }
    static TableBetOptions* createDefault();

    std::vector<TableBetMoney> bets;

private:
    void readBody(BufferReader* in) override;
    void writeBody(BufferWriter* out) const override;
};

/// The gold that a player needs for a money channel: at least the minimum, and less than the maximum.
struct RequireMoneyChannel {
    int64_t minGold = 0;
    int64_t maxGold = 0;

    static RequireMoneyChannel read(BufferReader* in);
    static void write(BufferWriter* out, const RequireMoneyChannel& channel);
};

/// The money channels, by room number.
class RequireMoneyChannels : public ServerEntity {
public:
    RequireMoneyChannels() : ServerEntity(EntityType::Channels) {}
    static RequireMoneyChannels* create() { return make<RequireMoneyChannels>(); }
    static RequireMoneyChannels* createDefault();

    std::vector<RequireMoneyChannel> channels;

private:
    void readBody(BufferReader* in) override;
    void writeBody(BufferWriter* out) const override;
};

} // namespace tolvy
