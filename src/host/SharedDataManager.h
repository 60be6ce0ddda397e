#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvy {

/// The version of the protocol that the client reports with its identity.
constexpr int32_t NETWORK_VERSION = 5;

/// The identity of the device, which every login carries, and stored values that go stale.
class SharedDataManager {
public:
    static std::string getClientId();
    static std::string buildClientInfo();
    static std::string getReferrer();
    static std::string getMacAddress();
    static std::string getAppId();
    static int getContentProviderId();

    static std::string getTelcoName();
    static std::string getTelcoMCC();
    static std::string getTelcoMNC();
    static std::string getTelcoIsoMCC();

    static bool isReviewByHuman();
    static std::string systemFormatDate(double epochSeconds, const std::string& format);
    static void sendTrackingScreen(const std::string&) {}

    /// Seconds since 1970; 0 for a key that has no stamp.
    static double getTimeStampForKey(const std::string& key);
    /// A negative time means now.
    static void setTimeStampForKey(const std::string& key, double seconds);
    static std::vector<std::string> getAllKeys(const std::string& prefix);
    static void removeKey(const std::string&) {}

    static void setIntDataWithTimeStamp(const std::string& key, int value);
    static void setDoubleDataWithTimeStamp(const std::string& key, double value);
    static void setBoolDataWithTimeStamp(const std::string& key, bool value);
    static void setStringDataWithTimeStamp(const std::string& key, const std::string& value);

    // The stored value, or the fallback once it is more than `lifeSpan` seconds old.
    static int getIntDataForLifeSpan(const std::string& key, int fallback, double lifeSpan);
    static double getDoubleDataForLifeSpan(const std::string& key, double fallback, double lifeSpan);
    static bool getBoolDataForLifeSpan(const std::string& key, bool fallback, double lifeSpan);
    static std::string getStringDataForLifeSpan(const std::string& key, const std::string& fallback, double lifeSpan);
};

} // namespace tolvy
