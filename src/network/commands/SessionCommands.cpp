#include "network/commands/SessionCommands.h"

#include "core/session/Global.h"
#include "core/text/R.h"
#include "ids/Token.h"
#include "network/commands/Request.h"

namespace tolvy {
namespace {

/// The first byte of a social login says which network the account is on.
constexpr int8_t kFacebookNetwork = 0;

Request loginRequest(Event event, const Reply<LoginData>& loggedIn, const Reply<LoginFailureData>& refused)
{
    return Request(event, Answer::inTurn()).on(Event::LoginSuccess, loggedIn).on(Event::LoginFailure, refused);
}

/// The current login record. When there is none, `refused` has been told.
const LoginData* loginOrRefuse(const Reply<>& refused)
{
    const LoginData* login = Global::getInstance()->getPlayerInfo()->getData();
    if (!login && refused)
        refused();
    return login;
}

} // namespace

void LoginCommand::send(const std::string& loginName, const std::string& password, const std::string& clientInfo,
                        Reply<LoginData> loggedIn, Reply<LoginFailureData> refused, ConnectFailureHandler unreachable)
{
    loginRequest(Event::Login, loggedIn, refused).write(loginName, password, clientInfo).sendReset(unreachable);
}

void LoginFacebookCommand::send(const std::string& socialId, const std::string& socialToken,
                                const std::string& clientInfo, int32_t contentProviderId, const std::string& macAddress,
                                const std::string& referrer, Reply<LoginData> loggedIn, Reply<LoginFailureData> refused,
                                ConnectFailureHandler unreachable)
{
    loginRequest(Event::LoginFacebook, loggedIn, refused)
        .write(kFacebookNetwork, socialId, socialToken, clientInfo, contentProviderId, macAddress, referrer)
        .sendReset(unreachable);
}

void RegisterCommand::send(const std::string& userName, const std::string& password, const std::string& clientInfo,
                           int32_t contentProviderId, const std::string& macAddress, const std::string& referrer,
                           Reply<LoginData> loggedIn, Reply<LoginFailureData> refused,
                           ConnectFailureHandler unreachable)
{
    loginRequest(Event::Register, loggedIn, refused)
        .write(userName, password, clientInfo, contentProviderId, macAddress, referrer)
        .sendReset(unreachable);
}

void QuickLoginCommand::send(const std::string& clientInfo, int32_t contentProviderId, const std::string& macAddress,
                             const std::string& referrer, Reply<LoginData> loggedIn, Reply<LoginFailureData> refused,
                             ConnectFailureHandler unreachable)
{
    RegisterCommand::send(R::text(Token::QuickLoginName), {}, clientInfo, contentProviderId, macAddress, referrer,
                          loggedIn, refused, unreachable);
}

void ForgotPasswordCommand::send(const std::string& account, const std::string& clientId,
                                 ValueReply<const std::string&> answered, ConnectFailureHandler unreachable)
{
    Request(Event::ForgotPassword, Answer::inTurn())
        .onValues(Event::ForgotPassword, answered)
        .write(account, clientId)
        .sendReset(unreachable);
}

void MakeNewConnectionCommand::send(Reply<> accepted, Reply<> refused)
{
    const LoginData* login = loginOrRefuse(refused);
    if (!login)
        return;
    const PlayerLocation* location = Global::getInstance()->getLocation();
    Request(Event::MakeNewConnection, Answer::inTurn())
        .on(Event::MakeNewConnectionSuccess, accepted)
        .on(Event::MakeNewConnectionFailure, refused)
        .on(Event::SessionRefused, refused)
        .write(login->loginName, login->loginPassword, location->zone, location->room, location->table)
        .sendReset();
}

void ReconnectCommand::send(Reply<> accepted, Reply<> refused)
{
    const LoginData* login = loginOrRefuse(refused);
    if (!login)
        return;
    Request(Event::Reconnect, Answer::inTurn())
        .on(Event::ReconnectSuccess, accepted)
        .on(Event::ReconnectFailure, refused)
        .on(Event::SessionRefused, refused)
        .write(login->loginName, login->loginPassword)
        .sendReset();
}

void ResumeCommand::send(Reply<ResumeData> resumed, Reply<> refused)
{
    const LoginData* login = loginOrRefuse(refused);
    if (!login)
        return;
    Request(Event::Resume, Answer::inTurn())
        .on(Event::ResumeSuccess, resumed)
        .on(Event::ResumeFailure, refused)
        .on(Event::SessionRefused, refused)
        .write(login->loginName, login->loginPassword)
        .sendReset();
}

void LogoutCommand::send()
{
    Request(Event::Logout).sendRedo();
}

void PingCommand::send()
{
    Request(Event::Ping).send();
}

void PingCommand::send(Reply<> echoed)
{
    Request(Event::Ping, Answer::inTurn()).on(Event::Ping, echoed).send();
}

void CheckUpdatesCommand::send(const std::vector<int8_t>& versions)
{
    Request(Event::CheckUpdates).writeList<uint8_t>(versions).sendRedo();
}

void SwitchSceneCommand::send(int8_t area, Reply<BufferReader> answered)
{
    Request(Event::SwitchScene, Answer::inTurn()).on(Event::SwitchScene, answered).write(area).sendRedo();
}

void SetupAccountCommand::send(int8_t kind, const std::string& first, const std::string& second)
{
    Request(Event::SetupAccount).write(kind).writeUnlessEmpty(first).writeUnlessEmpty(second).sendRedo();
}

void UpdatePasswordCommand::send(const std::string& oldPassword, const std::string& newPassword, Reply<> changed,
                                 Reply<> refused, Reply<> lost)
{
    Request(Event::UpdatePassword, Answer::inTurn())
        .on(Event::UpdatePasswordSuccess, changed)
        .on(Event::UpdatePasswordFailure, refused)
        .write(oldPassword, newPassword)
        .sendOnce(lost);
}

} // namespace tolvy
