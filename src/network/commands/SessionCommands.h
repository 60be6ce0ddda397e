#pragma once

#include "network/commands/Reply.h"
#include "network/connection/ConnectFailure.h"
#include "network/data/account/LoginData.h"

namespace tolvy {

// A request that takes a `ConnectFailureHandler` closes the connection and goes out over a new one.

/// Logs in with a name and a password.
struct LoginCommand {
    static void send(const std::string& loginName, const std::string& password, const std::string& clientInfo,
                     Reply<LoginData> loggedIn, Reply<LoginFailureData> refused, ConnectFailureHandler unreachable);
};

/// Logs in with a Facebook account.
struct LoginFacebookCommand {
    static void send(const std::string& socialId, const std::string& socialToken, const std::string& clientInfo,
                     int32_t contentProviderId, const std::string& macAddress, const std::string& referrer,
                     Reply<LoginData> loggedIn, Reply<LoginFailureData> refused, ConnectFailureHandler unreachable);
};

/// Opens an account and logs in to it.
struct RegisterCommand {
    static void send(const std::string& userName, const std::string& password, const std::string& clientInfo,
                     int32_t contentProviderId, const std::string& macAddress, const std::string& referrer,
                     Reply<LoginData> loggedIn, Reply<LoginFailureData> refused, ConnectFailureHandler unreachable);
};

/// Logs in to the account that is bound to this device.
struct QuickLoginCommand {
    static void send(const std::string& clientInfo, int32_t contentProviderId, const std::string& macAddress,
                     const std::string& referrer, Reply<LoginData> loggedIn, Reply<LoginFailureData> refused,
                     ConnectFailureHandler unreachable);
};

/// Asks for help with a forgotten password.
struct ForgotPasswordCommand {
    static void send(const std::string& account, const std::string& clientId, ValueReply<const std::string&> answered,
                     ConnectFailureHandler unreachable);
};

// The next three carry the session over to a new connection. While nobody is signed in they are refused at once.

/// Away from a table.
struct MakeNewConnectionCommand {
    static void send(Reply<> accepted, Reply<> refused);
};

/// At a table.
struct ReconnectCommand {
    static void send(Reply<> accepted, Reply<> refused);
};

/// Wherever the server has the player.
struct ResumeCommand {
    static void send(Reply<ResumeData> resumed, Reply<> refused);
};

/// Ends the session.
struct LogoutCommand {
    static void send();
};

/// Asks for a sign of life.
struct PingCommand {
    static void send();
    /// The server answers in order on a link, so the echo comes after all that it wrote before it.
    static void send(Reply<> echoed);
};

/// Names the version of each kind of entity that the client holds; the server pushes those that are newer.
struct CheckUpdatesCommand {
    static void send(const std::vector<int8_t>& versions);
};

/// Tells the server which part of the app the player is in.
struct SwitchSceneCommand {
    static constexpr int8_t kLobbyArea = 2;
    static constexpr int8_t kFriendsArea = 13;

    static void send(int8_t area, Reply<BufferReader> answered = {});
};

/// Completes an account. An empty text is left out.
struct SetupAccountCommand {
    static void send(int8_t kind, const std::string& first, const std::string& second);
};

/// Changes the account's password. Sent again, it would be refused once the first has gone through, so it goes once,
/// and `lost` is called when the link drops before the answer (`PasswordChange`).
struct UpdatePasswordCommand {
    static void send(const std::string& oldPassword, const std::string& newPassword, Reply<> changed, Reply<> refused,
                     Reply<> lost = {});
};

} // namespace tolvy
