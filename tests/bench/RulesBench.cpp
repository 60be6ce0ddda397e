#include "game/logic/HandPicker.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace tolvy {
namespace {

/// The slowest question of a turn: every card has to be tried before the player is told to pass.
void hasHandAgainstWithNoAnswer(benchmark::State& state, const char* held, const char* onTable)
{
    const Retained<PlayHand> player = PlayHand::create(CardData::parseCards(held));
    const Retained<Hand> table = Hand::create(CardData::parseCards(onTable));
    const auto frame = [&] {
        const bool answered = HandPicker::hasHandAgainst(player, table);
        AutoreleasePool::drain();
        return answered;
    };
    for (auto _ : state) {
        if (frame()) {
            state.SkipWithError("the cards have an answer");
            return;
        }
    }

    // Measured after the timed frames, by when the allocator's own caches have filled.
    constexpr int kFrames = 1000;
    const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks); };
    const double before = heapInUse();
    for (int i = 0; i < kFrames; ++i)
        frame();
    const double kept = heapInUse() - before;
    state.counters["bytesKeptPerFrame"] = kept / kFrames;
}

BENCHMARK_CAPTURE(hasHandAgainstWithNoAnswer, highestTwo, "3b 3n 4b 4n 5b 6b 6n 7b 7n 9b 9n 9r 2r", "2k")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(hasHandAgainstWithNoAnswer, longStraight, "3b 4b 5b 6b 7b 8b 9b 10b Jb Qb Kb Ab 2b",
                  "3k 4k 5k 6k 7k 8k 9k 10k Jk Qk Kk Ak")
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tolvy
