#pragma once

#include "ids/Event.h"

#include <cstdint>
#include <map>
#include <string>

namespace tolvy {

/// The table from events and their names to the codes on the wire. The first use, on the main thread, builds it; from
/// then on any thread may ask.
class Events {
public:
    static const Events* getInstance();

    static int8_t get(Event event);
    /// An unknown name is logged and gives 0, the code of the disconnect event.
    static int8_t get(const std::string& name);
    /// All names of a code in one text, for the log.
    static std::string getName(int8_t code);
    /// Whether the code is one of the table events that both sides count, to tell what a reconnecting player missed.
    static bool isSync(int8_t code);

private:
    Events();

    std::map<Event, int8_t> codesByEvent_;
    std::map<std::string, int8_t> codesByName_;
    std::string nameSeparator_;
};

} // namespace tolvy
