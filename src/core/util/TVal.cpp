#include "core/util/TVal.h"

#include "core/util/References.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace tolvy {
namespace {

/// Form fields are short: a longer value or pattern is refused without being looked at.
constexpr size_t kMaxMatchedBytes = 1024;
/// The matcher backtracks, and the server can replace a pattern by one that backtracks without end. A match that takes
/// more steps than this gives up and counts as a mismatch; the shipped patterns need a tenth of it on the longest
/// value.
constexpr uint32_t kMaxMatchSteps = 100'000;
/// Bounds the memory of the matcher's backtracking, in KiB.
constexpr uint32_t kMaxMatchHeap = 4096;
/// The patterns are ECMAScript's; they and the values are read byte by byte, not as UTF-8.
constexpr uint32_t kPatternOptions =
    PCRE2_ALT_BSUX | PCRE2_MATCH_UNSET_BACKREF | PCRE2_DOLLAR_ENDONLY | PCRE2_NEVER_UTF | PCRE2_NEVER_BACKSLASH_C;

struct FreeCode {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct FreeMatchData {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct FreeMatchContext {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};
using Expression = std::unique_ptr<pcre2_code, FreeCode>;

PCRE2_SPTR unitsOf(const std::string& text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

Expression compile(const std::string& pattern)
{
    if (pattern.size() > kMaxMatchedBytes)
        return nullptr;
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    return Expression(pcre2_compile(unitsOf(pattern), pattern.size(), kPatternOptions, &error, &errorOffset, nullptr));
}

/// The whole value has to match, not a part of it.
bool matches(const std::string& value, const std::string& pattern)
{
    const Expression expression = compile(pattern);
    if (!expression || value.size() > kMaxMatchedBytes)
        return false;
    const std::unique_ptr<pcre2_match_data, FreeMatchData> found(
        pcre2_match_data_create_from_pattern(expression.get(), nullptr));
    const std::unique_ptr<pcre2_match_context, FreeMatchContext> limits(pcre2_match_context_create(nullptr));
    if (!found || !limits)
        return false;
    pcre2_set_match_limit(limits.get(), kMaxMatchSteps);
    pcre2_set_heap_limit(limits.get(), kMaxMatchHeap);
    // Negative for a mismatch, and for a match that ran out of steps or memory.
    return pcre2_match(expression.get(), unitsOf(value), value.size(), 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED,
                       found.get(), limits.get()) >= 0;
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
    return compile(pattern) != nullptr;
}

} // namespace tolvy
