#include "platform/engine/base/EngineLog.h"

#include <cstdio>
#include <string>

namespace tolvy {

void engineLog(std::string_view line)
{
    // One write, so that lines from different threads never mix.
    const std::string whole = std::string(line) + '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

} // namespace tolvy
