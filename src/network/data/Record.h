#pragma once

#include "platform/engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvy {

class BufferReader;
class BufferWriter;
class Fields;

template <class T>
using RecordList = std::vector<Retained<T>>;

/// A record that belongs to whoever holds the handle. Records start with such parts, so a part is never null.
template <class T, class... Args>
Retained<T> makePart(Args&&... args)
{
    return Retained<T>::adopt(new T(std::forward<Args>(args)...));
}

/// The first record of the list whose field has this value, or null.
template <class T, class Field, class Value>
T* findRecord(const RecordList<T>& records, Field T::*field, const Value& value)
{
    for (T* record : records) {
        if (record->*field == value)
            return record;
    }
    return nullptr;
}

/// The typed view of one payload. Reading never fails: what the payload lacks reads as zero or empty.
class RecordBase : public Ref {
public:
    /// Names the fields in wire order. The one list serves both reading and writing.
    virtual void describe(Fields& wire) = 0;

    void readFrom(BufferReader* in);
    /// `code` is the event code that the payload will travel under; a few layouts depend on it.
    void writeTo(BufferWriter* out, int8_t code = 0) const;
};

/// Hands a new record to `ref::autorelease`.
void autoreleaseRecord(Ref* record);

/// Gives `T` a `create` for each of its constructors. Whoever keeps the result holds it in a `Retained`.
template <class T, class Base = Ref>
class Creatable : public Base {
public:
    using Base::Base;

    template <class... Args>
    static T* create(Args&&... args)
    {
        T* record = new T(std::forward<Args>(args)...);
        autoreleaseRecord(record);
        return record;
    }
};

/// Gives a record its `create`, `read` and `write`.
template <class T, class Base = RecordBase>
class Record : public Creatable<T, Base> {
public:
    using Creatable<T, Base>::Creatable;

    static T* read(BufferReader* in)
    {
        T* record = Creatable<T, Base>::create();
        record->readFrom(in);
        return record;
    }

    static void write(BufferWriter* out, const T* record, int8_t code = 0) { record->writeTo(out, code); }
};

} // namespace tolvy
