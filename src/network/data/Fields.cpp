/*
 * Moves the field types that need reader or writer calls of their own; whether a reader is set
 * decides the direction.
 */
#include "network/data/Fields.h"

#include "game/logic/CardData.h"
#include "network/wire/Events.h"

namespace tolvy {

bool Fields::isIn(Event event) const
{
    return code_ == Events::get(event);
}

// Changes only the code that `isIn` compares with; no bytes are read or written.
void Fields::assume(Event event)
{
    code_ = Events::get(event);
}

void Fields::field(bool& value)
{
    if (in_)
        value = in_->readBool();
    else
        out_->writeBool(value);
}

void Fields::field(std::string& text)
{
    if (in_)
        text = in_->readString();
    else
        out_->writeString(text);
}

void Fields::field(RetainedCards& cards)
{
    if (in_)
        cards = CardData::read(in_);
    else
        CardData::write(out_, cards);
}

} // namespace tolvy
