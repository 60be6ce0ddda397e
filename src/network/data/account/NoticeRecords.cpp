/*
 * Lays out notification counters, a banner text and a web dialog, each as a flat run of fields.
 */
#include "network/data/account/NoticeRecords.h"

#include "network/data/Fields.h"

namespace tolvy {

void NotificationData::describe(Fields& wire)
{
    // Map keys are const, so reading needs this copy. Received values merge into `counters`: a
    // repeated key keeps its last value.
    std::vector<std::pair<int8_t, int64_t>> pairs(counters.begin(), counters.end());
    wire.listOf(pairs, [&](auto& pair) { wire(pair.first, pair.second); });
    if (wire.isReading()) {
        for (const auto& [key, value] : pairs)
            counters[key] = value;
    }
}

void InformPlayerData::describe(Fields& wire)
{
    wire(text);
}

void DialogWebviewData::describe(Fields& wire)
{
    wire(title, url);
}

} // namespace tolvy
