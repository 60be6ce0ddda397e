#pragma once

#include <string>

namespace tolvy {

/// Keeps secrets encrypted in the writable folder, under a key that is made for each installation and kept outside
/// it. A missing key or a damaged store reads as empty. Main thread only.
class CredentialStore {
public:
    /// Empty when nothing is stored under the name.
    static std::string get(const std::string& name);
    /// Written at once; an empty secret forgets the name. When that fails, the secret still holds for this run.
    static bool set(const std::string& name, const std::string& secret);
};

} // namespace tolvy
