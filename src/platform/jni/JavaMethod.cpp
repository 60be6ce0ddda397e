/*
 * Looks up a Java method by name and signature, converts the arguments and calls it. The
 * constructors open a frame of local references that the destructor pops, so a returned jobject
 * must not outlive the object. Results go through invoke, where the presence of object_ decides
 * between an instance and a static call, and an exception turns the result into an empty one.
 */
#include "platform/jni/JavaMethod.h"

namespace tolvy {
namespace {

constexpr jint kLocalReferences = 16;

} // namespace

JavaMethod::JavaMethod(const std::string& name) : name_(name), env_(Jni::env())
{
    // A failed push leaves an exception pending. Dropping env_ keeps the destructor from popping a
    // frame that was never pushed, and id_ stays null, so call returns an empty result.
    if (env_ && env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
        checkException();
        env_ = nullptr;
    }
}

JavaMethod::JavaMethod(const std::string& classPath, const std::string& name, const std::string& signature)
    : JavaMethod(name)
{
    if (!env_)
        return;
    class_ = env_->FindClass(classPath.c_str());
    if (class_)
        id_ = env_->GetStaticMethodID(class_, name.c_str(), signature.c_str());
    // A failed lookup leaves a Java error pending, which has to go before further JNI calls. It is
    // not logged: a missing method shows only in exists and failed.
    env_->ExceptionClear();
}

JavaMethod::JavaMethod(jobject object, const std::string& name, const std::string& signature) : JavaMethod(name)
{
    if (!env_ || !object)
        return;
    // The reference is borrowed, so the caller must keep it valid until the last call.
    object_ = object;
    id_ = env_->GetMethodID(env_->GetObjectClass(object), name.c_str(), signature.c_str());
    env_->ExceptionClear();
}

JavaMethod::~JavaMethod()
{
    if (env_)
        env_->PopLocalFrame(nullptr);
}

bool JavaMethod::checkException()
{
    // The flag stays set once raised, so one argument that fails to convert makes call skip the
    // Java method even if later ones succeed.
    threw_ |= Jni::clearException(env_, name_);
    return !threw_;
}

jvalue JavaMethod::toValue(const std::string& text)
{
    const jvalue value{.l = Jni::str(env_, text)};
    checkException();
    return value;
}

jvalue JavaMethod::toValue(const std::vector<std::string>& texts)
{
    const jclass stringClass = env_->FindClass("java/lang/String");
    const jobjectArray array = env_->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    // The check comes before the size test, so it also covers NewObjectArray for an empty list and
    // the last element stored.
    for (size_t i = 0; checkException() && i < texts.size(); ++i) {
        const jobject element = toValue(texts[i]).l;
        env_->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        // Without this a long list would pile up references in the frame.
        env_->DeleteLocalRef(element);
    }
    return {.l = array};
}

template <class Value, class Static, class Instance>
Value JavaMethod::dispatch(Static onClass, Instance onObject, const jvalue* values)
{
    const Value value = object_ ? (env_->*onObject)(object_, id_, values) : (env_->*onClass)(class_, id_, values);
    // After an exception the value that JNI returned means nothing, so a zero or null replaces it.
    return checkException() ? value : Value();
}

template <>
void JavaMethod::invoke(const jvalue* values)
{
    // Void has no value for dispatch to hold, hence a branch of its own.
    object_ ? env_->CallVoidMethodA(object_, id_, values) : env_->CallStaticVoidMethodA(class_, id_, values);
    checkException();
}

template <>
bool JavaMethod::invoke(const jvalue* values)
{
    return dispatch<bool>(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA, values);
}

template <>
int JavaMethod::invoke(const jvalue* values)
{
    return dispatch<int>(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA, values);
}

template <>
int64_t JavaMethod::invoke(const jvalue* values)
{
    return dispatch<int64_t>(&JNIEnv::CallStaticLongMethodA, &JNIEnv::CallLongMethodA, values);
}

template <>
double JavaMethod::invoke(const jvalue* values)
{
    return dispatch<double>(&JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallDoubleMethodA, values);
}

template <>
jobject JavaMethod::invoke(const jvalue* values)
{
    return dispatch<jobject>(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA, values);
}

template <>
std::string JavaMethod::invoke(const jvalue* values)
{
    return Jni::text(env_, static_cast<jstring>(invoke<jobject>(values)));
}

template <>
std::vector<int> JavaMethod::invoke(const jvalue* values)
{
    const auto array = static_cast<jintArray>(invoke<jobject>(values));
    // A null array, which is also what a throwing method yields, gives an empty vector.
    std::vector<int> numbers(array ? static_cast<size_t>(env_->GetArrayLength(array)) : 0);
    if (!numbers.empty())
        env_->GetIntArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
    return numbers;
}

template <>
std::vector<std::string> JavaMethod::invoke(const jvalue* values)
{
    std::vector<std::string> texts;
    // Null elements become empty texts, so positions still match the Java array.
    for (const auto& entry : Jni::texts(env_, static_cast<jobjectArray>(invoke<jobject>(values))))
        texts.push_back(entry.value_or(""));
    return texts;
}

} // namespace tolvy
