#include "host/JniCaller.h"

#include "core/util/Log.h"
#include "host/HostClasses.h"

#include <nlohmann/json.hpp>

namespace tolvy {

JniCaller::JniCaller(std::string classPath, std::string methodName)
    : classPath_(std::move(classPath)), methodName_(std::move(methodName))
{}

void JniCaller::addArg(int)
{
    argumentTypes_ += hostText(HostName::IntType);
}

void JniCaller::addArg(double)
{
    argumentTypes_ += hostText(HostName::DoubleType);
}

void JniCaller::addArg(bool)
{
    argumentTypes_ += hostText(HostName::BooleanType);
}

JavaMethod& JniCaller::lookUp(const char* resultType)
{
    method_.emplace(classPath_, methodName_, "(" + std::exchange(argumentTypes_, {}) + ")" + resultType);
    if (!method_->exists())
        debug("JniCaller::getMethod not found %s", methodName_);
    return *method_;
}

std::string JniCaller::toJSONString(const std::map<std::string, std::string>& members)
{
    using Json = nlohmann::json;
    Json object = Json::object();
    for (const auto& [name, text] : members)
        object[name] = Json::accept(text) ? Json::parse(text) : Json();
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tolvy
