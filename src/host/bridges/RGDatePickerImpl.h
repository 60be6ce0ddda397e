#pragma once

#include <string>

namespace tolvy {

/// The host's one date picker, which it shows over the game. Formats are those of Java, such as "dd/MM/yyyy".
struct RGDatePickerImpl {
    /// In pixels, from the top-left corner of the window.
    static void setViewRect(int x, int y, int width, int height);
    static void setVisible(bool visible);
    static void setDate(const std::string& date, const std::string& format);
    static std::string getDate(const std::string& format);
};

} // namespace tolvy
