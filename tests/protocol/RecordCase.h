#pragma once

#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"
#include "protocol/WireText.h"

#include <functional>

namespace tolvy {

/// A payload and what its record holds after reading it.
struct RecordCase {
    /// Reads the record, writes it back, and shows its fields.
    using Run = std::function<std::string(BufferReader* in, BufferWriter* out)>;

    std::string name;
    uint8_t code;
    std::string payload;
    std::string fields;
    Run run;
};

template <class T>
RecordCase::Run readAndWriteBack(std::string (*showFields)(const T*))
{
    return [showFields](BufferReader* in, BufferWriter* out) -> std::string {
        const T* record = T::read(in);
        if (!record)
            return "null";
        T::write(out, record, in->getEventType());
        return showFields(record);
    };
}

/// A row of the tables; the last arguments are the fields of the record `r` that `fields` states.
#define RECORD(T, code, payload, fields, ...)                                                                          \
    RecordCase                                                                                                         \
    {                                                                                                                  \
#T, code, payload, fields, readAndWriteBack < T>([](const T* r) { return show(__VA_ARGS__); })                 \
    }

/// The given fields of each entry `e` of a list.
#define EACH(list, ...) showEach(list, [](const auto& e) { return show(__VA_ARGS__); })

/// Whole payloads, which are also what the record writes. Together they cover every record.
std::vector<RecordCase> wellFormedRecords();

} // namespace tolvy
