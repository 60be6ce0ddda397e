#pragma once

#include <functional>

namespace tolvy {

struct ChatData;
struct DialogWebviewData;

/// The server's pushes that are dealt with on every screen.
class GlobalHandlers {
public:
    static void registerAll();

    // Installed by the application, for the two pushes that concern the layers above.
    static inline std::function<void(ChatData*)> onChat;
    static inline std::function<void(DialogWebviewData*)> onWebPage;
};

} // namespace tolvy
