#pragma once

#include "network/data/Record.h"

namespace tolvy {

/// A set of switches, seven to a byte; the top bit of a byte says that another follows. The set never grows: a flag
/// whose byte is absent is off and stays off.
struct FlagData : Record<FlagData> {
    static constexpr int kFlagsPerByte = 7;

    FlagData() = default;
    explicit FlagData(std::vector<int8_t> bytes) : bytes(std::move(bytes)) {}

    void describe(Fields& wire) override;

    static int getByteIndex(int flag) { return flag / kFlagsPerByte; }
    static int getBitIndex(int flag) { return flag % kFlagsPerByte; }

    /// Whether the closing byte has arrived.
    bool isComplete() const { return !bytes.empty() && bytes.back() >= 0; }

    bool isOn(int flag) const { return isOn(getByteIndex(flag), getBitIndex(flag)); }
    void setOn(int flag) { setOn(getByteIndex(flag), getBitIndex(flag)); }
    void setOff(int flag) { setOff(getByteIndex(flag), getBitIndex(flag)); }

    bool isOn(int byte, int bit) const;
    void setOn(int byte, int bit);
    void setOff(int byte, int bit);

    std::vector<int8_t> bytes;

private:
    bool holds(int byte, int bit) const;
};

} // namespace tolvy
