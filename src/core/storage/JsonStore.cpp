/*
 * Turns each top-level member of a JSON object into a `Value` that already holds its readings as
 * text, number, flag and list, so the getters are mere look-ups and the parsed document is not
 * kept. Input that is not valid UTF-8 is recoded before parsing and restored afterwards, names
 * included. An empty optional marks a reading that the member's kind does not have, and the
 * getters then give the caller's fallback.
 */
#include "core/storage/JsonStore.h"

#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "ids/Token.h"

#include <nlohmann/json.hpp>
#include <utf8.h>

namespace tolvy {
namespace {

using nlohmann::json;

/// Arrays nested deeper than this read as empty texts, which keeps a hostile document off the stack.
constexpr int kMaxDepth = 16;
/// The parser takes only valid UTF-8, so in any other document the high bytes travel as private-use characters.
constexpr char32_t kSmuggledBytes = 0x10FE00;

// The byte 0xE9 becomes the character 0x10FEE9, while ASCII stays as it is, so the JSON syntax
// survives.
std::string smuggle(const std::string& bytes)
{
    std::u32string characters;
    // Unsigned on purpose: where `char` is signed, a high byte would be negative and pass for one
    // below 0x80.
    for (const uint8_t byte : bytes)
        characters += static_cast<char32_t>(byte < 0x80 ? byte : kSmuggledBytes + byte);
    return utf8::utf32to8(characters);
}

std::string unsmuggle(const std::string& text)
{
    std::string bytes;
    for (const char32_t character : utf8::utf8to32(text)) {
        // Undoes `smuggle`: 0x10FEE9 without its low eight bits is the marker, and those bits give
        // back 0xE9. Other characters, such as one from an escape, are written as UTF-8.
        if ((character & ~0xFFu) == kSmuggledBytes)
            bytes += static_cast<char>(character);
        else
            utf8::append(character, bytes);
    }
    return bytes;
}

JsonStore::Value readings(const json& value, int depth = 0)
{
    if (value.is_string()) {
        const std::string text = unsmuggle(value.get<std::string>());
        return {text, Convert::toDouble(text), Convert::toBool(text)};
    }
    if (value.is_boolean()) {
        const bool flag = value.get<bool>();
        return {Convert::toString(flag), flag ? 1 : 0, flag};
    }
    if (value.is_number()) {
        const double number = value.get<double>();
        // Integers go through a double as well, so they are exact up to 2^53; 0 gives a false flag
        // and 2.5 a true one.
        return {Convert::toString(number), number, number != 0};
    }
    // Null and objects leave with no reading at all. An array gets a text and items, but no number
    // or flag.
    JsonStore::Value list;
    if (value.is_array() && depth < kMaxDepth) {
        // An item without a text becomes an empty one, so positions hold: [1, null, 3] gives three
        // items. A member's own array has depth 0, so sixteen levels are read and a seventeenth
        // counts as empty.
        for (const json& item : value)
            list.items.push_back(readings(item, depth + 1).text.value_or(""));
        list.text = Formats::format(Token::JsonArray, ExString::join(R::text(Token::ItemSeparator), list.items));
    }
    return list;
}

} // namespace

JsonStore* JsonStore::create(const std::string& json)
{
    return make<JsonStore>(json);
}

void JsonStore::init(const std::string& text)
{
    members_.clear();
    // The last argument turns exceptions off: a syntax error gives a discarded value, which is no
    // object, and the store stays empty.
    const json document = json::parse(utf8::is_valid(text) ? text : smuggle(text), nullptr, false);
    if (!document.is_object())
        return;
    for (const auto& member : document.items())
        members_[unsmuggle(member.key())] = readings(member.value());
}

const JsonStore::Value* JsonStore::getValue(const StoreKey& key) const
{
    const auto found = members_.find(key);
    // The pointer leads into the map and is valid until the store is filled again or replaced.
    return found == members_.end() ? nullptr : &found->second;
}

std::string JsonStore::getString(const StoreKey& key, const std::string& fallback) const
{
    const Value* value = getValue(key);
    return value ? value->text.value_or(fallback) : fallback;
}

double JsonStore::getDouble(const StoreKey& key, double fallback) const
{
    const Value* value = getValue(key);
    return value ? value->number.value_or(fallback) : fallback;
}

float JsonStore::getFloat(const StoreKey& key, float fallback) const
{
    return static_cast<float>(getDouble(key, fallback));
}

int JsonStore::getInt(const StoreKey& key, int fallback) const
{
    return Formats::toInt(getDouble(key, fallback));
}

int8_t JsonStore::getByte(const StoreKey& key, int8_t fallback) const
{
    // The cast keeps the low eight bits, so 200 comes out as -56.
    return static_cast<int8_t>(getInt(key, fallback));
}

bool JsonStore::getBool(const StoreKey& key, bool fallback) const
{
    const Value* value = getValue(key);
    return value ? value->flag.value_or(fallback) : fallback;
}

std::vector<std::string> JsonStore::getStringArray(const StoreKey& key) const
{
    const Value* value = getValue(key);
    // A single text is not taken for a list of one: anything but an array gives an empty list.
    return value ? value->items : std::vector<std::string>();
}

ValueStore* JsonStore::getValues() const
{
    auto* values = make<ValueStore>();
    // Members without a text are entered as empty ones, so their names still show up.
    for (const auto& [name, value] : members_)
        values->set(name, value.text.value_or(""));
    return values;
}

} // namespace tolvy
