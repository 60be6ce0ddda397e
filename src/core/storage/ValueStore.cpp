#include "core/storage/ValueStore.h"

#include "core/util/ExString.h"
#include "core/util/ExVector.h"

namespace tolvy {
namespace {

constexpr const char* kListSeparator = "|";

} // namespace

std::string ValueStore::get(const StoreKey& key, const std::string& fallback) const
{
    const auto found = entries_.find(key);
    return found == entries_.end() ? fallback : found->second;
}

int ValueStore::getInt(const StoreKey& key, const std::vector<std::string>& names, const std::vector<int>& values,
                       int fallback) const
{
    const int index = ExVector::findIndex(names, get(key));
    return index >= 0 && index < std::ssize(values) ? values[index] : fallback;
}

std::vector<std::string> ValueStore::getStringArray(const StoreKey& key) const
{
    return ExString::split(get(key), kListSeparator);
}

std::string ValueStore::fill(std::string text) const
{
    for (const auto& [key, value] : entries_)
        text = ExString::replaceAll(text, key, value);
    return text;
}

void ValueStore::set(const StoreKey& key, const std::string& value)
{
    entries_[key] = value;
    if (setHook_)
        setHook_(key, value);
}

void ValueStore::set(const StoreKey& key, const std::vector<std::string>& items)
{
    set(key, ExString::join(kListSeparator, items));
}

void ValueStore::remove(const StoreKey& key)
{
    entries_.erase(key);
    if (removeHook_)
        removeHook_(key);
}

} // namespace tolvy
