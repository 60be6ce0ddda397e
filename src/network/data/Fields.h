#pragma once

#include "ids/Event.h"
#include "network/data/Record.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"

#include <algorithm>
#include <limits>

namespace tolvy {

class RetainedCards;

/// What becomes of the entries that a list's count promises when the payload ends before them.
enum class MissingEntries { Dropped, Blank };

/// Carries fields from a payload or into one, so that a layout is written down once for both directions. A field's
/// type is its wire form: an integer or an enum is as wide as it is declared.
class Fields {
public:
    explicit Fields(BufferReader& in) : in_(&in), code_(in.getEventType()) {}
    explicit Fields(BufferWriter& out, int8_t code = 0) : out_(&out), code_(code) {}

    bool isReading() const { return in_ != nullptr; }
    /// Whether the payload travels under this event's code.
    bool isIn(Event event) const;
    /// For a record that belongs to one event only, and whose entries have a form for that event.
    void assume(Event event);

    /// Whether an optional tail is on the wire: it is read while bytes remain, and written when `worthWriting`.
    bool hasTail(bool worthWriting = true) const { return in_ ? in_->isReadable() : worthWriting; }

    template <class... Values>
    void operator()(Values&... values)
    {
        (field(values), ...);
    }

    /// A field that is held in another width than it has on the wire.
    template <class Wire, class Value>
    void as(Value& value)
    {
        if (in_)
            value = static_cast<Value>(in_->readNumber<Wire>());
        else
            out_->writeNumber(static_cast<Wire>(value));
    }

    /// A count of type `Count`, then `describeEntry` for each entry. A negative count reads as no entries, and no more
    /// entries are written than a `Count` can announce.
    template <class Count = int8_t, class Entry, class Describe>
    void listOf(std::vector<Entry>& entries, Describe describeEntry, MissingEntries missing = MissingEntries::Dropped)
    {
        auto count = static_cast<Count>(std::min<size_t>(entries.size(), std::numeric_limits<Count>::max()));
        field(count);
        if (in_)
            entries.clear();
        for (int64_t index = 0; index < count && (missing == MissingEntries::Blank || hasTail()); ++index)
            describeEntry(contentOf(in_ ? entries.emplace_back() : entries[index]));
    }

    /// A list whose entries have a wire form of their own.
    template <class Count = int8_t, class Entry>
    void list(std::vector<Entry>& entries, MissingEntries missing = MissingEntries::Dropped)
    {
        const auto describeEntry = [this](auto& entry) { this->field(entry); };
        listOf<Count>(entries, describeEntry, missing);
    }

private:
    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number>
    void field(Number& value) { as<Number>(value); }

    void field(bool& value);
    void field(std::string& text);
    void field(RetainedCards& cards);
    void field(RecordBase& record) { record.describe(*this); }

    template <class T>
    void field(Retained<T>& record)
    {
        field(contentOf(record));
    }

    template <class T>
    static T& contentOf(T& value)
    {
        return value;
    }

    template <class T>
    static T& contentOf(Retained<T>& record)
    {
        if (!record)
            record = makePart<T>();
        return *record;
    }

    BufferReader* in_ = nullptr;
    BufferWriter* out_ = nullptr;
    int8_t code_;
};

} // namespace tolvy
