/*
 * Answers queries about event codes from two maps, event to code and name to code, both filled
 * from one list in the constructor. Nothing changes them afterwards, so readers need no lock.
 * Going from a code back to its names has no map of its own and scans the name map.
 */
#include "network/wire/Events.h"

#include "core/text/R.h"
#include "core/util/ExString.h"
#include "core/util/Log.h"
#include "ids/Token.h"
#include "network/wire/EventCodes.h"

#include <algorithm>

namespace tolvy {

namespace {

constexpr Event kSyncEvents[] = {
    Event::JoinTable,      Event::LeaveTable,     Event::PlayerStatusChanged, Event::BetChanged,
    Event::PrepareNewGame, Event::TableAutoStart, Event::DealCards,           Event::AutoWin,
    Event::Discard,        Event::Slash,          Event::IngameIdle,          Event::FinishGame,
    Event::JackpotUpdate,  Event::JackpotWin,     Event::AssignTableOwner,    Event::PlayerMoneyChanged,
};

} // namespace

// The names are the shipped ones: a text that the server replaces must not change what a message means.
Events::Events() : nameSeparator_(R::text(Token::EventNameSeparator, true))
{
    // The cast reads the byte as signed, so a code of 200 is held and compared as -56.
    for (const auto [event, code] : eventCodes())
        codesByName_[R::text(event, true)] = codesByEvent_[event] = static_cast<int8_t>(code);
}

const Events* Events::getInstance()
{
    static const Events* instance = new Events;
    return instance;
}

int8_t Events::get(Event event)
{
    // `at` throws for an event that the code list lacks.
    return getInstance()->codesByEvent_.at(event);
}

int8_t Events::get(const std::string& name)
{
    const auto& codes = getInstance()->codesByName_;
    if (const auto found = codes.find(name); found != codes.end())
        return found->second;
    debug("Events::getName INVALID");
    return 0;
}

std::string Events::getName(int8_t code)
{
    std::vector<std::string> names;
    for (const auto& [name, itsCode] : getInstance()->codesByName_) {
        if (itsCode == code)
            names.push_back(name);
    }
    return ExString::join(getInstance()->nameSeparator_, names);
}

bool Events::isSync(int8_t code)
{
    // Codes are compared, not events, so an unlisted event that shares a code with a listed one
    // counts too.
    return std::ranges::any_of(kSyncEvents, [code](Event event) { return get(event) == code; });
}

} // namespace tolvy
