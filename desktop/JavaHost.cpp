#include "JavaHost.h"

#include "platform/engine/base/EngineLog.h"
#include "platform/engine/base/MainThread.h"
#include "platform/engine/services/Files.h"
#include "platform/jni/JavaMethod.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <unistd.h>

namespace tolvy {
namespace {

constexpr const char* kDesktopClass = "k/vn/tolvy/Desktop";
constexpr const char* kCannotStart = "cannot start the Java host: ";
// The host does little, so it gets no compiler and a small heap, and leaves the signals of the process alone. The JVM
// holds the thread that starts it to its own stack size, which therefore has to be that of a main thread.
constexpr std::array kOptions{"-Xrs", "-Xint", "-XX:+UseSerialGC", "-Xmx32m", "-Xss8m", "-XX:-UsePerfData"};

std::atomic<bool> starting = false;
std::string startMessages;

/// The JVM takes over the user's locale for the whole process, and its file names follow that locale's encoding. So
/// it starts under UTF-8, and the client gets its own locale back, in which a decimal point is a point.
class Utf8Locale {
public:
    Utf8Locale()
    {
        if (const char* chosen = std::getenv(kVariable))
            variable_ = chosen;
        setenv(kVariable, "C.UTF-8", 1);
    }

    ~Utf8Locale()
    {
        variable_ ? setenv(kVariable, variable_->c_str(), 1) : unsetenv(kVariable);
        std::setlocale(LC_ALL, locale_.c_str());
    }

private:
    static constexpr const char* kVariable = "LC_ALL";

    std::string locale_ = std::setlocale(LC_ALL, nullptr);
    std::optional<std::string> variable_;
};

std::string startMessagesInOneLine()
{
    std::string line = startMessages.substr(0, startMessages.find_last_not_of('\n') + 1);
    std::ranges::replace(line, '\n', ' ');
    return line.empty() ? "the JVM gave no reason" : line;
}

jint JNICALL printForVm(FILE*, const char* format, va_list args)
{
    if (!starting)
        return std::vfprintf(stderr, format, args);
    std::array<char, 512> message{};
    const int length = std::vsnprintf(message.data(), message.size(), format, args);
    startMessages += message.data();
    return length;
}

/// After most failures to start, the JVM ends the process instead of returning.
void JNICALL whenVmAborts()
{
    if (!starting)
        return;
    engineLog("tolvy: " + (kCannotStart + startMessagesInOneLine()));
    std::_Exit(EXIT_FAILURE);
}

/// The JVM's threads must not run on while its library's static objects are destroyed. It waits for the thread that
/// started it, so no other may do this.
void stopVmAtExit(JavaVM* started)
{
    static JavaVM* const vm = started;
    static const pid_t starter = gettid();
    std::atexit([] {
        if (gettid() != starter)
            return;
        Jni::setVm(nullptr);
        vm->DestroyJavaVM();
    });
}

/// Gives the reason for a failure, or nothing.
std::string createVm(std::vector<std::string> options)
{
    void* library = dlopen(TOLVY_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    void* create = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!create)
        return dlerror();

    std::string printHook = "vfprintf", abortHook = "abort";
    std::vector<JavaVMOption> list{{printHook.data(), reinterpret_cast<void*>(printForVm)},
                                   {abortHook.data(), reinterpret_cast<void*>(whenVmAborts)}};
    options.insert(options.begin(), kOptions.begin(), kOptions.end());
    for (std::string& option : options)
        list.push_back({option.data(), nullptr});
    JavaVMInitArgs arguments{Jni::kVersion, static_cast<jint>(list.size()), list.data(), JNI_FALSE};

    const Utf8Locale locale;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    starting = true;
    const jint result = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create)(&vm, &env, &arguments);
    starting = false;
    if (result != JNI_OK)
        return startMessagesInOneLine();
    Jni::setVm(vm);
    stopVmAtExit(vm);
    return {};
}

void JNICALL postForHost(JNIEnv* env, jclass, jobject runnable)
{
    MainThread::post([work = env->NewGlobalRef(runnable)] {
        JavaMethod(work, "run", "()V").call();
        Jni::env()->DeleteGlobalRef(work);
    });
}

bool registerPost()
{
    JNIEnv* env = Jni::env();
    std::string name = "post", signature = "(Ljava/lang/Runnable;)V";
    const JNINativeMethod post{name.data(), signature.data(), reinterpret_cast<void*>(postForHost)};
    const jclass desktop = env->FindClass(kDesktopClass);
    const bool registered = desktop && env->RegisterNatives(desktop, &post, 1) == JNI_OK;
    env->ExceptionClear();
    env->DeleteLocalRef(desktop);
    return registered;
}

std::string launch(const std::string& extraClassPath, std::vector<std::string> options)
{
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string jar = folder / "tolvy-host.jar";
    if (!Files::isFile(jar))
        return jar + " is missing";
    options.push_back("-Djava.class.path=" + (extraClassPath.empty() ? jar : extraClassPath + ":" + jar));
    if (std::string failure = createVm(std::move(options)); !failure.empty())
        return failure;

    JavaMethod start(kDesktopClass, "start",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    if (!start.exists() || !registerPost())
        return jar + " is damaged";
    const std::string library = folder / "libtolvy_client.so";
    const auto failure = start.call<std::string>(library, Files::writableFolder(), TOLVY_VERSION);
    return start.failed() ? "its start-up failed" : failure;
}

} // namespace

bool JavaHost::start(std::string& why, const std::string& extraClassPath, const std::vector<std::string>& extraOptions)
{
    // A process can create a JVM only once.
    static const std::string failure = launch(extraClassPath, extraOptions);
    if (!failure.empty())
        why = kCannotStart + failure;
    return failure.empty();
}

} // namespace tolvy
