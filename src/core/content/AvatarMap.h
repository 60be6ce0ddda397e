#pragma once

#include "core/cache/FileCache.h"

#include <vector>

namespace tolvy {

struct AvatarData;

/// The built-in avatars, and the way from a player's avatar to a picture.
class AvatarMap {
public:
    static AvatarMap* getInstance();

    std::vector<std::string> getAllAvatars() const { return avatars_; }
    /// Stands in for a social-network picture that is missing.
    std::string getFacebookDefault() const;

    /// `onReady` gets the name of a packaged picture at once, or the path of a downloaded file, perhaps later.
    /// Returns the id by which `AsyncCallbacks` cancels the request.
    int getAsync(const AvatarData* avatar, FileCache::OnReady onReady, std::function<void()> onStart = {},
                 std::function<void()> onFail = {}) const;

private:
    AvatarMap();

    std::vector<std::string> avatars_;
};

} // namespace tolvy
