/*
 * Holds the process's VM, gives threads their JNI environment and converts texts between UTF-8 and
 * Java's UTF-16. Until setVm has run, env returns null. Both conversions repair malformed input
 * first, because the checked converters of the utf8 library throw on it. Exceptions are logged
 * with their own description, which passes through the same conversion.
 */
#include "platform/jni/Jni.h"

#include "platform/engine/base/EngineLog.h"

#include <atomic>
#include <iterator>
#include <utf8.h>

namespace tolvy {
namespace {

constexpr jchar kReplacementMark = 0xFFFD;

std::atomic<JavaVM*> javaVm = nullptr;

// Ties an attachment to the thread's life: env keeps it thread-local, so the destructor detaches
// the thread as it ends, which JNI requires of attached threads.
struct Attachment {
    JNIEnv* env = nullptr;

    explicit Attachment(JavaVM* vm)
    {
        // As a daemon the thread does not hold up the VM's shutdown.
        if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
            env = nullptr;
    }

    ~Attachment()
    {
        if (JavaVM* vm = javaVm; vm && env)
            vm->DetachCurrentThread();
    }
};

void replaceLoneSurrogates(std::vector<jchar>& units)
{
    const auto isLead = [](jchar unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](jchar unit) { return (unit & 0xFC00) == 0xDC00; };
    // A proper pair is stepped over whole, so its trail is not taken for a lone one. D83D DE00
    // stays as it is, while D83D 0041 becomes FFFD 0041.
    for (size_t i = 0; i < units.size(); ++i) {
        if (isLead(units[i]) && i + 1 < units.size() && isTrail(units[i + 1]))
            ++i;
        else if (isLead(units[i]) || isTrail(units[i]))
            units[i] = kReplacementMark;
    }
}

std::string describe(JNIEnv* env, jthrowable exception)
{
    const jclass type = env->GetObjectClass(exception);
    const jobject string = env->CallObjectMethod(exception, env->GetMethodID(type, "toString", "()Ljava/lang/String;"));
    // The exception's toString may itself throw; the string is then null and the description
    // empty.
    env->ExceptionClear();
    std::string description = Jni::text(env, static_cast<jstring>(string));
    env->DeleteLocalRef(string);
    env->DeleteLocalRef(type);
    return description;
}

} // namespace

void Jni::setVm(JavaVM* vm)
{
    javaVm = vm;
}

JNIEnv* Jni::env()
{
    JNIEnv* env = nullptr;
    JavaVM* vm = javaVm;
    // A thread that is already attached leaves here, so one that Java started is not detached by
    // this code.
    if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), kVersion) == JNI_OK)
        return env;
    // Built once per thread, so a failed attach is not tried again.
    thread_local const Attachment attachment(vm);
    return attachment.env;
}

jstring Jni::str(JNIEnv* env, std::string_view text)
{
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::vector<jchar> units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string Jni::text(JNIEnv* env, jstring string)
{
    std::vector<jchar> units(string ? static_cast<size_t>(env->GetStringLength(string)) : 0);
    if (!units.empty())
        env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());
    replaceLoneSurrogates(units);
    std::string text;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(text));
    return text;
}

std::vector<std::optional<std::string>> Jni::texts(JNIEnv* env, jobjectArray strings)
{
    std::vector<std::optional<std::string>> entries(strings ? static_cast<size_t>(env->GetArrayLength(strings)) : 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (const jobject element = env->GetObjectArrayElement(strings, static_cast<jsize>(i))) {
            entries[i] = text(env, static_cast<jstring>(element));
            env->DeleteLocalRef(element);
        }
    }
    return entries;
}

bool Jni::clearException(JNIEnv* env, std::string_view context)
{
    if (!env->ExceptionCheck())
        return false;
    const jthrowable exception = env->ExceptionOccurred();
    // Cleared before describe, since calling Java methods with an exception pending is not
    // allowed; the reference had to be fetched first.
    env->ExceptionClear();
    engineLog("Jni: " + std::string(context) + " threw " + describe(env, exception));
    env->DeleteLocalRef(exception);
    return true;
}

} // namespace tolvy
