#pragma once

#include "game/logic/CardData.h"
#include "network/commands/Reply.h"
#include "network/data/account/ProfileRecords.h"

namespace tolvy {

// What a seated player asks for. The table hears the outcome in the pushes that every seat gets.

/// Gives up the seat.
struct LeaveTableCommand {
    static void send();
};

/// Changes the table's settings.
struct SetupTableCommand {
    static void send(int64_t bet, int8_t mode, int8_t maxSize, const std::string& password);
};

/// Asks for the deal.
struct DealCardCommand {
    static void send();
};

/// Plays cards; none at all is a pass.
struct DiscardCommand {
    static void send(const CardList& cards);
};

/// Asks for what was missed of a game, after `index` of its events were seen.
struct SyncCommand {
    static void send(int gameNumber, int index);
};

/// Asks for the table's settings and players. They answer the request, so the gold that they state counts as of
/// when it was asked.
struct GetGameTableInforCommand {
    static void send(Reply<BufferReader> told);
};

/// Stays for the next game.
struct ContinueGameCommand {
    static void send();
};

/// Answers the server's notice that the player seems idle.
struct IngameIdleCommand {
    static void send();
};

/// Asks who could be invited.
struct GetWaitingPlayersCommand {
    static void send(ValueReply<const RecordList<PlayerData>&> listed);
};

/// Invites a player to the table.
struct InvitePlayerCommand {
    static void send(int32_t playerId);
};

} // namespace tolvy
