/*
 * Opens the game's dialogs on behalf of the rest of the program. The functions here build one
 * dialog with `new` from their arguments and hand it to open(), which settles its ownership, puts
 * it on screen and returns it. Nothing is remembered between calls, so asking twice gives two
 * dialogs. Callbacks are moved on into the dialog, which decides when to run them.
 */
#include "dialogs/Dialogs.h"

#include "dialogs/DialogWebview.h"
#include "dialogs/account/DialogChangePassword.h"
#include "dialogs/account/DialogPlayerInfo.h"
#include "dialogs/account/DialogRecoverPassword.h"
#include "dialogs/account/DialogSelectAvatar.h"
#include "dialogs/account/DialogSettings.h"
#include "dialogs/account/DialogUpdateProfile.h"
#include "dialogs/ranking/DialogRanking.h"
#include "dialogs/shop/DialogAdminChangeMoney.h"
#include "dialogs/shop/DialogMaNhanQua.h"
#include "dialogs/shop/VipDialogs.h"
#include "dialogs/table/DialogChangeTableMoney.h"
#include "dialogs/table/DialogCreateTable.h"
#include "dialogs/table/DialogFindTable.h"
#include "dialogs/table/DialogGameResult.h"
#include "dialogs/table/DialogInputPassword.h"
#include "dialogs/table/DialogInvitation.h"
#include "dialogs/table/DialogInvitePlayer.h"
#include "minigames/football/BetDialogs.h"
#include "minigames/football/DialogPlayerCuoc.h"
#include "social/chat/DialogChat.h"
#include "social/invite/DialogFBInvite.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

// Expects a dialog whose reference from `new` nobody has given up yet, because this gives it up
// through autorelease. A null comes back as null and nothing is opened.
TDialog* Dialogs::open(TDialog* dialog)
{
    ref::autorelease(dialog);
    if (dialog)
        dialog->open();
    return dialog;
}

TDialog* Dialogs::alert(const Words& message, Callback onOk, Callback onClose)
{
    return open(new DialogAlert(message, std::move(onOk), std::move(onClose)));
}

TDialog* Dialogs::confirm(const Words& message, Callback onYes, Callback onNo)
{
    return open(new DialogConfirm(message, std::move(onYes), std::move(onNo)));
}

// Tables

TDialog* Dialogs::inputPassword(OnText onPassword)
{
    return open(new DialogInputPassword(std::move(onPassword)));
}

TDialog* Dialogs::changeTableMoney(int64_t currentBet, OnAmount onChosen)
{
    return open(new DialogChangeTableMoney(currentBet, std::move(onChosen)));
}

// The ids are taken by value and moved on, so the dialog works on its own list and a later change
// to the caller's doesn't reach it.
TDialog* Dialogs::findTable(std::vector<int32_t> tableIds, OnTable onJoin)
{
    return open(new DialogFindTable(std::move(tableIds), std::move(onJoin)));
}

TDialog* Dialogs::invitePlayer()
{
    return open(new DialogInvitePlayer);
}

TDialog* Dialogs::invitation(InvitationData* invitation, OnTable onJoin)
{
    return open(new DialogInvitation(invitation, std::move(onJoin)));
}

TDialog* Dialogs::createTable(int8_t channel, std::function<void(CreateTableData*)> onCreate)
{
    return open(new DialogCreateTable(channel, std::move(onCreate)));
}

TDialog* Dialogs::gameResult(TableData* table, FinishGameData* result)
{
    return open(new DialogGameResult(table, result));
}

// The account and other players

TDialog* Dialogs::settings()
{
    return open(new DialogSettings);
}

// Takes no callback: the dialog itself tells the player how the change went.
TDialog* Dialogs::changePassword()
{
    return open(new DialogChangePassword);
}

// The empty second argument is the handler for an unreachable server, so such a failure only
// unlocks the screen. A caller that must react to it uses DialogRecoverPassword::create().
TDialog* Dialogs::recoverPassword(OnText onRecovered)
{
    return open(new DialogRecoverPassword(std::move(onRecovered), {}));
}

TDialog* Dialogs::changeName()
{
    return open(new DialogUpdateProfile);
}

// The callback runs after the server has answered the choice and the dialog is closing, not when
// an avatar is tapped.
TDialog* Dialogs::selectAvatar(Callback onChosen)
{
    return open(new DialogSelectAvatar(std::move(onChosen)));
}

// Passes on the id only. DialogPlayerInfo sets the chat manager's current partner itself before it
// calls this.
TDialog* Dialogs::chat(int32_t partnerId)
{
    return open(new DialogChat(partnerId));
}

// Also right for the player's own id: the card finds out whose it is and changes its contents to
// suit.
TDialog* Dialogs::playerInfo(int32_t playerId)
{
    return open(new DialogPlayerInfo(playerId));
}

TDialog* Dialogs::playerRanking()
{
    return open(new DialogRanking);
}

TDialog* Dialogs::inviteFBFriend()
{
    return open(new DialogFBFriends);
}

// Money

TDialog* Dialogs::maNhanQua()
{
    return open(new DialogMaNhanQua);
}

TDialog* Dialogs::vipRanking()
{
    return open(new DialogVipRanking);
}

TDialog* Dialogs::increaseVipLevel(int level, int coins)
{
    return open(new DialogIncreaseVipLevel(level, coins));
}

TDialog* Dialogs::adminMoneyChange(const std::string& title, const std::string& message, int64_t amount, MoneyKind kind)
{
    return open(new DialogAdminChangeMoney(AdminMoneyChangeData::create(title, message, amount, kind)));
}

// Football

TDialog* Dialogs::placeCuoc(KeoData* keo, OnAmount onPlaced)
{
    return open(new DialogPlaceCuoc(keo, std::move(onPlaced)));
}

// Has the same parameters as placeCuoc() but opens another dialog, so the compiler won't notice if
// the two are mixed up.
TDialog* Dialogs::inputTySo(KeoData* keo, OnAmount onPlaced)
{
    return open(new DialogInputTyso(keo, std::move(onPlaced)));
}

TDialog* Dialogs::playerCuoc(int32_t playerId)
{
    return open(new DialogPlayerCuoc(playerId));
}

// Web pages

TDialog* Dialogs::webview(DialogWebviewData* page)
{
    return open(new DialogWebview(page));
}

} // namespace tolvy
