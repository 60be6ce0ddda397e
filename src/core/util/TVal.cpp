#include "core/util/TVal.h"

#include "core/util/References.h"

#include <regex>

namespace tolvy {
namespace {

/// The matcher recurses for every byte, so a pasted page of text would overflow the stack.
constexpr size_t kMaxMatchedBytes = 1024;

std::optional<std::regex> compile(const std::string& pattern)
{
    try {
        return pattern.size() <= kMaxMatchedBytes ? std::optional(std::regex(pattern)) : std::nullopt;
    } catch (const std::regex_error&) {
        return std::nullopt;
    }
}

bool matches(const std::string& value, const std::string& pattern)
{
    const std::optional<std::regex> expression = compile(pattern);
    return expression && value.size() <= kMaxMatchedBytes && std::regex_match(value, *expression);
}

} // namespace

TVal* TVal::create()
{
    return ref::create<TVal>();
}

void TVal::require(const std::string& value, const std::string& message)
{
    isTrue(value.empty(), message);
}

void TVal::minLength(const std::string& value, int min, const std::string& message)
{
    isTrue(!value.empty() && std::ssize(value) < min, message);
}

void TVal::maxLength(const std::string& value, int max, const std::string& message)
{
    isTrue(!value.empty() && std::ssize(value) > max, message);
}

void TVal::equals(const std::string& value, const std::string& other, const std::string& message)
{
    isTrue(!value.empty() && value != other, message);
}

void TVal::match(const std::string& value, const std::string& pattern, const std::string& message)
{
    isTrue(!value.empty() && !matches(value, pattern), message);
}

void TVal::isTrue(bool flag, const std::string& message)
{
    if (flag)
        addError(message);
}

bool TVal::compiles(const std::string& pattern)
{
    return compile(pattern).has_value();
}

} // namespace tolvy
