#pragma once

#include "platform/jni/Jni.h"

#include <cstdint>

namespace tolvy {

/// A Java method, looked up for one call. It lives on the stack, and every local reference made in its time goes with
/// it. A method that is missing or throws gives an empty result and leaves no exception pending.
class JavaMethod {
public:
    /// A static method.
    JavaMethod(const std::string& classPath, const std::string& name, const std::string& signature);
    /// A method of an object, which may be null.
    JavaMethod(jobject object, const std::string& name, const std::string& signature);
    JavaMethod(const JavaMethod&) = delete;
    JavaMethod& operator=(const JavaMethod&) = delete;
    ~JavaMethod();

    bool exists() const { return id_; }
    /// Whether the method is missing or has thrown.
    bool failed() const { return !id_ || threw_; }

    /// The result is void, bool, int, int64_t, double, a text, a vector of ints or of texts, or a jobject that is
    /// valid as long as this object. The types of result and arguments must be those of the signature.
    template <class Result = void, class... Args>
    Result call(const Args&... args)
    {
        if (!id_)
            return Result();
        const jvalue values[] = {toValue(args)..., {}};
        return threw_ ? Result() : invoke<Result>(values);
    }

private:
    explicit JavaMethod(const std::string& name);

    jvalue toValue(bool value) { return {.z = value}; }
    jvalue toValue(int value) { return {.i = value}; }
    jvalue toValue(int64_t value) { return {.j = value}; }
    jvalue toValue(double value) { return {.d = value}; }
    jvalue toValue(std::nullptr_t) { return {.l = nullptr}; }
    jvalue toValue(const char* text) { return toValue(std::string(text)); }
    jvalue toValue(const std::string& text);
    jvalue toValue(const std::vector<std::string>& texts);

    template <class Result>
    Result invoke(const jvalue* values);
    template <class Value, class Static, class Instance>
    Value dispatch(Static onClass, Instance onObject, const jvalue* values);
    /// True when all is well.
    bool checkException();

    std::string name_;
    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jobject object_ = nullptr;
    jmethodID id_ = nullptr;
    bool threw_ = false;
};

template <>
void JavaMethod::invoke(const jvalue*);
template <>
bool JavaMethod::invoke(const jvalue*);
template <>
int JavaMethod::invoke(const jvalue*);
template <>
int64_t JavaMethod::invoke(const jvalue*);
template <>
double JavaMethod::invoke(const jvalue*);
template <>
jobject JavaMethod::invoke(const jvalue*);
template <>
std::string JavaMethod::invoke(const jvalue*);
template <>
std::vector<int> JavaMethod::invoke(const jvalue*);
template <>
std::vector<std::string> JavaMethod::invoke(const jvalue*);

} // namespace tolvy
