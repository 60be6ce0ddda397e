#include "host/LocationBridge.h"

#include "core/util/Log.h"
#include "platform/engine/services/Preferences.h"
#include "platform/jni/JavaMethod.h"

#include <fmt/printf.h>

namespace tolvy {
namespace {

constexpr const char* kPositionKey = "LOCATION_KEY";
constexpr size_t kMaxPositionBytes = 999;

/// The host's location service.
class InterfaceJNI {
public:
    static void getLocation() { method("getLocation", "()V").call(); }
    static bool isLocationServiceEnabled() { return method("isServiceEnabled", "()Z").call<bool>(); }
    static void openServiceSettings() { method("openServiceSettings", "()V").call(); }

private:
    static JavaMethod method(const char* name, const char* signature)
    {
        debug("InterfaceJNI::%s()", name);
        return {"org/quorbalt/location/LocationHost", name, signature};
    }
};

} // namespace

LocationBridge::LocationBridge() : positionText_(Preferences::getString(kPositionKey).substr(0, kMaxPositionBytes)) {}

LocationBridge* LocationBridge::getInstance()
{
    static auto* instance = new LocationBridge;
    return instance;
}

bool LocationBridge::isLocationServiceEnabled() const
{
    return InterfaceJNI::isLocationServiceEnabled();
}

bool LocationBridge::isLocationAvailable() const
{
    if (positionText_.empty())
        debug("isLocationAvailable returns FALSE !!");
    return !positionText_.empty();
}

void LocationBridge::openServiceSettings() const
{
    InterfaceJNI::openServiceSettings();
}

void LocationBridge::getLocation(Callback callback)
{
    callback_ = std::move(callback);
    InterfaceJNI::getLocation();
}

void LocationBridge::getLocationDone(float latitude, float longitude)
{
    positionText_ = fmt::sprintf("lati=%f&longi=%f", latitude, longitude);
    Preferences::setString(kPositionKey, positionText_);
    debug("setting LOCATION_KEY=%s", positionText_);
    // A copy, because the callback may replace itself.
    if (const Callback callback = callback_)
        callback(longitude, latitude);
}

extern "C" JNIEXPORT void JNICALL Java_org_quorbalt_location_LocationHost_nativeupdatePosition(JNIEnv*, jclass,
                                                                                               jdouble preciseLatitude,
                                                                                               jdouble preciseLongitude)
{
    const auto latitude = static_cast<float>(preciseLatitude);
    const auto longitude = static_cast<float>(preciseLongitude);
    debug("Java_org_quorbalt_location_LocationHost_nativeupdatePosition LOC %f, %f", latitude, longitude);
    LocationBridge::getInstance()->getLocationDone(latitude, longitude);
}

} // namespace tolvy
