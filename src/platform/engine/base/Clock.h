#pragma once

namespace tolvy {

/// The one source of time. It follows the system's clock until a test takes it over. Any thread may use it.
class Clock {
public:
    /// Seconds since the library was loaded.
    static double now();
    /// Seconds since 1970, moving in step with `now`.
    static double epochSeconds();

    /// Blocks a worker thread. On a clock that a test owns it ends when that much time has been advanced, or, so that
    /// a test which stands still starves no thread, after as much real time.
    static void sleep(double seconds);

    /// From now on, time moves only through `advance`.
    static void takeOver();
    static void advance(double seconds);
};

} // namespace tolvy
