#pragma once

#include "support/Scenario.h"

#include <random>

namespace tolvy {

/// A scenario with a server that lies and a player who acts without looking. Both follow one seed, TOLVY_TEST_SEED, and
/// go on for TOLVY_TEST_ROUNDS rounds; the defaults keep a run short.
class Mischief : public Scenario {
protected:
    Mischief();

    static int rounds(int usual);
    int pick(size_t count) { return static_cast<int>(random_() % count); }
    bool oneIn(int count) { return pick(count) == 0; }

    /// A payload that is empty, random, or an honest one that has been cut or changed.
    Message forge(Op op);
    /// Any event that leaves the session alive, but for a rare one that ends it.
    Op anyEvent();
    /// Hands a frame to the client at once; the socket would carry only twenty a second.
    static void inject(const Message& message);
    /// From now on, and until `beHonest`, a forged reply overtakes some of the real ones.
    void forgeReplies();
    void beHonest() { isHonest_ = true; }
    std::string nonsense();

    /// One tap, drag, typed text or back key.
    void actAtRandom();
    void stayLoggedIn();
    /// Goes to the scene from wherever the mischief has led, by way of the login if need be.
    void returnTo(SceneId id);
    /// Logs in afresh and plays a card.
    void expectAGame();

private:
    void logInAgain();
    std::string mutate(std::string payload);
    Vec2 somewhereThatListens();

    std::mt19937 random_;
    std::multimap<Op, std::string> samples_;
    bool isHonest_ = true;
};

/// Every scene that a player can reach.
std::vector<SceneId> playersScenes();

} // namespace tolvy
