#pragma once

#include <string>

namespace tolvy {

/// The device's key-value store. Every change is written at once; a damaged store reads as empty, and a value of
/// another type as absent. Main thread only.
class Preferences {
public:
    static bool getBool(const std::string& key, bool fallback = false);
    static int getInt(const std::string& key, int fallback = 0);
    static double getDouble(const std::string& key, double fallback = 0);
    static std::string getString(const std::string& key, const std::string& fallback = {});

    static void setBool(const std::string& key, bool value);
    static void setInt(const std::string& key, int value);
    static void setDouble(const std::string& key, double value);
    static void setString(const std::string& key, const std::string& value);

    /// Tries again to write what could not be written; true when everything is on the disk.
    static bool flush();
};

} // namespace tolvy
