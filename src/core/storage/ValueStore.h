#pragma once

#include "core/text/R.h"
#include "core/util/Convert.h"
#include "platform/engine/base/Ref.h"

#include <functional>
#include <map>

namespace tolvy {

/// A key of a store, given as a text or as the id of one.
struct StoreKey : std::string {
    StoreKey(std::string text) : std::string(std::move(text)) {}
    StoreKey(const char* text) : std::string(text) {}
    template <TextId Id>
    StoreKey(Id id) : std::string(R::text(id))
    {}
};

/// Texts by key, read and written as numbers, bools and lists. For every getter but `get`, an empty value is as good
/// as none.
class ValueStore : public Ref {
public:
    using Entries = std::map<std::string, std::string>;
    using SetHook = std::function<void(const std::string& key, const std::string& value)>;
    using RemoveHook = std::function<void(const std::string& key)>;

    void whenSet(SetHook hook) { setHook_ = std::move(hook); }
    void whenRemoved(RemoveHook hook) { removeHook_ = std::move(hook); }

    const Entries& getEntries() const { return entries_; }
    bool exists(const StoreKey& key) const { return entries_.contains(key); }

    std::string get(const StoreKey& key, const std::string& fallback = {}) const;
    std::string getString(const StoreKey& key, const std::string& fallback = {}) const { return get(key, fallback); }
    int getInt(const StoreKey& key, int fallback = 0) const { return Convert::toInt(get(key), fallback); }
    int64_t getLong(const StoreKey& key, int64_t fallback = 0) const { return Convert::toLong(get(key), fallback); }
    int8_t getByte(const StoreKey& key, int8_t fallback = 0) const { return Convert::toByte(get(key), fallback); }
    double getDouble(const StoreKey& key, double fallback = 0) const { return Convert::toDouble(get(key), fallback); }
    float getFloat(const StoreKey& key, float fallback = 0) const { return Convert::toFloat(get(key), fallback); }
    bool getBool(const StoreKey& key, bool fallback = false) const { return Convert::toBool(get(key), fallback); }
    /// The value that stands at the place where `names` has the stored text.
    int getInt(const StoreKey& key, const std::vector<std::string>& names, const std::vector<int>& values,
               int fallback) const;
    std::vector<std::string> getStringArray(const StoreKey& key) const;

    /// The text with every key in it replaced by its value.
    std::string fill(std::string text) const;

    void set(const StoreKey& key, const std::string& value);
    void set(const StoreKey& key, const std::vector<std::string>& items);

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void set(const StoreKey& key, T value)
    {
        if constexpr (TextId<T>)
            set(key, R::text(value));
        else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char> || std::is_floating_point_v<T>)
            set(key, Convert::toString(value));
        else
            set(key, Convert::toString(static_cast<int64_t>(value)));
    }

    void remove(const StoreKey& key);
    /// Calls no hook.
    void clear() { entries_.clear(); }

private:
    SetHook setHook_;
    RemoveHook removeHook_;
    Entries entries_;
};

} // namespace tolvy
