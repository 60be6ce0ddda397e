// The baselines of the launch: a process that only opens a GL window and shows one empty frame, or only starts a JVM
// as the launcher does. It prints the milliseconds that this took, counted as the client's launch is counted.

#include "platform/engine/Director.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <jni.h>

namespace {

bool openWindow()
{
    using namespace tolvy;
    Director* director = Director::getInstance();
    director->setView(View::offScreen({1280, 720}));
    if (!director->getView()->makeCurrent())
        return false;
    director->drawToView();
    return true;
}

bool startVm()
{
    void* library = dlopen(TOLVY_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    auto* create =
        library ? reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM")) : nullptr;
    if (!create)
        return false;
    // The launcher's options.
    std::string options[] = {"-Xrs", "-Xint", "-XX:+UseSerialGC", "-Xmx32m", "-Xss8m", "-XX:-UsePerfData"};
    JavaVMOption list[std::size(options)];
    for (size_t i = 0; i < std::size(options); ++i)
        list[i] = {options[i].data(), nullptr};
    JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(std::size(list)), list, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    return create(&vm, &env, &arguments) == JNI_OK;
}

} // namespace

int main(int count, char** words)
{
    const auto start = std::chrono::steady_clock::now();
    const bool isWindow = count == 2 && std::strcmp(words[1], "window") == 0;
    const bool isVm = count == 2 && std::strcmp(words[1], "jvm") == 0;
    if (!(isWindow ? openWindow() : isVm && startVm()))
        return 1;
    std::printf("%f\n", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    std::fflush(stdout);
    // The JVM would wait for its threads at exit, which no launch waits for.
    std::_Exit(0);
}
