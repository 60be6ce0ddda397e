#pragma once

#include "platform/engine/base/Ref.h"

#include <string>

namespace tolvy {

/// One friend of a friend list. It lives until the end of the frame in which it arrives, unless it is held.
struct FacebookFriendData : Ref {
    FacebookFriendData(std::string id, std::string name, std::string pictureUrl)
        : id(std::move(id)), name(std::move(name)), pictureUrl(std::move(pictureUrl))
    {}

    std::string id;
    std::string name;
    std::string pictureUrl;
    bool selected = false;
};

} // namespace tolvy
