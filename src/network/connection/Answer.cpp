#include "network/connection/Answer.h"

#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/Events.h"

namespace tolvy {

Answer Answer::naming(int32_t subject, int atByte)
{
    Answer answer;
    answer.everyCode_ = Subject{subject, atByte};
    return answer;
}

Answer Answer::naming(Event code, int32_t subject, int atByte) &&
{
    byCode_[Events::get(code)] = {subject, atByte};
    return std::move(*this);
}

const Answer::Subject* Answer::subjectOf(int8_t code) const
{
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
    return in.remaining() >= sizeof(int32_t) && in.readInt() == subject->id;
}

bool Answer::isConfusedWith(const Answer& other, int8_t code) const
{
    const Subject* mine = subjectOf(code);
    const Subject* theirs = other.subjectOf(code);
    return !mine || !theirs || mine->atByte != theirs->atByte || mine->id == theirs->id;
}

} // namespace tolvy
