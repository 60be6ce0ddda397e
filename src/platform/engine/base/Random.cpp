/*
 * Draws all numbers from one shared generator, seeded by the system until `seed` makes the
 * sequence repeatable.
 */
#include "platform/engine/base/Random.h"

#include <random>

namespace tolvy {
namespace {

std::mt19937& generator()
{
    static std::mt19937 shared{std::random_device{}()};
    return shared;
}

} // namespace

int Random::between(int low, int high)
{
    // The distribution needs `low` to be no greater than `high`.
    return high <= low ? low : std::uniform_int_distribution<int>(low, high)(generator());
}

float Random::real(float low, float high)
{
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

void Random::seed(uint32_t seed)
{
    generator().seed(seed);
}

} // namespace tolvy
