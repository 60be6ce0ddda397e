/*
 * Lets players write to the administrators and answers each new mail at once with a fixed text.
 * The threads of all players share one map in the server's state, and the handlers reach a single
 * thread through ownThread, which hides those of others. A thread starts with the player's mail
 * and the answer, and later replies are added at its end.
 */
#include "server/Mailboxes.h"

#include "server/Server.h"

#include <ctime>

namespace tolvy::loopback {
namespace {

// The number of mails goes out as one byte, which this limit must fit.
constexpr int kListedMails = 100;

int64_t milliseconds()
{
    return std::time(nullptr) * int64_t{1000};
}

std::map<int, MailThread>& threads(const Request& in)
{
    return in.server.state<Mailboxes>().threads;
}

/// Null for a thread that is not the sender's.
MailThread* ownThread(const Request& in, int id)
{
    const auto found = threads(in).find(id);
    return found != threads(in).end() && found->second.owner == in.player().id ? &found->second : nullptr;
}

Message& describe(Message& out, const MailThread::Entry& entry)
{
    return out.i8(entry.isFromPlayer).text(entry.text).i64(entry.time);
}

void sendInbox(Request& in)
{
    Message mails(Op::Inbox);
    int count = 0;
    for (const auto& [id, thread] : threads(in)) {
        if (ownThread(in, id) && count < kListedMails) {
            // Taking the last entry needs a thread that isn't empty; `start` puts two entries in,
            // and no handler removes one.
            mails.i32(id).text("Ban quản trị").text(thread.title).i64(thread.entries.back().time).i8(thread.isRead);
            ++count;
        }
    }
    // The count comes first on the wire but is known only after the loop.
    in.reply({Op::Inbox, Message(Op::Inbox).i8(count).payload + mails.payload});
}

void takeMail(Request& in)
{
    if (in.player().vipLevel < 1)
        return in.reply(Op::SendMailFailed);
    // The title is read in a statement of its own, because C++ doesn't fix the order in which
    // arguments are evaluated, and two reads in one call could swap title and text.
    const std::string title = in.text();
    in.server.state<Mailboxes>().start(in.player().id, title, in.text());
    in.reply(Op::SendMail);
}

void sendThread(Request& in)
{
    MailThread* thread = ownThread(in, in.i32());
    // A thread that is missing or belongs to someone else is reported as having 0 entries.
    Message out = Message(Op::MailContent).i8(thread ? std::ssize(thread->entries) : 0);
    if (thread) {
        thread->isRead = true;
        for (const MailThread::Entry& entry : thread->entries)
            describe(out, entry);
        // A negative rating means that none has been given, and the reply then ends without that
        // byte.
        if (thread->rating >= 0)
            out.i8(thread->rating);
    }
    in.reply(out);
}

void takeReply(Request& in)
{
    if (MailThread* thread = ownThread(in, in.i32())) {
        thread->entries.push_back({true, in.text(), milliseconds()});
        Message out(Op::ReplyMail);
        in.reply(describe(out, thread->entries.back()));
    }
}

void takeRating(Request& in)
{
    // The first rating stays; a later one is ignored but still gets the same reply.
    if (MailThread* thread = ownThread(in, in.i32()); thread && thread->rating < 0)
        thread->rating = in.i8();
    in.reply(Op::RateAdmin);
}

void deleteMails(Request& in)
{
    // The mask turns a signed byte into 0 to 255, so -56 counts as 200 mails.
    for (int left = in.i8() & 0xFF; left > 0; --left) {
        // The id is read before the test, so a thread that isn't the player's is skipped without
        // upsetting the reads that follow.
        if (const int id = in.i32(); ownThread(in, id))
            threads(in).erase(id);
    }
    in.reply(Op::DeleteMail);
}

const Service mail([](Server& server) {
    server.on(Op::Inbox, sendInbox);
    server.on(Op::SendMail, takeMail);
    server.on(Op::MailContent, sendThread);
    server.on(Op::ReplyMail, takeReply);
    server.on(Op::RateAdmin, takeRating);
    server.on(Op::DeleteMail, deleteMails);
});

} // namespace

int Mailboxes::start(int owner, const std::string& title, const std::string& text)
{
    const std::string answer = "Cảm ơn bạn đã gửi thư. Chúng tôi đã ghi nhận và sẽ xử lý sớm nhất.";
    // The counter only goes up, so the id of a deleted thread isn't given to a new one.
    threads[++lastId] = {owner, title, {{true, text, milliseconds()}, {false, answer, milliseconds()}}};
    return lastId;
}

} // namespace tolvy::loopback
