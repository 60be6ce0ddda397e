#pragma once

#include "network/commands/Reply.h"

#include <optional>
#include <string>

namespace tolvy {

/// A change of the player's password, until the client knows which password the server holds: by the answer or, when
/// the link loses that, by the sign-in again, which tries the new password once the old one is refused. Whichever
/// works becomes the login record's and the stored one.
class PasswordChange {
public:
    /// One of the three is called once the client knows, however late: `unchanged` when the link lost the request
    /// before the server read it.
    static void send(const std::string& current, const std::string& fresh, Reply<> changed, Reply<> refused,
                     Reply<> unchanged);
    /// An answer may come after its screen has gone, and counts all the same.
    static void hearLateReplies();

    /// The password to sign in with once `refused` has been refused for the signed-in account, if a change whose
    /// answer was lost may have set another.
    static std::optional<std::string> otherThan(const std::string& refused);
    /// The session is back, under the login record's password.
    static void sessionBack();
};

} // namespace tolvy
