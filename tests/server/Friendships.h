#pragma once

#include <map>
#include <set>

namespace tolvy::loopback {

/// Whom each player has as a friend, by id. It is one of the server's `state` records.
struct Friendships {
    std::map<int, std::set<int>> of;
};

} // namespace tolvy::loopback
