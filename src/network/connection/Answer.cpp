/*
 * Decides whether an incoming message answers a waiting request, by comparing an id at a fixed
 * place in the payload with the one the request named.
 */
#include "network/connection/Answer.h"

#include "core/util/Log.h"

#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/Events.h"

namespace tolvy {

Answer Answer::naming(const char* field, int32_t subject, int atByte)
{
    Answer answer;
    answer.everyCode_ = Subject{field, subject, atByte};
    return answer;
}

Answer Answer::naming(Event code, const char* field, int32_t subject, int atByte) &&
{
    // Naming the same code again replaces its earlier subject.
    byCode_[Events::get(code)] = {field, subject, atByte};
    return std::move(*this);
}

const Answer::Subject* Answer::subjectOf(int8_t code) const
{
    // A subject set for this code wins over the one for every code; null means that the code goes
    // in turn.
    if (const auto found = byCode_.find(code); found != byCode_.end())
        return &found->second;
    return everyCode_ ? &*everyCode_ : nullptr;
}

bool Answer::accepts(const BKEvent& message) const
{
    const Subject* subject = subjectOf(message.getType());
    if (!subject)
        return true;
    BufferReader in(message);
    for (int skipped = 0; skipped < subject->atByte; ++skipped)
        in.readByte();
    // A payload too short to hold the id cannot name the subject.
    if (in.remaining() < sizeof(int32_t))
        return false;
    if (const int32_t named = in.readInt(); named != subject->id) {
        debug("Answer: %s %d is not %d", subject->field, named, subject->id);
        return false;
    }
    return true;
}

bool Answer::isConfusedWith(const Answer& other, int8_t code) const
{
    const Subject* mine = subjectOf(code);
    const Subject* theirs = other.subjectOf(code);
    // Only different ids at the same offset exclude each other. At different offsets, one payload
    // could name both.
    return !mine || !theirs || mine->atByte != theirs->atByte || mine->id == theirs->id;
}

} // namespace tolvy
