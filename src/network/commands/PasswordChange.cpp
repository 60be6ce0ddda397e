#include "network/commands/PasswordChange.h"

#include "core/session/AccountRules.h"
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "ids/Setting.h"
#include "network/commands/SessionCommands.h"
#include "network/connection/ServerAPI.h"

#include <map>
#include <utility>

namespace tolvy {
namespace {

enum class Outcome { Changed, Refused, Unchanged };

struct Change {
    std::string loginName;
    std::string fresh;
    std::map<Outcome, Reply<>> told;
    /// The link went before the answer came: the server may hold either password.
    bool isLost = false;
};

std::optional<Change>& awaited()
{
    static std::optional<Change> change;
    return change;
}

LoginData* loginRecord()
{
    return Global::getInstance()->getPlayerInfo()->getData();
}

/// Every sign-in again sends the login record's password, and the next start sends the stored one.
void keep(const std::string& password)
{
    if (LoginData* login = loginRecord())
        login->loginPassword = password;
    AppSettings* settings = AppSettings::getInstance();
    if (static_cast<LoginKind>(settings->getInt(Setting::LoginKind)) == LoginKind::Account)
        settings->set(Setting::LoginPassword, password);
}

void settle(Outcome outcome)
{
    std::optional<Change> change = std::exchange(awaited(), std::nullopt);
    if (!change)
        return;
    if (outcome == Outcome::Changed)
        keep(change->fresh);
    if (const Reply<>& told = change->told[outcome])
        told();
}

/// Whether the change in doubt is the signed-in account's.
Change* lostChange()
{
    Change* change = awaited() ? &*awaited() : nullptr;
    const LoginData* login = loginRecord();
    return change && change->isLost && login && login->loginName == change->loginName ? change : nullptr;
}

} // namespace

void PasswordChange::send(const std::string& current, const std::string& fresh, Reply<> changed, Reply<> refused,
                          Reply<> unchanged)
{
    const LoginData* login = loginRecord();
    awaited() = Change{login ? login->loginName : std::string(),
                       fresh,
                       {{Outcome::Changed, std::move(changed)},
                        {Outcome::Refused, std::move(refused)},
                        {Outcome::Unchanged, std::move(unchanged)}}};
    const auto lost = [] {
        if (awaited())
            awaited()->isLost = true;
    };
    UpdatePasswordCommand::send(
        current, fresh, [] { settle(Outcome::Changed); }, [] { settle(Outcome::Refused); }, lost);
}

void PasswordChange::hearLateReplies()
{
    ServerAPI::global(Event::UpdatePasswordSuccess, [](BufferReader*) { settle(Outcome::Changed); });
    ServerAPI::global(Event::UpdatePasswordFailure, [](BufferReader*) { settle(Outcome::Refused); });
}

std::optional<std::string> PasswordChange::otherThan(const std::string& refused)
{
    if (const Change* change = lostChange(); change && change->fresh != refused)
        return change->fresh;
    return std::nullopt;
}

void PasswordChange::sessionBack()
{
    if (const Change* change = lostChange())
        settle(loginRecord()->loginPassword == change->fresh ? Outcome::Changed : Outcome::Unchanged);
}

} // namespace tolvy
