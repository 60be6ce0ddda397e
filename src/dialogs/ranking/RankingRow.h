#pragma once

#include "ids/Picture.h"
#include "network/data/account/ProfileRecords.h"
#include "platform/engine/nodes/Label.h"

#include <array>

namespace tolvy {

/// One player of the ranking: a medal or the rank, the avatar, the name and the gold.
class RankingRow : public Node {
public:
    struct Style {
        /// For the first three places.
        std::array<Picture, 3> podiumRows;
        std::array<Picture, 3> medals;
        Picture row;
        Picture highlight;
        Picture details;
        float avatarSize;
        /// Of the lengths and the texts.
        float scale;
    };
    static const Style kFull;
    static const Style kCompact;

    RankingRow(const PlayerData* player, int rank, const Style& style);

    void setGold(int64_t gold);
    /// Marks the row as the player's own.
    void addHighlight();
    /// Opens the player's card.
    void addDetailsButton();

private:
    void addRank(int rank);
    void addNameAndGold(const PlayerData* player);

    const Style& style_;
    int32_t playerId_;
    Retained<Label> gold_;
};

} // namespace tolvy
