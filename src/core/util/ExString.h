#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvy {

/// Tests and edits of texts, byte by byte.
class ExString {
public:
    static bool equals(const std::string& a, const std::string& b, bool ignoreCase = false);
    static bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
    static bool isSymbol(char character);

    /// Occurrences that a replacement forms are replaced too: "ab" by "b" turns "aab" into "b". Where that would never
    /// end, as when `to` holds `from`, only the occurrences in the text as given are replaced.
    static std::string replaceAll(const std::string& text, const std::string& from, const std::string& to);
    /// One pass from left to right; what has been put in is not searched again.
    static std::string replaceEach(std::string_view text, std::string_view from, std::string_view to);

    /// Empty items at the front add no separator.
    static std::string join(const std::string& separator, const std::vector<std::string>& items);
    /// Leaves out empty pieces.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);

    static std::string ltrim(std::string_view text);
    static std::string rtrim(std::string_view text);
    static std::string trim(std::string_view text);

    /// Percent-encodes a value, so that it stays one value wherever it is put in a URL.
    static std::string urlEncode(std::string_view value);
};

/// Keeps empty pieces. Meant for a delimiter of one character.
std::vector<std::string> split(const std::string& text, const std::string& delimiter);
/// Digits only, with no sign; true for the empty text.
bool isInteger(std::string_view text);
bool isNullOrEmpty(const char* text);
std::string IntegerToString(int value);

} // namespace tolvy
