#include "host/Native.h"

#include "core/util/Log.h"
#include "host/HostClasses.h"
#include "host/JniCaller.h"
#include "platform/engine/Director.h"

namespace tolvy {
namespace {

JniCaller activity(HostName method)
{
    return {kMainActivityClass, hostText(method)};
}

} // namespace

Native* Native::getInstance()
{
    static Native instance;
    return &instance;
}

bool Native::isInternetAvailable() const
{
    return activity(HostName::IsInternetAvailable).getInt() != 0;
}

bool Native::isInstalled(const std::string& package) const
{
    return activity(HostName::IsInstalled).getInt(package) != 0;
}

int Native::getContentProviderId() const
{
    return activity(HostName::GetContentProviderId).getInt();
}

std::string Native::getSubContentProvider() const
{
    return activity(HostName::GetSubContentProvider).getString();
}

std::string Native::getAppId() const
{
    return activity(HostName::GetAppId).getString();
}

std::string Native::getAppVersion() const
{
    return JniCaller(kMainActivityClass, "getAppVersion").getString();
}

std::string Native::getMacAddress() const
{
    return activity(HostName::GetMacAddress).getString();
}

std::string Native::getClientId() const
{
    return activity(HostName::GetClientId).getString();
}

std::string Native::getClientInfo(int deviceSettings, int networkVersion, const std::string& appVersion) const
{
    return activity(HostName::GetClientInfo).getString(deviceSettings, networkVersion, appVersion);
}

std::string Native::getTelcoName() const
{
    return activity(HostName::GetTelcoName).getString();
}

std::string Native::getTelcoMCCMNC() const
{
    return activity(HostName::GetTelcoMCCMNC).getString();
}

std::string Native::getTelcoMNC() const
{
    return activity(HostName::GetTelcoMNC).getString();
}

std::string Native::getTelcoMCC() const
{
    return activity(HostName::GetTelcoMCC).getString();
}

std::string Native::getTelcoIsoMCC() const
{
    return activity(HostName::GetTelcoIsoMCC).getString();
}

double Native::getFreeMem() const
{
    return activity(HostName::GetFreeMem).getDouble();
}

double Native::getTotalMem() const
{
    return activity(HostName::GetTotalMem).getDouble();
}

Vec2 Native::getCoordinateRoot() const
{
    const std::vector<int> root = activity(HostName::GetCoordinateRoot).getIntArray();
    if (root.size() < 2)
        return {};
    return Vec2(root[0], root[1]) * Director::getInstance()->getViewScale();
}

void Native::vibrate() const
{
    activity(HostName::Vibrate).invoke();
}

void Native::playSystemNotifySound() const
{
    activity(HostName::PlaySystemNotifySound).invoke();
}

void Native::openUrl(const std::string& url) const
{
    debug("Native::openUrl %s", url);
    activity(HostName::OpenUrl).invoke(url);
}

void Native::openMarket(const std::string& link) const
{
    activity(HostName::OpenMarket).invoke(link);
}

void Native::navigateMarket(const std::string& link) const
{
    activity(HostName::NavigateMarket).invoke(link);
}

void Native::sendMail(const std::string& address) const
{
    activity(HostName::SendMail).invoke(address);
}

void Native::goiDien(const std::string& number) const
{
    activity(HostName::CallSupporter).invoke(number);
}

void Native::guiTin(const std::string& number, const std::string& text) const
{
    activity(HostName::SendSMS).invoke(number, text);
}

std::string Native::getExternalStoragePath() const
{
    return activity(HostName::GetExternalStoragePath).getString();
}

void Native::exportLogs(const std::string& path) const
{
    debug("Native::exportLogs %s", path);
    activity(HostName::ExportLogs).invoke(path);
}

bool Native::deleteFolder(const std::string& path) const
{
    return JniCaller(kMainActivityClass, "deleteFolder").getBool(path);
}

bool Native::copyFile(const std::string& from, const std::string& to) const
{
    return activity(HostName::CopyFile).getBool(from, to);
}

} // namespace tolvy
