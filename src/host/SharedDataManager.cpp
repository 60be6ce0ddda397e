#include "host/SharedDataManager.h"

#include "core/settings/AppSettings.h"
#include "host/HostClasses.h"
#include "host/Native.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/services/Preferences.h"
#include "platform/jni/JavaMethod.h"

namespace tolvy {
namespace {

JavaMethod activity(const char* name, const char* signature)
{
    return {kMainActivityClass, name, signature};
}

std::string askText(const char* method)
{
    return activity(method, "()Ljava/lang/String;").call<std::string>();
}

/// False for the empty key, under which nothing is stored.
bool stampNow(const std::string& key)
{
    SharedDataManager::setTimeStampForKey(key, Clock::epochSeconds());
    return !key.empty();
}

bool isStale(const std::string& key, double lifeSpan)
{
    return Clock::epochSeconds() > SharedDataManager::getTimeStampForKey(key) + lifeSpan;
}

} // namespace

std::string SharedDataManager::getClientId()
{
    return askText("getClientId");
}

std::string SharedDataManager::buildClientInfo()
{
    const int deviceSettings = AppSettings::getInstance()->getInt(AppSettings::kDeviceSettingBitset);
    return activity("getClientInfo", "(IILjava/lang/String;)Ljava/lang/String;")
        .call<std::string>(deviceSettings, NETWORK_VERSION, Native::getInstance()->getAppVersion());
}

std::string SharedDataManager::getReferrer()
{
    return askText("getReferrerString");
}

std::string SharedDataManager::getMacAddress()
{
    return askText("getMacAddress");
}

std::string SharedDataManager::getAppId()
{
    return askText("getAppId");
}

int SharedDataManager::getContentProviderId()
{
    return activity("getContentProviderId", "()I").call<int>();
}

std::string SharedDataManager::getTelcoName()
{
    return askText("getTelcoName");
}

std::string SharedDataManager::getTelcoMCC()
{
    return askText("getTelcoMCC");
}

std::string SharedDataManager::getTelcoMNC()
{
    return askText("getTelcoMNC");
}

std::string SharedDataManager::getTelcoIsoMCC()
{
    return askText("getTelcoIsoMCC");
}

bool SharedDataManager::isReviewByHuman()
{
    const std::string version = Native::getInstance()->getAppVersion();
    return activity("isReviewByHuman", "(ILjava/lang/String;)I").call<int>(NETWORK_VERSION, version) != 0;
}

std::string SharedDataManager::systemFormatDate(double epochSeconds, const std::string& format)
{
    return activity("systemFormatDate", "(DLjava/lang/String;)Ljava/lang/String;")
        .call<std::string>(epochSeconds, format);
}

double SharedDataManager::getTimeStampForKey(const std::string& key)
{
    if (key.empty())
        return 0;
    return static_cast<double>(activity("getTimeStampForKey", "(Ljava/lang/String;)J").call<int64_t>(key));
}

void SharedDataManager::setTimeStampForKey(const std::string& key, double seconds)
{
    const auto stamp = static_cast<int64_t>(seconds < 0 ? Clock::epochSeconds() : seconds);
    if (!key.empty())
        activity("setTimeStampForKey", "(Ljava/lang/String;J)V").call(key, stamp);
}

std::vector<std::string> SharedDataManager::getAllKeys(const std::string& prefix)
{
    return activity("getAllKeys", "(Ljava/lang/String;)[Ljava/lang/String;").call<std::vector<std::string>>(prefix);
}

void SharedDataManager::setIntDataWithTimeStamp(const std::string& key, int value)
{
    if (stampNow(key))
        Preferences::setInt(key, value);
}

void SharedDataManager::setDoubleDataWithTimeStamp(const std::string& key, double value)
{
    if (stampNow(key))
        Preferences::setDouble(key, value);
}

void SharedDataManager::setBoolDataWithTimeStamp(const std::string& key, bool value)
{
    if (stampNow(key))
        Preferences::setBool(key, value);
}

void SharedDataManager::setStringDataWithTimeStamp(const std::string& key, const std::string& value)
{
    if (stampNow(key))
        Preferences::setString(key, value);
}

int SharedDataManager::getIntDataForLifeSpan(const std::string& key, int fallback, double lifeSpan)
{
    return isStale(key, lifeSpan) ? fallback : Preferences::getInt(key, fallback);
}

double SharedDataManager::getDoubleDataForLifeSpan(const std::string& key, double fallback, double lifeSpan)
{
    return isStale(key, lifeSpan) ? fallback : Preferences::getDouble(key, fallback);
}

bool SharedDataManager::getBoolDataForLifeSpan(const std::string& key, bool fallback, double lifeSpan)
{
    return isStale(key, lifeSpan) ? fallback : Preferences::getBool(key, fallback);
}

std::string SharedDataManager::getStringDataForLifeSpan(const std::string& key, const std::string& fallback,
                                                        double lifeSpan)
{
    return isStale(key, lifeSpan) ? fallback : Preferences::getString(key, fallback);
}

} // namespace tolvy
