#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tolvy {

/// Remembers which social-network friends have been invited and when, so that they are left alone for a while.
class FacebookCache {
public:
    static FacebookCache* getInstance();

    /// Adds the file's records that have not expired.
    void load();
    bool save() const;
    /// Deletes the file; what is in memory stays.
    void clear();

    bool isInvited(const std::string& friendId) const { return invitedAt_.contains(friendId); }
    void addInvited(const std::string& friendId);

private:
    /// Seconds since 1970.
    std::map<std::string, int64_t> invitedAt_;
};

} // namespace tolvy
