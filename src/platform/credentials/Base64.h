#pragma once

#include <string>

namespace tolvy {

/// Bytes as text and back.
class Base64 {
public:
    static std::string encode(const std::string& bytes);
    /// Empty when the text is not base64.
    static std::string decode(const std::string& text);
};

} // namespace tolvy
