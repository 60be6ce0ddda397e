/*
 * Decides whether an invitation is turned down unasked: a setting can refuse them all, and
 * otherwise the player's last refusal counts until the mute time has passed.
 */
#include "core/session/SessionData.h"

#include "core/settings/AppSettings.h"
#include "core/util/GameTime.h"
#include "core/util/Log.h"

namespace tolvy {

SessionData* SessionData::getInstance()
{
    static auto* instance = new SessionData;
    return instance;
}

void SessionData::rejectInvitation()
{
    rejectedAt_ = GameTime::getTime();
}

bool SessionData::shouldRejectInvitation() const
{
    const auto answer = [](bool reject, const char* reason) {
        debug("SessionData::shouldRejectInvitation %s", reason);
        return reject;
    };
    const AppSettings* settings = AppSettings::getInstance();
    if (settings->getBool(Setting::RejectInvitations))
        return answer(true, "settings");
    if (!rejectedAt_)
        return answer(false, "not reject");
    // With a mute time of 1800, a refusal at 100 still holds at 1899 and has lapsed at 1900.
    if (GameTime::getTime() - *rejectedAt_ < settings->getFloat(Setting::InvitationMuteSeconds))
        return answer(true, "reject");
    return answer(false, "timed out");
}

} // namespace tolvy
