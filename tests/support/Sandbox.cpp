/*
 * Makes a temporary home before `main` and points the environment at it, so that code reading HOME
 * or the XDG folders stays inside. One static object does this when constructed and removes the
 * folder when destroyed, but only in the process that made it.
 */
#include "support/Sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace tolvy {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInheritedRoot = "TOLVY_TEST_SANDBOX";

fs::path programFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

struct Home {
    std::string root;
    pid_t owner = 0;

    Home()
    {
        // The parent has already set the other variables too. `owner` stays 0, so this process
        // never removes the folder.
        if (const char* inherited = std::getenv(kInheritedRoot)) {
            root = inherited;
            return;
        }
        root = (fs::temp_directory_path() / "tolvy-test-XXXXXX").string();
        if (!mkdtemp(root.data()))
            std::abort();
        owner = getpid();
        fs::create_directories(root + "/data/tolvy");
        setenv(kInheritedRoot, root.c_str(), 1);
        // Compiling the shaders again for every test would be slow, so the driver's cache stays shared, in the build's
        // own folder, where whoever builds can write.
        setenv("MESA_SHADER_CACHE_DIR", (programFolder().parent_path() / "shader-cache").c_str(), 0);
        setenv("HOME", root.c_str(), 1);
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }

    ~Home()
    {
        std::error_code ignored;
        // A forked child carries a copy of this object with the parent's id in it; comparing ids
        // keeps the child's exit from deleting the folder under the parent.
        if (owner == getpid())
            fs::remove_all(root, ignored);
    }
};

// 101 is the earliest priority open to programs, so ordinary static objects already find the new
// environment.
[[gnu::init_priority(101)]] const Home home;

} // namespace

const std::string& Sandbox::root()
{
    return home.root;
}

std::string Sandbox::writableFolder()
{
    return root() + "/data/tolvy/";
}

void Sandbox::separateChildren()
{
    unsetenv(kInheritedRoot);
}

std::string Sandbox::programFolder()
{
    return tolvy::programFolder().string() + "/";
}

} // namespace tolvy
