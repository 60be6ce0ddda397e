#pragma once

#include "platform/jni/JavaMethod.h"

#include <map>

namespace tolvy {

/// One call of a static method of the host, whose signature follows from the types of the arguments and the result.
/// A method that is missing or throws is logged, and gives an empty result.
class JniCaller {
public:
    JniCaller(std::string classPath, std::string methodName);

    template <class... Args>
    void invoke(const Args&... args)
    {
        getMethod("V", args...).call(args...);
    }

    template <class... Args>
    bool getBool(const Args&... args)
    {
        return getMethod("Z", args...).template call<bool>(args...);
    }

    template <class... Args>
    int getInt(const Args&... args)
    {
        return getMethod("I", args...).template call<int>(args...);
    }

    template <class... Args>
    double getDouble(const Args&... args)
    {
        return getMethod("D", args...).template call<double>(args...);
    }

    template <class... Args>
    std::string getString(const Args&... args)
    {
        return getMethod(kStringType, args...).template call<std::string>(args...);
    }

    template <class... Args>
    std::vector<int> getIntArray(const Args&... args)
    {
        return getMethod("[I", args...).template call<std::vector<int>>(args...);
    }

    /// A JSON object of members whose values are JSON texts already; one that does not parse becomes null.
    static std::string toJSONString(const std::map<std::string, std::string>& members);

private:
    static constexpr const char* kStringType = "Ljava/lang/String;";

    template <class... Args>
    JavaMethod& getMethod(const char* resultType, const Args&... args)
    {
        (addArg(args), ...);
        return lookUp(resultType);
    }

    void addArg(const std::string&) { argumentTypes_ += kStringType; }
    void addArg(const char*) { argumentTypes_ += kStringType; }
    void addArg(int);
    void addArg(double);
    void addArg(bool);
    JavaMethod& lookUp(const char* resultType);

    std::string classPath_;
    std::string methodName_;
    std::string argumentTypes_;
    std::optional<JavaMethod> method_;
};

} // namespace tolvy
