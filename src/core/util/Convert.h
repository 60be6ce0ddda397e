#pragma once

#include "platform/engine/base/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvy {

/// Values to and from the texts that settings and markup hold. A number takes its fallback only for the empty text;
/// any other text gives the number that it starts with, or 0.
class Convert {
public:
    static double toDouble(const std::string& text, double fallback = 0);
    static float toFloat(const std::string& text, float fallback = 0);
    static int64_t toLong(const std::string& text, int64_t fallback = 0);
    static int toInt(const std::string& text, int fallback = 0);
    static int8_t toByte(const std::string& text, int8_t fallback = 0);
    /// The fallback also stands for a word that means neither yes nor no.
    static bool toBool(const std::string& text, bool fallback = false);
    static std::vector<float> toFloats(const std::string& text, const std::string& separator);

    /// From an English colour name or "#RRGGBB".
    static Color toColor3B(const std::string& name, Color fallback);
    static Color toColor3B(Color color) { return color.withAlpha(255); }
    static Color toColor4B(Color color) { return color.withAlpha(255); }

    /// Only ASCII letters change.
    static std::string toLower(std::string text);
    static std::string toUpper(std::string text);
    static std::wstring toWString(const std::string& text);

    static std::string toString(const std::wstring& text);
    static std::string toString(const char* text) { return text ? text : ""; }
    static std::string toString(bool value) { return value ? "true" : "false"; }
    static std::string toString(int value) { return std::to_string(value); }
    static std::string toString(int64_t value) { return std::to_string(value); }
    static std::string toString(char value) { return std::to_string(static_cast<uint8_t>(value)); }
    /// Six significant digits.
    static std::string toString(double value);
    static std::string toString(Color color);

    template <class Number>
    static std::string toString(const std::vector<Number>& values, const std::string& separator)
    {
        std::string text;
        for (const Number value : values)
            text += (text.empty() ? "" : separator) + toString(+value);
        return text;
    }
};

} // namespace tolvy
