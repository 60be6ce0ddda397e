#pragma once

#include "network/data/Record.h"

namespace tolvy {

enum class AvatarKind : int8_t { BuiltIn = 0, Picture = 1 };

/// How a player's picture is chosen.
struct AvatarData : Record<AvatarData> {
    AvatarData() = default;
    explicit AvatarData(int8_t index) : index(index) {}
    explicit AvatarData(std::string picture) : kind(AvatarKind::Picture), picture(std::move(picture)) {}

    void describe(Fields& wire) override;

    AvatarKind kind = AvatarKind::BuiltIn;
    int8_t index = 0;    ///< Which built-in avatar.
    std::string picture; ///< The picture's address or id.
};

} // namespace tolvy
