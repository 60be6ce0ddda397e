#pragma once

#include "core/text/R.h"
#include "platform/engine/base/Ref.h"

#include <string>
#include <vector>

namespace tolvy {

/// Checks a form: each rule that fails adds its message. An empty value fails only `require`. Lengths are in bytes.
class TVal : public Ref {
public:
    static TVal* create();

    void require(const std::string& value, const std::string& message);
    void minLength(const std::string& value, int min, const std::string& message);
    void maxLength(const std::string& value, int max, const std::string& message);
    void equals(const std::string& value, const std::string& other, const std::string& message);
    /// The whole value has to match the ECMAScript pattern. Nothing matches one that doesn't compile, nor one whose
    /// match would take more than a bounded amount of work.
    void match(const std::string& value, const std::string& pattern, const std::string& message);

    /// When the server has replaced the pattern by one that doesn't compile, the shipped one is used.
    template <TextId Id>
    void match(const std::string& value, Id pattern, const std::string& message)
    {
        match(value, R::text(pattern, !compiles(R::text(pattern))), message);
    }

    /// Adds the message when the flag is true.
    void isTrue(bool flag, const std::string& message);
    void addError(const std::string& message) { errors_.push_back(message); }

    bool hasError() const { return !errors_.empty(); }
    bool isValid() const { return errors_.empty(); }
    std::string getFirstError() const { return errors_.empty() ? "" : errors_.front(); }
    std::string getErrorMessage() const { return getFirstError(); }
    void clear() { errors_.clear(); }

    static bool isEmpty(const std::string& text) { return text.empty(); }

private:
    static bool compiles(const std::string& pattern);

    std::vector<std::string> errors_;
};

} // namespace tolvy
