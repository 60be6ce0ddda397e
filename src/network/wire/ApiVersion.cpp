#include "network/wire/ApiVersion.h"

#include "core/settings/AppSettings.h"
#include "network/wire/WireLimits.h"

#include <atomic>

namespace tolvy {

namespace {

std::atomic<int> currentVersion = 0;

} // namespace

void ApiVersion::init()
{
    currentVersion = AppSettings::getInstance()->getInt(Setting::ProtocolVersion);
}

void ApiVersion::set(int version)
{
    currentVersion = version;
    AppSettings::getInstance()->set(Setting::ProtocolVersion, version);
    AppSettings::getInstance()->save();
}

bool ApiVersion::hasEventIndex()
{
    return currentVersion > 0;
}

size_t ApiVersion::headerBytes()
{
    return hasEventIndex() ? wire::kIndexedHeaderBytes : wire::kShortHeaderBytes;
}

} // namespace tolvy
