/*
 * Keeps named values in one JSON object, loaded from `preferences.json` on first use and held in
 * memory from then on. Reads look only at memory; setters change it, mark it unsaved and rewrite
 * the whole file. A failed write leaves the mark, so the next setter or `flush` tries again.
 */
#include "platform/engine/services/Preferences.h"

#include "platform/engine/base/EngineLog.h"
#include "platform/engine/services/Files.h"

#include <nlohmann/json.hpp>

namespace tolvy {
namespace {

using Json = nlohmann::json;

struct Store {
    std::string path = Files::writableFolder() + "preferences.json";
    // `path` must be declared first, as this reads it. The last argument turns exceptions off:
    // text that can't be parsed gives a discarded value, which the constructor replaces with an
    // empty object.
    Json values = Json::parse(Files::readText(path), nullptr, false);
    bool isSaved = true;

    Store()
    {
        if (!values.is_object())
            values = Json::object();
        // Only plain values are ever stored, and writing a deeply nested one back would exhaust the stack.
        for (auto entry = values.begin(); entry != values.end();)
            entry = entry->is_structured() ? values.erase(entry) : std::next(entry);
    }
};

Store& store()
{
    static auto* shared = new Store;
    return *shared;
}

template <class T>
T get(const std::string& key, const T& fallback, bool (Json::*hasType)() const)
{
    const auto entry = store().values.find(key);
    return entry != store().values.end() && (*entry.*hasType)() ? entry->get<T>() : fallback;
}

void set(const std::string& key, const Json& value)
{
    Json& stored = store().values[key];
    // The types are compared too because JSON counts 1 and 1.0 as equal: after `setInt` with 1,
    // `setDouble` with 1.0 must still store. A new key starts as null, so it differs.
    if (stored.type() != value.type() || stored != value) {
        stored = value;
        store().isSaved = false;
    }
    Preferences::flush();
}

} // namespace

bool Preferences::getBool(const std::string& key, bool fallback)
{
    return get(key, fallback, &Json::is_boolean);
}

int Preferences::getInt(const std::string& key, int fallback)
{
    return get(key, fallback, &Json::is_number_integer);
}

double Preferences::getDouble(const std::string& key, double fallback)
{
    return get(key, fallback, &Json::is_number);
}

std::string Preferences::getString(const std::string& key, const std::string& fallback)
{
    return get(key, fallback, &Json::is_string);
}

void Preferences::setBool(const std::string& key, bool value)
{
    set(key, value);
}

void Preferences::setInt(const std::string& key, int value)
{
    set(key, value);
}

void Preferences::setDouble(const std::string& key, double value)
{
    set(key, value);
}

void Preferences::setString(const std::string& key, const std::string& value)
{
    set(key, value);
}

bool Preferences::flush()
{
    Store& kept = store();
    // Text that isn't valid UTF-8 gets replacement characters, where the default would throw.
    if (!kept.isSaved)
        kept.isSaved = Files::write(kept.path, kept.values.dump(2, ' ', false, Json::error_handler_t::replace));
    if (!kept.isSaved)
        engineLog("Preferences::flush can't write " + kept.path);
    return kept.isSaved;
}

} // namespace tolvy
