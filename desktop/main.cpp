/*
 * Starts the Java host, creates the application through tolvyLibraryLoaded so that
 * Application::current has one, and runs it in the frame loop.
 */
#include "FrameLoop.h"
#include "JavaHost.h"
#include "platform/engine/Application.h"
#include "platform/engine/base/EngineLog.h"

#include <cstdlib>

int main()
{
    using namespace tolvy;

    if (std::string why; !JavaHost::start(why)) {
        engineLog("tolvy: " + why);
        return EXIT_FAILURE;
    }
    tolvyLibraryLoaded();
    return FrameLoop(*Application::current()).run();
}
