#pragma once

#include "network/data/MoneyKind.h"
#include "ui/Words.h"
#include "ui/dialog/TDialog.h"

namespace tolvy {

class TableData;
struct CreateTableData;
struct DialogWebviewData;
struct FinishGameData;
struct InvitationData;
struct KeoData;
struct RoomTableData;

/// Opens every dialog of the game on the active scene, and returns it. Any callback may be empty.
class Dialogs {
public:
    using OnAmount = std::function<void(int64_t)>;
    using OnText = std::function<void(const std::string&)>;
    using OnTable = std::function<void(RoomTableData*)>;

    /// Takes a dialog fresh from `new`, or null.
    static TDialog* open(TDialog* dialog);

    static TDialog* alert(const Words& message, Callback onOk = {}, Callback onClose = {});
    static TDialog* confirm(const Words& message, Callback onYes, Callback onNo = {});
    static TDialog* underConstruction(const Words& message) { return alert(message); }

    // Tables
    static TDialog* createTable(int8_t channel, std::function<void(CreateTableData*)> onCreate);
    static TDialog* inputPassword(OnText onPassword);
    static TDialog* changeTableMoney(int64_t currentBet, OnAmount onChosen);
    static TDialog* findTable(std::vector<int32_t> tableIds, OnTable onJoin);
    static TDialog* invitePlayer();
    static TDialog* invitation(InvitationData* invitation, OnTable onJoin);
    static TDialog* gameResult(TableData* table, FinishGameData* result);

    // The account and other players
    static TDialog* settings();
    static TDialog* changePassword();
    static TDialog* recoverPassword(OnText onRecovered);
    static TDialog* changeName();
    static TDialog* selectAvatar(Callback onChosen);
    static TDialog* playerInfo(int32_t playerId);
    static TDialog* playerRanking();
    static TDialog* inviteFBFriend();
    static TDialog* chat(int32_t partnerId);

    // Money
    static TDialog* maNhanQua();
    static TDialog* vipRanking();
    /// Says the total of coins bought as it stands when the dialog shows.
    static TDialog* increaseVipLevel(int level, int coins);
    static TDialog* adminMoneyChange(const std::string& title, const std::string& message, int64_t amount,
                                     MoneyKind kind);

    // Football
    static TDialog* placeCuoc(KeoData* keo, OnAmount onPlaced);
    static TDialog* inputTySo(KeoData* keo, OnAmount onPlaced);
    static TDialog* playerCuoc(int32_t playerId);

    static TDialog* webview(DialogWebviewData* page);
};

} // namespace tolvy
