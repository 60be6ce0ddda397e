#include "core/util/Log.h"

#include "platform/engine/base/EngineLog.h"

#include <atomic>

namespace tolvy {
namespace {

std::atomic<Log::Sink> currentSink = nullptr;

} // namespace

void Log::setSink(Sink sink)
{
    currentSink = sink;
}

void Log::write(std::string_view text, FormatArgs arguments)
{
    const std::string line =
        arguments.size() == 0 ? std::string(text) : formatOr(PatternStyle::Printf, text, text, arguments);
    if (const Sink sink = currentSink)
        sink(line);
    else
        engineLog(line);
}

} // namespace tolvy
