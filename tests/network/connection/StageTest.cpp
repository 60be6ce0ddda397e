#include "network/connection/PendingEvent.h"
#include "network/wire/NetworkPackage.h"

#include <gtest/gtest.h>

namespace tolvy {
namespace {

using H = Happening;
using Act = PendingEvent::Act;

/// The ways to each stage, from a request that has just been asked for.
const std::map<Stage, std::vector<H>> kWayTo = {
    {Stage::Waiting, {}},
    {Stage::OnItsWay, {H::TurnCame}},
    {Stage::OutOfTime, {H::TurnCame, H::TimedOut}},
    {Stage::Left, {H::TurnCame, H::SceneLeft}},
    {Stage::Stale, {H::TurnCame, H::SceneLeft, H::TurnOver}},
    {Stage::ToSendAgain, {H::TurnCame, H::LinkLost}},
    {Stage::Settling, {H::TurnCame, H::Answered}},
};

enum class Kind { Read, ReadAgain, Write, Once, Money, TopUp, Session, Nothing };

struct Row {
    Kind kind;
    Stage from;
    H happening;
    Stage to;
    Act act = Act::Nothing;
    /// Whether the one who asked for it still hears its answer.
    bool isAskersStill = true;
    /// For `KindGoes` and `Redone`: whether the other request sends the same bytes.
    bool isSameAs = false;
};

Retained<PendingEvent> request(Kind kind)
{
    Waiting waiting;
    waiting.timeout = 8;
    waiting.redo = kind == Kind::ReadAgain ? Redo::Yes
                   : kind == Kind::Write   ? Redo::Write
                   : kind == Kind::Once    ? Redo::Once
                   : kind == Kind::Money   ? Redo::Money
                   : kind == Kind::TopUp   ? Redo::Money
                                           : Redo::No;
    waiting.levelUp = kind == Kind::TopUp ? LevelUp::MayFollow : LevelUp::Unrelated;
    Replies replies = Replies::none();
    if (kind != Kind::Nothing)
        replies.handlers[99] = [](BufferReader*) {};
    auto* command = NetworkCommand::create(make<NetworkPackage>(Bytes{0, 4, 99, 0xFF, 0xFF, 1}));
    auto made = Retained<PendingEvent>::adopt(new PendingEvent(command, std::move(replies), waiting, {}, 8));
    if (kind == Kind::Session)
        made->opensSession();
    return made;
}

// What becomes of a request at each happening, by what it asks and where it stands. Anything not listed leaves the
// stage as it is.
const Row kRows[] = {
    // A read goes at its turn; unsent, it is dropped with its scene, unless it waits for nothing.
    {Kind::Read, Stage::Waiting, H::TurnCame, Stage::OnItsWay, Act::Write},
    {Kind::Nothing, Stage::Waiting, H::TurnCame, Stage::Done, Act::Write, false},
    {Kind::Read, Stage::Waiting, H::SceneLeft, Stage::Done, Act::Nothing, false},
    {Kind::Nothing, Stage::Waiting, H::SceneLeft, Stage::Waiting, Act::Nothing, false},
    {Kind::Read, Stage::Waiting, H::LinkLost, Stage::Waiting},
    {Kind::Read, Stage::Waiting, H::OwnerGone, Stage::Done, Act::Nothing, false},
    {Kind::Nothing, Stage::Waiting, H::SignedOut, Stage::Done, Act::Nothing, false},
    // On its way it holds its turn until its answer, its time or its link is up.
    {Kind::Read, Stage::OnItsWay, H::Answered, Stage::Done, Act::Nothing, false},
    {Kind::Read, Stage::OnItsWay, H::TurnOver, Stage::OutOfTime},
    {Kind::Read, Stage::OnItsWay, H::TimedOut, Stage::OutOfTime},
    {Kind::Read, Stage::OnItsWay, H::SignedOut, Stage::OnItsWay},
    {Kind::Read, Stage::OnItsWay, H::LinkLost, Stage::Done, Act::Nothing, false},
    {Kind::Read, Stage::OnItsWay, H::SceneDropped, Stage::Done, Act::Nothing, false},
    {Kind::Read, Stage::OutOfTime, H::Answered, Stage::Done, Act::Nothing, false},
    {Kind::Read, Stage::OutOfTime, H::SceneLeft, Stage::Stale, Act::Nothing, false},
    // Left behind, it takes one answer for nobody, gives it up to one that sends the same bytes, and doubts none.
    {Kind::Read, Stage::OnItsWay, H::SceneLeft, Stage::Left, Act::Nothing, false},
    {Kind::Read, Stage::Left, H::TurnOver, Stage::Stale, Act::Nothing, false},
    {Kind::Read, Stage::Left, H::KindGoes, Stage::Left, Act::Nothing, false},
    {Kind::Read, Stage::Left, H::KindGoes, Stage::Done, Act::Nothing, false, true},
    {Kind::Read, Stage::Stale, H::KindGoes, Stage::Stale, Act::Nothing, false},
    {Kind::Read, Stage::Stale, H::KindGoes, Stage::Done, Act::Nothing, false, true},
    {Kind::Read, Stage::Stale, H::Answered, Stage::Done, Act::Nothing, false},
    {Kind::Read, Stage::Stale, H::LinkLost, Stage::Done, Act::Nothing, false},
    // One that may be sent twice goes again when a left one took an answer that may have been its own.
    {Kind::ReadAgain, Stage::OnItsWay, H::AnswerDoubted, Stage::OnItsWay, Act::Write},
    {Kind::Read, Stage::OnItsWay, H::AnswerDoubted, Stage::OnItsWay},
    {Kind::Once, Stage::OnItsWay, H::AnswerDoubted, Stage::OnItsWay},
    // Sent again after a reconnection while its scene is there, once however often it was asked.
    {Kind::ReadAgain, Stage::OnItsWay, H::LinkLost, Stage::ToSendAgain},
    {Kind::ReadAgain, Stage::Left, H::LinkLost, Stage::Done, Act::Nothing, false},
    {Kind::ReadAgain, Stage::ToSendAgain, H::Redone, Stage::OnItsWay, Act::Write},
    {Kind::ReadAgain, Stage::ToSendAgain, H::Redone, Stage::Done, Act::Nothing, false, true},
    {Kind::ReadAgain, Stage::ToSendAgain, H::SceneLeft, Stage::Done, Act::Nothing, false},
    {Kind::ReadAgain, Stage::ToSendAgain, H::SignedOut, Stage::Done, Act::Nothing, false},
    // A write goes whatever the scene, for nobody once its scene has gone, and again after a reconnection.
    {Kind::Write, Stage::Waiting, H::SceneLeft, Stage::Waiting, Act::Nothing, false},
    {Kind::Write, Stage::OnItsWay, H::SceneLeft, Stage::Left, Act::Nothing, false},
    {Kind::Write, Stage::OnItsWay, H::SceneDropped, Stage::OnItsWay},
    {Kind::Write, Stage::OnItsWay, H::LinkLost, Stage::ToSendAgain},
    {Kind::Write, Stage::Left, H::LinkLost, Stage::Waiting, Act::Nothing, false},
    {Kind::Write, Stage::ToSendAgain, H::SceneLeft, Stage::Waiting, Act::Nothing, false},
    {Kind::Write, Stage::Waiting, H::SignedOut, Stage::Done, Act::Nothing, false},
    // One written once is never sent again: its sender hears when the link took its answer.
    {Kind::Once, Stage::Waiting, H::LinkLost, Stage::Waiting},
    {Kind::Once, Stage::OnItsWay, H::LinkLost, Stage::Done, Act::TellLost, false},
    {Kind::Once, Stage::Left, H::LinkLost, Stage::Done, Act::TellLost, false},
    // Money keeps its handlers across scenes, and goes on the link it was asked on or not at all.
    {Kind::Money, Stage::Waiting, H::SceneLeft, Stage::Waiting},
    {Kind::Money, Stage::Waiting, H::LinkLost, Stage::Done, Act::TellLost, false},
    {Kind::Money, Stage::OnItsWay, H::SceneLeft, Stage::OnItsWay},
    {Kind::Money, Stage::OnItsWay, H::SceneDropped, Stage::OnItsWay},
    {Kind::Money, Stage::OnItsWay, H::LinkLost, Stage::Done, Act::TellLost, false},
    {Kind::Money, Stage::OnItsWay, H::Answered, Stage::Done, Act::Nothing, false},
    // A top-up holds the others' turn after its answer, until a read asked after it is in.
    {Kind::TopUp, Stage::OnItsWay, H::Answered, Stage::Settling},
    {Kind::TopUp, Stage::Settling, H::Settled, Stage::Done, Act::Nothing, false},
    {Kind::TopUp, Stage::Settling, H::LinkLost, Stage::Done, Act::Nothing, false},
    // The session's request outlives every scene, and its link.
    {Kind::Session, Stage::OnItsWay, H::SceneLeft, Stage::OnItsWay},
    {Kind::Session, Stage::OnItsWay, H::SceneDropped, Stage::OnItsWay},
    {Kind::Session, Stage::OnItsWay, H::TurnOver, Stage::OutOfTime},
    {Kind::Session, Stage::OutOfTime, H::SceneLeft, Stage::OutOfTime},
    {Kind::Session, Stage::OnItsWay, H::LinkLost, Stage::Done, Act::Nothing, false},
    {Kind::Session, Stage::OutOfTime, H::SignedOut, Stage::Done, Act::Nothing, false},
};

TEST(Stage, EachHappeningChangesARequestAsItsRuleSays)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(row.kind) << ", from "
                                        << static_cast<int>(row.from) << ", at " << static_cast<int>(row.happening));
        const Retained<PendingEvent> asked = request(row.kind);
        for (const H step : kWayTo.at(row.from))
            asked->meet(step);
        ASSERT_EQ(asked->stage(), row.from);
        EXPECT_EQ(asked->meet(row.happening, row.isSameAs), row.act);
        EXPECT_EQ(asked->stage(), row.to);
        EXPECT_EQ(asked->isAskersStill(), row.isAskersStill);
    }
}

} // namespace
} // namespace tolvy
