#pragma once

#include "core/session/GlobalEvents.h"
#include "network/data/table/LobbyRecords.h"
#include "ui/chrome/SubScene.h"
#include "ui/components/Tabs.h"

namespace tolvy {

class GameLobbyChatLayer;
class TableListLayer;
class VipListLayer;
struct CreateTableData;

/// The room: the player picks one of four money channels, and a table in it.
class GameLobbyScene : public TScene, public GlobalEvents {
public:
    static constexpr int kChannels = 4;

    GameLobbyScene();
    ~GameLobbyScene() override;

    static std::string getChannelName(int channel);
    /// The channel that the player's gold belongs in.
    static int getValidChannel();
    /// Whether the player may play in the current channel; when not, a dialog says why.
    static bool checkValidChannel();

    void createTable(CreateTableData* table);
    /// A tap on a table: checks the player's gold first.
    void joinTableCallback(RoomTableData* table);
    static void joinTable(int32_t tableId, const std::string& password);
    /// Points to the table or, when it is not listed, opens the player's profile.
    void findVipTalbe(int32_t tableId, int32_t playerId, const Callback& onFound, const Callback& onMissing);
    TableListLayer* getTableList() const { return tableList_; }
    /// Does nothing: the room is entered through its tab.
    void joinRoom(int8_t /*room*/) {}

    void showChatLayer();
    void returnVipList();

    void switchBack() override;
    void resumeReconnect() override;
    void resumePause() override;
    void onGoldChanged(int64_t gold) override;

protected:
    void initBackground(Node* background) override;
    void initContent(Node* content) override;
    void onInit() override;

private:
    void initHeader();
    void initPanels();
    void initFooter();
    void initPlayer(SceneFooter* footer);
    void registerPushEvents();
    void showTables(RoomTableListData* list);
    void showVips(RoomVipListData* list);
    /// Asks for the lists of the channel that the server has the player in.
    void readLists();

    void changeChannel(int index, int oldIndex);
    void openCreateTable();
    static void quickPlay();
    static void askPasswordAndJoin(RoomTableData* table);
    void whenInvited(InvitationData* invitation);
    void search(const std::string& text);

    Retained<Label> gold_;
    Retained<GameLobbyChatLayer> chat_;
    Retained<VipListLayer> vipList_;
    Retained<TableListLayer> tableList_;
    Retained<Tabs> channels_;
    Retained<ToastBase> searchToast_;
    Weak<TDialog> createDialog_;
};

} // namespace tolvy
