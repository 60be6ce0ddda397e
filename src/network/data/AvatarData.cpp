/*
 * Transfers the kind, then the picture or index that goes with it; an unknown kind is read as
 * built-in, with no index taken from the wire.
 */
#include "network/data/AvatarData.h"

#include "network/data/Fields.h"

namespace tolvy {

void AvatarData::describe(Fields& wire)
{
    wire(kind);
    if (kind == AvatarKind::Picture)
        wire(picture);
    else if (kind == AvatarKind::BuiltIn || !wire.isReading())
        wire(index);
    else
        kind = AvatarKind::BuiltIn;
}

} // namespace tolvy
