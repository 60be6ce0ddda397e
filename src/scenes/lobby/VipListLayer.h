#pragma once

#include "network/data/table/LobbyRecords.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/grid/GridView.h"

namespace tolvy {

class GameLobbyScene;

/// The room's richest players, each pointing to the table where they sit, over the last lines of the lobby chat.
class VipListLayer : public Node {
public:
    explicit VipListLayer(GameLobbyScene* scene);

    void initList(const RecordList<RoomVipData>& players);
    /// Each takes their own cell, else that of the player they replace, else a new one. Ignored before `initList`.
    void updateList(const RecordList<RoomVipData>& players);
    void clearSelect();
    /// -1 when the player is not listed.
    int findVipById(int32_t playerId) const;

private:
    struct Cell {
        Retained<RoomVipData> player;
        Retained<AvatarFrame> frame;
    };

    void addChatStrip();
    void createVipItem(RoomVipData* player);
    void updateVipItem(size_t index, RoomVipData* player);
    void whenTapped(size_t index);

    GameLobbyScene* scene_;
    Retained<GridView> view_;
    std::vector<Cell> cells_;
    std::optional<int32_t> selected_;
    bool loaded_ = false;
};

} // namespace tolvy
