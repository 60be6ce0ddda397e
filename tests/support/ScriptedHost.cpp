/*
 * Starts the JVM with a chosen set of classes and arranges the scripted ones through JNI calls to
 * a single Java class. The object itself holds no state: accounts, friends and requests live on
 * the Java side, and opened links in a sandbox file. That file is filled by a small shell script
 * that stands in for the desktop's opener.
 */
#include "support/ScriptedHost.h"

#include "JavaHost.h"
#include "core/util/ExString.h"
#include "platform/engine/services/Files.h"
#include "platform/jni/JavaMethod.h"
#include "support/Sandbox.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>

namespace tolvy {
namespace {

using namespace std::chrono_literals;

std::string linksFile()
{
    return Sandbox::root() + "/opened-links";
}

void installOpener()
{
    const std::string folder = Sandbox::root() + "/bin";
    const std::string opener = folder + "/xdg-open";
    Files::createFolder(folder);
    // Appends each argument on a line of its own, so openers that run one after another add to the
    // list instead of replacing it.
    Files::write(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + linksFile() + "'\n");
    // Without the execute bit the search through PATH would pass over the script.
    chmod(opener.c_str(), S_IRWXU);
    const char* path = std::getenv("PATH");
    // The folder goes in front, so this opener is found before the desktop's.
    setenv("PATH", (folder + ":" + (path ? path : "")).c_str(), 1);
}

std::string classPath(ScriptedHost::Classes classes)
{
    switch (classes) {
    case ScriptedHost::Classes::Scripted: return Sandbox::programFolder() + "scripted-host.jar";
    case ScriptedHost::Classes::Faulty: return Sandbox::programFolder() + "faulty-host.jar";
    default: return {};
    }
}

JavaMethod script(const char* name, const char* signature)
{
    constexpr const char* kScriptClass = "k/vn/tolvy/Script";
    // Checked first, so that running with other classes gives a clear error instead of a call to a
    // method that is not there. The signature must match the Java method exactly: "(DD)V" takes
    // two doubles and returns nothing.
    if (!JavaMethod(kScriptClass, name, signature).exists())
        throw std::logic_error("the JVM was started without the scripted host");
    return {kScriptClass, name, signature};
}

} // namespace

ScriptedHost::ScriptedHost(Classes classes)
{
    // Comes before the JVM, which brings threads of its own: changing the environment while other
    // threads read it is a race.
    installOpener();
    if (std::string why; !JavaHost::start(why, classPath(classes), {"-Xcheck:jni"}))
        throw std::runtime_error(why);
}

void ScriptedHost::setAccount(const std::string& userId, const std::string& token)
{
    script("setAccount", "(Ljava/lang/String;Ljava/lang/String;)V").call(userId, token);
}

void ScriptedHost::addFriend(FriendKind kind, const std::string& id, const std::string& name,
                             const std::string& picture)
{
    // The kind crosses as the leading boolean, true for an invitable friend.
    script("addFriend", "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
        .call(kind == FriendKind::Invitable, id, name, picture);
}

void ScriptedHost::setFacebookAppInstalled(bool installed)
{
    script("setAppInstalled", "(Z)V").call(installed);
}

void ScriptedHost::setFriendsGranted(bool granted)
{
    script("setFriendsGranted", "(Z)V").call(granted);
}

void ScriptedHost::failNext(int code)
{
    script("failNext", "(I)V").call(code);
}

void ScriptedHost::setPosition(double latitude, double longitude)
{
    script("setPosition", "(DD)V").call(latitude, longitude);
}

std::vector<std::string> ScriptedHost::requests() const
{
    return script("requests", "()[Ljava/lang/String;").call<std::vector<std::string>>();
}

std::vector<std::string> ScriptedHost::openedLinks(size_t count) const
{
    // Uses real time, since the openers are separate processes that the driver's clock does not
    // move. After 30 s it returns what there is instead of throwing, so the caller has to check
    // the result.
    for (const auto limit = std::chrono::steady_clock::now() + 30s;; std::this_thread::sleep_for(2ms)) {
        auto links = ExString::split(Files::readText(linksFile()), "\n");
        std::ranges::sort(links);
        // There may be more links than asked for, and a count of 0 returns at once with whatever
        // is there.
        if (links.size() >= count || std::chrono::steady_clock::now() > limit)
            return links;
    }
}

} // namespace tolvy
