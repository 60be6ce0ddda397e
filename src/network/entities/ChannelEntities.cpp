/*
 * Reads and writes the bets and gold ranges of the money channels, and supplies default values for
 * both. The entities hand their lists to shared helpers, passing a function that handles one
 * element. For bets this nests: each element of the outer list is itself a list of 64-bit amounts.
 */
#include "network/entities/ChannelEntities.h"

#include "network/entities/EntityLists.h"

namespace tolvy {

TableBetMoney TableBetMoney::read(BufferReader* in)
{
    TableBetMoney bets;
    entityList::read(in, bets.amounts, [](BufferReader* list) { return list->readLong(); });
    return bets;
}

void TableBetMoney::write(BufferWriter* out, const TableBetMoney& bets)
{
    entityList::write(out, bets.amounts, [](BufferWriter* list, int64_t amount) { list->writeLong(amount); });
}

TableBetOptions* TableBetOptions::createDefault()
{
    TableBetOptions* options = create();
    // The outer braces hold one list for each channel, in the same order as the four default
    // ranges of `RequireMoneyChannels`.
    options->bets = {
        {{2'000, 5'000, 10'000, 20'000}},
        {{60'000, 100'000, 200'000, 500'000}},
        {{1'000'000, 2'000'000, 5'000'000, 10'000'000}},
        {{20'000'000, 50'000'000, 100'000'000, 200'000'000}},
    };
    return options;
}

void TableBetOptions::readBody(BufferReader* in)
{
    entityList::read(in, bets, TableBetMoney::read);
}

void TableBetOptions::writeBody(BufferWriter* out) const
{
    entityList::write(out, bets, TableBetMoney::write);
}

RequireMoneyChannel RequireMoneyChannel::read(BufferReader* in)
{
    // Initializers within braces run from left to right, so the minimum is read first, matching
    // the order in `write`.
    return {.minGold = in->readLong(), .maxGold = in->readLong()};
}

void RequireMoneyChannel::write(BufferWriter* out, const RequireMoneyChannel& channel)
{
    out->writeLong(channel.minGold);
    out->writeLong(channel.maxGold);
}

RequireMoneyChannels* RequireMoneyChannels::createDefault()
{
    RequireMoneyChannels* ranges = create();
    // Each maximum is the next minimum, and since the maximum is exclusive, 500,000 gold belongs
    // to the second channel alone.
    ranges->channels = {{0, 500'000}, {500'000, 10'000'000}, {10'000'000, 100'000'000}, {100'000'000, INT64_MAX}};
    return ranges;
}

void RequireMoneyChannels::readBody(BufferReader* in)
{
    entityList::read(in, channels, RequireMoneyChannel::read);
}

void RequireMoneyChannels::writeBody(BufferWriter* out) const
{
    entityList::write(out, channels, RequireMoneyChannel::write);
}

} // namespace tolvy
