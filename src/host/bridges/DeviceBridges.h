#pragma once

#include <string>

namespace tolvy {

/// Leads the player to the app's page in the store.
struct AppStoreNavigator {
    static void vibrate();
    static void navigateForRating(const std::string& link);
    static bool isIpad() { return false; }
};

/// Opens the device's mail or SMS editor.
struct NSMessageCompose {
    static void sendMailTo(const std::string& address);
    static void navigateToSMS(const std::string& number, const std::string& body);
};

/// Tells whether there is a network, and assumes so when the host cannot say.
struct NetworkReachabilityChecker {
    static bool networkAvailable();
};

/// Opens the device's dialler.
struct PhoneDialer {
    static void dial(const std::string& number);
};

/// Tells whether a promoted app is on the device already.
struct PromoteAppHandler {
    static bool isInstalled(const std::string& package);
};

} // namespace tolvy
