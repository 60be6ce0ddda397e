/*
 * Carries a refusal as its code followed by its message, in either direction.
 */
#include "network/data/ErrorRecords.h"

#include "network/data/Fields.h"

namespace tolvy {

void GeneralErrorData::describe(Fields& wire)
{
    wire(code, message);
}

} // namespace tolvy
