#pragma once

#include "ids/TextId.h"

#include <map>
#include <string>

namespace tolvy {

/// The one lookup of texts, keys and file names. A text that the server sent wins over the shipped one. Any thread
/// may use it.
class R {
public:
    template <TextId Id>
    static std::string text(Id id, bool localOnly = false)
    {
        return text(static_cast<int>(id), localOnly);
    }

    /// For an id that arrives as a number; empty when it is beyond the table.
    static std::string text(int id, bool localOnly = false);

    /// Called whenever the server's texts are loaded, replaced or dropped. The keys are ids in decimal.
    static void setServerTexts(std::map<std::string, std::string> texts);
};

/// The id `steps` rows further on, in a run of related texts.
template <TextId Id>
constexpr Id idAfter(Id first, int steps)
{
    return static_cast<Id>(static_cast<int>(first) + steps);
}

} // namespace tolvy
