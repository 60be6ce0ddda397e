#pragma once

#include <string_view>

namespace tolvy {

/// Writes one line to the platform's log, which is standard error here. Any thread may call it.
void engineLog(std::string_view line);

} // namespace tolvy
