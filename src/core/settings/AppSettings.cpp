/*
 * Resolves a key by asking the server's JSON, then the web's, then the user's file and last the
 * built-in defaults, while credentials are diverted to their own store on reading and writing. The
 * typed getters share `lookUp`, which holds the mutex while it reads the layers; a change of a
 * layer after construction takes the same mutex. Both JSON documents are also saved as texts in
 * the user's layer, from which the constructor rebuilds them at the next start. A web download
 * ends in `updateWebSettings`, through the callback given to the loader.
 */
#include "core/settings/AppSettings.h"

#include "core/session/Global.h"
#include "core/settings/DefaultSettings.h"
#include "core/settings/WebSettingLoader.h"
#include "core/storage/ExUserDefault.h"
#include "core/storage/JsonStore.h"
#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "core/util/Rnd.h"
#include "ids/Token.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/engine/base/EngineLog.h"

#include <atomic>
#include <mutex>

namespace tolvy {
namespace {

// Whatever is listed here is diverted on reads and writes, removed from the user's file at start,
// left out of `getLayer` and forgotten by `clearUserSettings`.
constexpr Setting kCredentials[] = {Setting::LoginPassword, Setting::FacebookToken};

// Kept apart from the instance so that `initialized` can ask without creating the settings.
std::atomic<bool> created = false;

/// The name under which the credential store keeps the key's value, if it is a credential. That is always the shipped
/// key: a server that renames it must not get a password into the plain file.
std::optional<std::string> credentialName(const std::string& key)
{
    for (const Setting credential : kCredentials) {
        std::string name = R::text(credential, true);
        // The current name is matched too, so a value saved under the shipped key is still found
        // after a rename.
        if (key == name || key == R::text(credential))
            return name;
    }
    return std::nullopt;
}

} // namespace

/// The layers and what fills them.
struct AppSettings::State {
    // Has to stay the first member: the constructor of `AppSettings` fills `State` as an aggregate
    // and gives a value for this one alone.
    WebSettingLoader loader;
    ExUserDefault userFile{"TUserDefault.xml", "userDefaultRoot"};
    JsonStore web;
    JsonStore server;
    ValueStore defaults;
    /// Held to change a layer, and to read one, since the connect thread reads too.
    std::mutex mutex;

    ValueStore& user() { return *userFile.getStore(); }

    /// `ask(store, fallback)` reads the key from one layer.
    template <class T, class Ask>
    T lookUp(const StoreKey& key, Ask ask)
    {
        // The secret is wrapped in a store with one entry, so the same `ask` converts it to the
        // wanted type. An absent credential never falls through to the layers.
        if (const auto name = credentialName(key)) {
            ValueStore secret;
            secret.set(key, CredentialStore::get(*name));
            return ask(secret, T{});
        }
        // Held while `ask` runs, so `ask` must not call back into the settings: this mutex is not
        // recursive.
        const std::scoped_lock lock(mutex);
        // Having the key is enough to answer. If the server sends null for it, a text reads as
        // empty and a number as 0, even when the user's file has a value.
        for (const JsonStore* layer : {&server, &web}) {
            if (layer->has(key))
                return ask(*layer, T{});
        }
        // The default is read first because it is handed on as the fallback for the user's entry.
        T fallback = ask(defaults, T{});
        return user().exists(key) ? ask(user(), fallback) : fallback;
    }

    void replace(JsonStore& layer, const std::string& json)
    {
        // Parsed before the lock is taken, so a reader on another thread waits for the copy alone
        // and sees either the old document or the new one.
        const JsonStore parsed(json);
        const std::scoped_lock lock(mutex);
        layer = parsed;
    }
};

AppSettings* AppSettings::getInstance()
{
    static AppSettings* const instance = [] {
        auto* settings = new AppSettings;
        // Set after the constructor has returned, so `initialized` is still false while the file
        // is being read.
        created = true;
        return settings;
    }();
    return instance;
}

bool AppSettings::initialized()
{
    return created;
}

AppSettings::AppSettings()
    : state_(new State{WebSettingLoader([this](const std::string& json) { updateWebSettings(json); },
                                        [] { engineLog("AppSettings::loadWebSettings failed"); })})
{
    state_->userFile.init();
    // This takes a credential out of memory; the file loses it at the next `save`.
    for (const Setting credential : kCredentials)
        state_->user().remove(R::text(credential, true));
    // The user's file must be loaded by now, since both JSON texts come from it.
    state_->web.init(state_->user().get(Setting::WebSettingsJson));
    state_->server.init(state_->user().get(Setting::ServerSettingsJson));
    initDefaultValues(state_->defaults);
}

// Defined here because `State` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
AppSettings::~AppSettings() = default;

std::string AppSettings::getString(const StoreKey& key) const
{
    return state_->lookUp<std::string>(key, [&](auto& store, const auto& other) { return store.get(key, other); });
}

std::string AppSettings::getFirst(const std::vector<StoreKey>& keys) const
{
    // Emptiness is judged after the layers are resolved: an empty text from the server for the
    // first key leads to the second key, not to the user's value of the first.
    for (const StoreKey& key : keys) {
        if (std::string value = getString(key); !value.empty())
            return value;
    }
    return {};
}

double AppSettings::getDouble(const StoreKey& key) const
{
    return state_->lookUp<double>(key, [&](auto& store, double other) { return store.getDouble(key, other); });
}

float AppSettings::getFloat(const StoreKey& key) const
{
    return static_cast<float>(getDouble(key));
}

int AppSettings::getInt(const StoreKey& key) const
{
    return Formats::toInt(getDouble(key));
}

bool AppSettings::getBool(const StoreKey& key) const
{
    return state_->lookUp<bool>(key, [&](auto& store, bool other) { return store.getBool(key, other); });
}

std::vector<std::string> AppSettings::getStringArray(const StoreKey& key) const
{
    return state_->lookUp<std::vector<std::string>>(
        key, [&](auto& store, const auto&) { return store.getStringArray(key); });
}

std::string AppSettings::formatSetting(Setting pattern, FormatArgs arguments) const
{
    // The built-in pattern is read without the lock, since nothing writes to the defaults after
    // construction.
    return formatOr(PatternStyle::Positional, getString(pattern), state_->defaults.get(pattern), arguments);
}

void AppSettings::setText(const std::string& key, const std::string& value)
{
    if (const auto name = credentialName(key)) {
        CredentialStore::set(*name, value);
        return;
    }
    const std::scoped_lock lock(state_->mutex);
    // While the server or web layer has the same key, reads go on giving that layer's value and
    // not this one.
    state_->user().set(key, value);
}

bool AppSettings::save()
{
    return state_->userFile.save();
}

bool AppSettings::clearUserSettings()
{
    bool forgotten = true;
    // `&=` does not short-circuit, so the second credential is cleared even if the first one
    // fails.
    for (const Setting credential : kCredentials)
        forgotten &= CredentialStore::set(R::text(credential, true), "");
    const std::scoped_lock lock(state_->mutex);
    // The file stands on the left of `&&` so that it is cleared whatever became of the
    // credentials. The web and server layers stay in memory; their saved texts go with the file.
    return state_->userFile.clear() && forgotten;
}

ValueStore::Entries AppSettings::getLayer(Layer layer) const
{
    const ValueStore* store = layer == Layer::Server ? state_->server.getValues()
                              : layer == Layer::Web  ? state_->web.getValues()
                              : layer == Layer::User ? &state_->user()
                                                     : &state_->defaults;
    // A copy, so that taking out the credentials leaves the layer itself alone.
    ValueStore::Entries entries = store->getEntries();
    std::erase_if(entries, [](const auto& entry) { return credentialName(entry.first).has_value(); });
    return entries;
}

ExUserDefault* AppSettings::getUserFile()
{
    return &state_->userFile;
}

void AppSettings::updateServerSettings(const std::string& json)
{
    set(Setting::ServerSettingsJson, json);
    save();
    state_->replace(state_->server, json);
}

void AppSettings::updateWebSettings(const std::string& json)
{
    // The layer changes before the callbacks run, so a callback that reads a setting gets the
    // fresh value.
    state_->replace(state_->web, json);
    // Asks the web layer directly: the same key in the server's or the user's layer does not
    // trigger the callback.
    if (onUpdateRequired && state_->web.getBool(Setting::UpdateRequired))
        onUpdateRequired();
    if (onWebNotice && state_->web.has(Setting::WebNotice))
        onWebNotice(state_->web.getString(Setting::WebNotice));
    set(Setting::WebSettingsJson, json);
    save();
}

void AppSettings::loadWebSettings()
{
    state_->loader.load(getWebSettingUrls());
}

std::vector<std::string> AppSettings::getWebSettingUrls() const
{
    std::vector urls{getWebSettingUrl(getFirst({Setting::ServerHostOverride, Setting::WebSettingsSource}))};
    for (const std::string& source :
         ExString::split(getString(Setting::WebSettingsMoreSources), R::text(Token::SourceSeparator)))
        urls.push_back(getWebSettingUrl(source));
    // Used as it stands, without the query that the other sources get.
    urls.push_back(getString(Setting::WebSettingsLastUrl));
    return urls;
}

std::string AppSettings::getWebSettingUrl(const std::string& source) const
{
    // A source that begins with the scheme is the base of the URL itself; any other is filled into
    // the pattern first.
    const bool isUrl = source.starts_with(R::text(Token::UrlScheme));
    const DeviceInfo* device = Global::getInstance()->getDeviceInfo();
    const auto encode = ExString::urlEncode;
    return Formats::format(Token::WebSettingsQuery, isUrl ? source : format(Setting::WebSettingsPattern, source),
                           encode(device->appId), encode(device->clientId), DeviceInfo::getContentProviderId(),
                           encode(device->platform), encode(device->version), Rnd::getInt());
}

} // namespace tolvy
