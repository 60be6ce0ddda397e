#pragma once

#include "platform/engine/nodes/Label.h"

#include <array>

namespace tolvy {

/// The jackpot as an odometer, whose digits roll to each new amount one after another.
class JackpotCounter : public Node {
public:
    static constexpr int kDigits = 12;

    static JackpotCounter* create() { return make<JackpotCounter>(); }
    JackpotCounter();

    void show(int64_t amount);
    /// Starts from the digits as they stand, also in mid-roll.
    void rollTo(int64_t amount, bool upward);
    std::string getDigits() const;

private:
    std::array<Retained<Label>, kDigits> digits_;
};

} // namespace tolvy
