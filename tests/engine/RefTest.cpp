/*
 * Checks that a weak handle and a guarded callback follow one reference-counted object, and that
 * both go quiet once its holder lets go.
 */
#include "platform/engine/base/Ref.h"

#include <functional>
#include <gtest/gtest.h>

namespace tolvy {

TEST(Ref, LivesWhileHeldAndIsSeenToDie)
{
    Retained<Ref> held = make<Ref>();
    const Weak<Ref> watched = held;
    int calls = 0;
    const std::function<void(int)> callback = guarded(held, [&](int count) { calls += count; });

    // The object must outlast a drain of the pool because `held` still has it.
    AutoreleasePool::drain();
    callback(1);
    EXPECT_EQ(watched.get(), held.get());

    held.reset();
    callback(1);
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(calls, 1);
}

} // namespace tolvy
