/*
 * Sends the VIP inbox, ranking and mail requests, each awaiting its answer in turn. Mails and
 * replies go through `sendOnce`, while ratings and deletions use `sendWrite`. A reply's handler
 * also rebuilds the new message from the text that was sent.
 */
#include "network/commands/VipCommands.h"

#include "core/util/Log.h"
#include "network/commands/Request.h"

namespace tolvy {
namespace {

/// The server does not echo the player's own words.
VipMailItemData* readAddedItem(BufferReader* in, const std::string& sentText)
{
    const int8_t fromPlayer = in->readByte();
    // The payload holds a string only when the first byte is 0. Reading one for the player's own
    // message would eat into the long that follows, and the text must be read before that long.
    const std::string text = fromPlayer != 0 ? sentText : in->readString();
    return VipMailItemData::create(fromPlayer, text, in->readLong());
}

} // namespace

void GetVipInboxCommand::send(Reply<VipInboxData> received)
{
    Request(Event::GetVipInbox, Answer::inTurn()).on(Event::GetVipInbox, received).sendRedo();
}

void GetVipRankingCommand::send(Reply<VipMemberListData> received)
{
    Request(Event::GetVipRanking, Answer::inTurn()).on(Event::GetVipRanking, received).sendRedo();
}

void SentMailCommand::send(const std::string& title, const std::string& content, Reply<> sent, Reply<> refused,
                           Reply<> lost)
{
    Request(Event::SendMail, Answer::inTurn())
        .on(Event::SendMail, sent)
        .on(Event::SendMailFailure, refused)
        .write(title, content)
        .sendOnce(lost);
}

void GetMailContentCommand::send(int32_t mailId, Reply<VipMailContentData> received)
{
    Request(Event::GetMailContent, Answer::inTurn()).on(Event::GetMailContent, received).write(mailId).sendRedo();
}

void ReplyMailCommand::send(int32_t mailId, const std::string& text, Reply<VipMailItemData> added, Reply<> lost)
{
    info("reply content: %s", text);
    // The handler keeps its own copy of `text`, since the caller's string may be gone when the
    // answer arrives.
    Request(Event::ReplyMail, Answer::inTurn())
        .on(Event::ReplyMail, added, [text](BufferReader* in) { return readAddedItem(in, text); })
        .write(mailId, text)
        .sendOnce(lost);
}

void RateAdminCommand::send(int32_t mailId, int8_t rating, Reply<> rated)
{
    Request(Event::RateAdmin, Answer::inTurn()).on(Event::RateAdmin, rated).write(mailId, rating).sendWrite();
}

void DeleteMailCommand::send(const std::vector<int32_t>& mailIds, Reply<> deleted)
{
    // The list's count is one unsigned byte, hence the limit of 255.
    Request(Event::DeleteMail, Answer::inTurn()).on(Event::DeleteMail, deleted).writeList<uint8_t>(mailIds).sendWrite();
}

} // namespace tolvy
