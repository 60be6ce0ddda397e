#pragma once

#include <string>
#include <vector>

namespace tolvy {

/// The Java side of the desktop: a JVM inside this process, with the host's classes from tolvy-host.jar.
class JavaHost {
public:
    /// Call it on the main thread, before the client asks the host for anything; a second call changes nothing. On
    /// failure `why` is one line. Classes on `extraClassPath` take the place of the host's own.
    static bool start(std::string& why, const std::string& extraClassPath = {},
                      const std::vector<std::string>& extraOptions = {});
};

} // namespace tolvy
