#pragma once

#include <cstddef>

namespace tolvy {

/// The protocol version, which chooses between the two frame forms. It is 0 until `init` is called.
class ApiVersion {
public:
    /// Takes the version from the settings.
    static void init();
    /// Changes the version and saves it in the settings.
    static void set(int version);

    static bool hasEventIndex();
    /// Where the payload starts in a frame of the current form.
    static size_t headerBytes();
};

} // namespace tolvy
