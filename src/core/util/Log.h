#pragma once

#include "core/util/FormatArg.h"

namespace tolvy {

/// Where finished log lines go. Any thread may write.
class Log {
public:
    using Sink = void (*)(const std::string& line);

    /// Sends lines to `sink` in place of the engine's log; null goes back to the engine's log.
    static void setSink(Sink sink);

    /// Without arguments the text is logged as it stands; with them it is a printf pattern.
    static void write(std::string_view text, FormatArgs arguments = {});
};

// The four levels write the same line; the level only tells the reader of the code how much it matters.

template <class... Args>
void info(std::string_view text, const Args&... args)
{
    Log::write(text, {FormatArg(args)...});
}

template <class... Args>
void debug(std::string_view text, const Args&... args)
{
    info(text, args...);
}

template <class... Args>
void warn(std::string_view text, const Args&... args)
{
    info(text, args...);
}

template <class... Args>
void error(std::string_view text, const Args&... args)
{
    info(text, args...);
}

} // namespace tolvy
