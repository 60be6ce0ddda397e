#pragma once

#include "core/storage/ValueStore.h"

#include <optional>

namespace tolvy {

/// The top-level members of a JSON object, each readable as any type. Anything but an object gives an empty store.
class JsonStore : public Ref {
public:
    /// What a member gives as each type; nothing where its kind has no such reading.
    struct Value {
        std::optional<std::string> text;
        std::optional<double> number;
        std::optional<bool> flag;
        std::vector<std::string> items;
    };

    static JsonStore* create(const std::string& json);

    JsonStore() = default;
    explicit JsonStore(const std::string& json) { init(json); }
    void init(const std::string& json);

    bool has(const StoreKey& key) const { return members_.contains(key); }
    const Value* getValue(const StoreKey& key) const;

    std::string getString(const StoreKey& key, const std::string& fallback = {}) const;
    std::string get(const StoreKey& key, const std::string& fallback = {}) const { return getString(key, fallback); }
    double getDouble(const StoreKey& key, double fallback = 0) const;
    float getFloat(const StoreKey& key, float fallback = 0) const;
    int getInt(const StoreKey& key, int fallback = 0) const;
    int8_t getByte(const StoreKey& key, int8_t fallback = 0) const;
    bool getBool(const StoreKey& key, bool fallback = false) const;
    std::vector<std::string> getStringArray(const StoreKey& key) const;

    /// Every member as a text, in a new autoreleased store.
    ValueStore* getValues() const;

private:
    std::map<std::string, Value> members_;
};

} // namespace tolvy
