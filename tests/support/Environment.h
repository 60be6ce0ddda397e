#pragma once

#include <cstdlib>

namespace tolvy {

/// A number that a long run takes from the environment, such as TOLVY_TEST_SEED.
inline int fromEnvironment(const char* name, int usual)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

} // namespace tolvy
