/*
 * Sends a seated player's requests, mostly with no handler because the outcome comes as a push.
 * Only the table's details and the waiting players are awaited, each in turn.
 */
#include "network/commands/TableCommands.h"

#include "network/commands/Request.h"

namespace tolvy {

void LeaveTableCommand::send()
{
    Request(Event::LeaveTable).sendRedo();
}

void SetupTableCommand::send(int64_t bet, int8_t mode, int8_t maxSize, const std::string& password)
{
    Request(Event::SetupTable).write(bet, mode, maxSize, password).sendRedo();
}

void DealCardCommand::send()
{
    Request(Event::DealCards).sendRedo();
}

void DiscardCommand::send(const CardList& cards)
{
    Request(Event::Discard).write(RetainedCards(cards)).send();
}

void SyncCommand::send(int gameNumber, int index)
{
    // Narrowed to the wire's widths: a game number of 300 would go out as 44, and an index above
    // 32767 would not survive either.
    Request(Event::Sync).write(static_cast<int8_t>(gameNumber), static_cast<int16_t>(index)).sendRedo();
}

void GetGameTableInforCommand::send(Reply<BufferReader> told)
{
    // Asked under one code and answered under another, `TableInfo`, which is the one the handler
    // must wait for.
    Request(Event::GetTableInfo, Answer::inTurn()).on(Event::TableInfo, std::move(told)).sendRedo();
}

void ContinueGameCommand::send()
{
    Request(Event::ContinueGame).sendRedo();
}

void IngameIdleCommand::send()
{
    Request(Event::IngameIdle).sendRedo();
}

void GetWaitingPlayersCommand::send(ValueReply<const RecordList<PlayerData>&> listed)
{
    Request(Event::GetWaitingPlayers, Answer::inTurn())
        .on(Event::WaitingPlayers, listed, PlayerData::readArray)
        .sendRedo();
}

void InvitePlayerCommand::send(int32_t playerId)
{
    Request(Event::InvitePlayer).write(playerId).sendRedo();
}

} // namespace tolvy
