#include "network/data/Record.h"

#include "core/util/References.h"
#include "network/data/Fields.h"

namespace tolvy {

void RecordBase::readFrom(BufferReader* in)
{
    Fields wire(*in);
    describe(wire);
}

void RecordBase::writeTo(BufferWriter* out, int8_t code) const
{
    Fields wire(*out, code);
    // A description changes its record only while reading.
    const_cast<RecordBase*>(this)->describe(wire);
}

void autoreleaseRecord(Ref* record)
{
    ref::autorelease(record);
}

} // namespace tolvy
