#pragma once

#include <functional>

namespace tolvy {

/// Why a connection could not be opened.
enum class ConnectFailure { NoNetwork = 1, Failed = 2, TimedOut = 3 };

using ConnectFailureHandler = std::function<void(ConnectFailure)>;

} // namespace tolvy
