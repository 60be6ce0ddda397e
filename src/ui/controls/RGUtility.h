#pragma once

#include "platform/engine/input/Listeners.h"

namespace tolvy {

/// Taps on a plain node, without a button around it.
class RGTouchableUtil {
public:
    /// The node shows, and the touch lies in its box.
    static bool isTouchOn(Node* node, Touch* touch);
    /// Calls back for a touch that begins and ends on the node, without swallowing it.
    static TouchHandler* setTouchEventOneByOne(Node* node, std::function<void(Node*, Touch*)> action);
};

/// What the layouts ask of the screen and the system.
class RGUtility {
public:
    /// Wider than 14 to 9.
    static bool isWideScreen();
    static void setSystemSleepEnable(bool) {}
    static void endSystemEditing() {}
};

/// Makes a text unreadable at a glance. It is no encryption: secrets belong in the credential store.
class RGCryptoUtil {
public:
    /// The key is a setting.
    static std::string encrypt(const std::string& text);
    static std::string decrypt(const std::string& text);
};

} // namespace tolvy
