#pragma once

#include "core/storage/ValueStore.h"
#include "core/util/FormatArg.h"
#include "ids/Setting.h"

#include <memory>

namespace tolvy {

class ExUserDefault;

/// The one source of configuration. A key is a `Setting`, or its text. The first layer that has the key answers; a key
/// that none has reads as empty, 0 or false. The password and the access token bypass the layers and live in the
/// credential store. Any thread may read; only the main thread changes anything.
class AppSettings {
public:
    /// In the order in which they are asked.
    enum class Layer { Server, Web, User, Defaults };

    static constexpr const char* kLastSettingTime = "last_setting_time";
    static constexpr const char* kDeviceSettingBitset = "devicesettingbitset";
    static constexpr const char* kScrambleKey = "scramble_key";

    static AppSettings* getInstance();
    static bool initialized();

    /// Reads the user's file, and the web and server settings that are kept in it.
    AppSettings();
    ~AppSettings();

    std::string getString(const StoreKey& key) const;
    std::string get(const StoreKey& key) const { return getString(key); }
    /// The first value that is not empty.
    std::string getFirst(const std::vector<StoreKey>& keys) const;
    double getDouble(const StoreKey& key) const;
    float getFloat(const StoreKey& key) const;
    int getInt(const StoreKey& key) const;
    bool getBool(const StoreKey& key) const;
    std::vector<std::string> getStringArray(const StoreKey& key) const;

    /// Fills a setting that is a positional pattern; a bad one gives way to the built-in default.
    template <class... Args>
    std::string format(Setting pattern, const Args&... args) const
    {
        return formatSetting(pattern, {FormatArg(args)...});
    }

    /// Writes a text, number, bool or list of texts to the user's layer. It reaches the disk on `save`.
    template <class T>
    void set(const StoreKey& key, const T& value)
    {
        ValueStore converted;
        converted.set(key, value);
        setText(key, converted.get(key));
    }

    bool save();
    /// Keeps every layer; `clearUserSettings` is what forgets.
    void clear() {}
    /// Empties the user's layer and its file, and forgets the credentials.
    bool clearUserSettings();

    /// One layer's keys and values, for the developer tools. Credentials are never among them.
    ValueStore::Entries getLayer(Layer layer) const;
    ExUserDefault* getUserFile();

    void updateServerSettings(const std::string& json);
    void updateWebSettings(const std::string& json);
    /// Starts the download, and returns at once.
    void loadWebSettings();
    std::vector<std::string> getWebSettingUrls() const;
    std::string getWebSettingUrl(const std::string& source) const;

    /// Called when fresh web settings demand an update of the app.
    static inline std::function<void()> onUpdateRequired;
    /// Called when fresh web settings carry a message for the player.
    static inline std::function<void(const std::string& message)> onWebNotice;

private:
    struct State;

    void setText(const std::string& key, const std::string& value);
    std::string formatSetting(Setting pattern, FormatArgs arguments) const;

    std::unique_ptr<State> state_;
};

} // namespace tolvy
