#pragma once

#include "ids/Event.h"
#include "network/connection/Handler.h"

#include <cstdint>
#include <map>
#include <optional>

namespace tolvy {

class BKEvent;

/// Which messages answer a request, as its declaration states it. A frame carries no request id, and some codes serve
/// both as a reply and as a push, so each request says how its own answer is told from a push and from the answer to
/// another request of its kind:
/// - `inTurn`: nothing in the reply tells two requests apart. Of the requests that wait for a code, one is in flight
///   at a time; the next is sent once the first is answered, lost with the link, or its turn is over.
/// - `naming`: the reply's record has a field that is the request's subject (a player's id, a table's), and only a
///   message that names it answers the request; any other goes on to the scene or the application, as a push. Two
///   requests that name the same subject still go in turn. A value that the record does not say is that id is no
///   subject: such a request goes in turn.
/// There is no default: every request that waits for a reply states its rule.
class Answer {
public:
    static Answer inTurn() { return {}; }
    /// Every reply code names the subject: the record's `field`, an int32 that many bytes into the payload.
    static Answer naming(const char* field, int32_t subject, int atByte = 0);
    /// A message of `code` answers only when it names the subject, for a reply code that a push shares; the request's
    /// other codes answer it as `inTurn` has it.
    Answer naming(Event code, const char* field, int32_t subject, int atByte = 0) &&;

    /// Whether a message of one of the request's codes is its answer.
    bool accepts(const BKEvent& message) const;
    /// Whether a message of `code` could answer both this request and one with the rule `other`.
    bool isConfusedWith(const Answer& other, int8_t code) const;

private:
    struct Subject {
        const char* field;
        int32_t id;
        int atByte;
    };

    Answer() = default;
    const Subject* subjectOf(int8_t code) const;

    std::optional<Subject> everyCode_;
    std::map<int8_t, Subject> byCode_;
};

/// What a request waits for: its handlers by reply code, and which messages answer it.
struct Replies {
    /// For a request that waits for no reply, where the rule says nothing.
    static Replies none() { return {{}, Answer::inTurn()}; }

    HandlerMap handlers;
    Answer answer;
};

} // namespace tolvy
