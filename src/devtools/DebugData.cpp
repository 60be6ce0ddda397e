#include "devtools/DebugData.h"

#include "core/cache/FacebookCache.h"
#include "core/cache/FileCache.h"
#include "core/storage/ExUserDefault.h"
#include "core/storage/PathUtil.h"
#include "core/util/Log.h"
#include "devtools/Debugger.h"
#include "host/Native.h"
#include "ids/FileName.h"
#include "network/entities/ServerEntities.h"

#include <nlohmann/json.hpp>

namespace tolvy {
namespace {

using Layer = AppSettings::Layer;

/// The password and the access token never appear in a layer at all.
constexpr Setting kSecrets[] = {Setting::IapSecret, Setting::BillingSecret, Setting::PushToken};
/// The user's settings keep a copy of these two layers, as JSON.
constexpr std::pair<Setting, Layer> kStoredLayers[] = {{Setting::ServerSettingsJson, Layer::Server},
                                                       {Setting::WebSettingsJson, Layer::Web}};
constexpr const char* kMask = "••••••••";

/// The server can rename a key, and a value may be stored under either name.
bool isKeyOf(Setting setting, const std::string& key)
{
    return key == R::text(setting) || key == R::text(setting, true);
}

bool isSecret(const std::string& key)
{
    return std::ranges::any_of(kSecrets, [&](Setting secret) { return isKeyOf(secret, key); });
}

ValueStore::Entries withoutSecrets(ValueStore::Entries entries)
{
    std::erase_if(entries, [](const auto& entry) { return isSecret(entry.first); });
    return entries;
}

/// A layer whose stored copies of other layers have lost their secrets.
ValueStore::Entries readLayer(Layer layer)
{
    const AppSettings* settings = AppSettings::getInstance();
    ValueStore::Entries entries = settings->getLayer(layer);
    for (auto& [key, value] : entries) {
        for (const auto& [setting, stored] : kStoredLayers) {
            if (isKeyOf(setting, key)) {
                value = nlohmann::json(withoutSecrets(settings->getLayer(stored)))
                            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            }
        }
    }
    return entries;
}

bool exportLog()
{
    const std::string path = PathUtil::getExternalFile(R::text(FileName::ExportedLog));
    PathUtil::deleteFile(path);
    Native::getInstance()->exportLogs(path);
    // A host may know only its own lines.
    std::string log = PathUtil::readText(path);
    for (const std::string& line : Debugger::getIntance()->getLogs())
        log += line + '\n';
    return PathUtil::write(path, log);
}

bool exportSettings()
{
    ExUserDefault copy({}, "userDefaultRoot");
    for (const auto& [key, value] : withoutSecrets(readLayer(Layer::User)))
        copy.getStore()->set(key, value);
    return copy.saveAs(PathUtil::getExternalFile(R::text(FileName::ExportedSettings)));
}

} // namespace

ValueStore::Entries DebugData::getShownSettings(Layer layer)
{
    ValueStore::Entries entries = readLayer(layer);
    for (auto& [key, value] : entries) {
        if (isSecret(key))
            value = kMask;
    }
    return entries;
}

bool DebugData::exportAll()
{
    const bool logExported = exportLog();
    return exportSettings() && logExported;
}

bool DebugData::clearCaches()
{
    const bool cleared = FileCache::getInstance()->clear();
    if (!cleared)
        warn("DebugScene::initOtherScenes can't clear cache folder");
    ServerEntities::getInstance()->reset();
    return cleared;
}

bool DebugData::clearAll()
{
    const bool cachesCleared = clearCaches();
    FacebookCache::getInstance()->clear();
    return AppSettings::getInstance()->clearUserSettings() && cachesCleared;
}

} // namespace tolvy
