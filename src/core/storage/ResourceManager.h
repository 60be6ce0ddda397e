#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct sqlite3;

namespace tolvy {

class Texture;

/// The pictures, animations and sounds of the packaged asset database. A plain file of the same path wins over it.
class ResourceManager {
public:
    static constexpr const char* EFFECTS_FILE = "hieu-ung.fps";
    static constexpr const char* VERSION_FILE = "ver";
    static constexpr const char* ASSETS_FOLDER = "assets";
    static constexpr const char* DB_VERSION_KEY = "db-version";
    static inline int DB_VERSION = 2;

    static ResourceManager* getInstance();

    /// Opens the database, after installing it when the installed one is missing, damaged or of another version.
    void load();

    /// A path that can be opened, extracting the resource first if need be; empty when there is no such resource.
    std::string getFile(const std::string& path, bool hashedName = true);
    std::string getText(const std::string& path);
    /// Null when there is no such picture.
    Texture* getTexture(const std::string& path, bool cacheToDisk = false);

    /// From the database alone.
    std::vector<uint8_t> readData(const std::string& path);
    static std::string getCachedPath(const std::string& path, bool hashedName);
    /// Extracts a resource; gives `cachePath`, or the empty text on failure.
    std::string cacheLocal(const std::string& path, const std::string& cachePath);

    static int32_t hash(const std::string& name);
    /// Descrambles a blob of the database.
    static std::vector<uint8_t> gm(std::span<const uint8_t> blob);

private:
    ResourceManager() { load(); }

    bool isPlainFile(const std::string& path) const;
    void install(const std::string& path);
    /// A copy that was just made needs no check: what may damage it is a crash before it reaches the disk.
    bool open(const std::string& path, bool isChecked = true);
    void close();

    sqlite3* database_ = nullptr;
};

} // namespace tolvy
