/*
 * Lays out the replies to a login, a refusal and a resumed session. A login ends with a seat only
 * when `isInGame` is set, so that flag has to travel before the two ids it governs.
 */
#include "network/data/account/LoginData.h"

#include "core/util/Log.h"
#include "network/data/Fields.h"

namespace tolvy {

void LoginData::describe(Fields& wire)
{
    wire(playerId, playerName, golds, coins, avatar, vipLevel, chargedCoin);
    wire(loginName, loginPassword, features, hidePayment, isInGame);
    // Without a seat, both ids keep the values they had, zero in a new record.
    if (isInGame)
        wire(roomId, tableId);
}

void LoginData::writeLog(const LoginData* login)
{
    debug("LoginData");
    debug("- playerId: %d", login->playerId);
    debug("- playerName : %s", login->playerName);
    debug("- golds : %d", login->golds);
    debug("- coins : %d", login->coins);
    debug("- avatar: %d", login->avatar ? static_cast<int>(login->avatar->kind) : 0);
    debug("- vipLevel : %d", login->vipLevel);
    debug("- loginName : %s", login->loginName);
    debug("- features : %d", login->features->bytes.size());
    debug("- hidePayment : %d", login->hidePayment);
    debug("- isInGame : %d", login->isInGame);
    if (login->isInGame) {
        debug("- roomId : %d", login->roomId);
        debug("- tableId : %d", login->tableId);
    }
}

void LoginFailureData::describe(Fields& wire)
{
    wire(code);
}

// Here `tableId` is a 32-bit field, against 8 bits in `LoginData`, so the two seat layouts are not
// interchangeable.
void ResumeData::describe(Fields& wire)
{
    wire(roomId, tableId);
}

} // namespace tolvy
