#pragma once

#include <functional>
#include <string>

namespace tolvy {

/// Keeps the player's gold and coins true to the server's across a broken link. A request that moves money is sent
/// once and waits for its reply across changes of scene (`Redo::Money`). When the link drops before the reply comes,
/// the reply is lost with it: once the link is back, the client asks the server for the balances, shows them, and
/// tells the player that they include whatever became of the request. Main thread only.
class MoneyRequests {
public:
    /// The link has dropped, or is about to be replaced.
    static void linkLost();
    /// The link is back and the player signed in.
    static void linkBack();

    /// Tells the player something about their money as soon as a scene can show it; the application installs it.
    static inline std::function<void(const std::string&)> tell;
};

} // namespace tolvy
