#pragma once

#include <string>

namespace tolvy {

/// The private home of a test process, set up before `main` and removed after it: the writable folder, the credential
/// key and external storage all lie inside, and neither a display nor a sound card is used. A child process shares its
/// parent's sandbox, which is how a test restarts the client.
class Sandbox {
public:
    static const std::string& root();
    /// The client's writable folder, ending in a slash.
    static std::string writableFolder();
    /// The folder of the running program, ending in a slash.
    static std::string programFolder();
    /// Child processes started from now on set up sandboxes of their own.
    static void separateChildren();
};

} // namespace tolvy
