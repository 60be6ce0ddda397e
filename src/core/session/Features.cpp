/*
 * Reads and changes the feature bits in the current login record, which Global holds.
 */
#include "core/session/Features.h"

#include "core/session/Global.h"
#include "network/data/account/LoginData.h"

namespace tolvy {
namespace {

// Null when nobody is signed in or the record has no flags; hasFeature then answers false and set
// does nothing.
FlagData* currentFlags()
{
    const LoginData* login = Global::getInstance()->getPlayerInfo()->getData();
    return login ? login->features.get() : nullptr;
}

} // namespace

bool Features::hasFeature(Feature feature)
{
    const FlagData* flags = currentFlags();
    return flags && flags->isOn(static_cast<int>(feature));
}

void Features::set(Feature feature, bool on)
{
    if (FlagData* flags = currentFlags())
        on ? flags->setOn(static_cast<int>(feature)) : flags->setOff(static_cast<int>(feature));
}

} // namespace tolvy
