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
///   at a time; the next is sent once the first is answered, lost with the link, or out of time.
/// - `naming`: the reply names the request's subject (a player, a table), and only a message that names it answers
///   the request; any other goes on to the scene or the application, as a push. Two requests that name the same
///   subject still go in turn.
/// A request whose scene or dialog is gone stays in flight without its handlers, so that its late answer is dropped
/// rather than taken by the next request of its kind.
class Answer {
public:
    /// The same as `inTurn`; for a request that waits for no reply, the rule says nothing.
    Answer() = default;
    static Answer inTurn() { return {}; }
    /// Every reply code names the subject: an int32 that many bytes into the payload.
    static Answer naming(int32_t subject, int atByte = 0);
    /// A message of `code` answers only when it names the subject, for a reply code that a push shares; the request's
    /// other codes answer it as `inTurn` has it.
    Answer naming(Event code, int32_t subject, int atByte = 0) &&;

    /// Whether a message of one of the request's codes is its answer.
    bool accepts(const BKEvent& message) const;
    /// Whether a message of `code` could answer both this request and one with the rule `other`.
    bool isConfusedWith(const Answer& other, int8_t code) const;

private:
    struct Subject {
        int32_t id;
        int atByte;
    };

    const Subject* subjectOf(int8_t code) const;

    std::optional<Subject> everyCode_;
    std::map<int8_t, Subject> byCode_;
};

/// What a request waits for: its handlers by reply code, and which messages answer it.
struct Replies {
    HandlerMap handlers;
    Answer answer;
};

} // namespace tolvy
