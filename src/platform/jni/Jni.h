#pragma once

#include <jni.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvy {

/// The process's Java VM, and the conversions to and from its strings. JNI's own "UTF" is not UTF-8 beyond the basic
/// plane, so texts travel as UTF-16; whatever is malformed becomes the replacement mark.
class Jni {
public:
    static constexpr jint kVersion = JNI_VERSION_1_6;

    static void setVm(JavaVM* vm);
    /// The calling thread's environment; a thread that has none is attached until it ends. Null without a VM.
    static JNIEnv* env();

    /// A new local reference.
    static jstring str(JNIEnv* env, std::string_view text);
    /// Empty for null.
    static std::string text(JNIEnv* env, jstring string);
    /// One entry for each element, absent for a null one; none for a null array.
    static std::vector<std::optional<std::string>> texts(JNIEnv* env, jobjectArray strings);

    /// Clears a pending exception and logs it under `context`; false when there was none.
    static bool clearException(JNIEnv* env, std::string_view context);
};

} // namespace tolvy
