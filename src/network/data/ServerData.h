#pragma once

#include "network/data/Record.h"
#include "network/wire/BufferReader.h"

namespace tolvy {

/// A record that does not come into being from an empty payload.
class ServerData : public RecordBase {
public:
    /// Reads the fields; false when the reader has nothing left.
    virtual bool init(BufferReader* in);

    /// The reader that the record was made from, for as long as that lives.
    BufferReader* getBufferData() const { return bufferData_; }
    void setBufferData(BufferReader* in) { bufferData_ = in; }

private:
    Weak<BufferReader> bufferData_;
};

/// Gives a `ServerData` its `create`, `read` and `write`. What they make lives until the end of the frame.
template <class T>
class ServerRecord : public ServerData {
public:
    /// Null when the reader has nothing left.
    static T* create(BufferReader* in)
    {
        T* record = make<T>();
        return record->init(in) ? record : nullptr;
    }

    template <class... Args, class = decltype(T(std::declval<Args>()...))>
    static T* create(Args&&... args)
    {
        return make<T>(std::forward<Args>(args)...);
    }

    static T* read(BufferReader* in) { return create(in); }
    static void write(BufferWriter* out, const T* record, int8_t code = 0) { record->writeTo(out, code); }
};

} // namespace tolvy
