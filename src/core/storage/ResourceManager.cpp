#include "core/storage/ResourceManager.h"

#include "core/storage/PathUtil.h"
#include "core/util/Convert.h"
#include "platform/engine/base/Workers.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/services/Files.h"
#include "platform/engine/services/Preferences.h"

#include <sqlite3.h>

namespace tolvy {
namespace {

constexpr const char* kQuery = "SELECT CONTENT FROM ASSETS WHERE PATH = ? AND ID = ?";
constexpr size_t kBlobHeaderBytes = 4;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (database)
        sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::span<const uint8_t> firstColumn(const Statement& row)
{
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(row.get(), 0));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(row.get(), 0))};
}

/// SQLite opens any file at all; damage only shows once it is read.
bool isSound(sqlite3* database)
{
    const Statement check = prepare(database, "PRAGMA quick_check(1)");
    return check && sqlite3_step(check.get()) == SQLITE_ROW &&
           std::ranges::equal(firstColumn(check), std::string_view("ok"));
}

} // namespace

ResourceManager* ResourceManager::getInstance()
{
    static auto* instance = new ResourceManager;
    return instance;
}

void ResourceManager::load()
{
    close();
    if (!PathUtil::existsFile(EFFECTS_FILE))
        return;
    DB_VERSION = Convert::toInt(PathUtil::readText(VERSION_FILE), DB_VERSION);
    const std::string path = getCachedPath(EFFECTS_FILE, false);
    if (Preferences::getInt(DB_VERSION_KEY) == DB_VERSION && open(path))
        return;
    install(path);
    open(path, false);
}

void ResourceManager::install(const std::string& path)
{
    if (PathUtil::existsDataFolder(ASSETS_FOLDER))
        PathUtil::deleteDataFolder(ASSETS_FOLDER);
    // The copy is checked whenever it is opened, and made again when it is damaged.
    if (PathUtil::writeCopyOf(path, EFFECTS_FILE)) {
        Preferences::setInt(DB_VERSION_KEY, DB_VERSION);
        Preferences::flush();
    }
}

bool ResourceManager::open(const std::string& path, bool isChecked)
{
    if (sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        !prepare(database_, kQuery) || (isChecked && !isSound(database_)))
        close();
    return database_ != nullptr;
}

void ResourceManager::close()
{
    sqlite3_close(std::exchange(database_, nullptr));
}

bool ResourceManager::isPlainFile(const std::string& path) const
{
    return !database_ || PathUtil::existsFile(path);
}

std::string ResourceManager::getFile(const std::string& path, bool hashedName)
{
    if (isPlainFile(path))
        return path;
    const std::string cached = getCachedPath(path, hashedName);
    return PathUtil::getFileSize(cached) > 0 ? cached : cacheLocal(path, cached);
}

std::string ResourceManager::getText(const std::string& path)
{
    if (const std::string file = getFile(path); !file.empty())
        return PathUtil::readText(file);
    // On a full disk nothing can be extracted.
    const std::vector<uint8_t> bytes = readData(path);
    return {bytes.begin(), bytes.end()};
}

// A picture's copy on disk does not wait for the disk, so after a crash it may be damaged. It is checked as it is
// decoded, and the picture then comes from the database, and the copy is made again at the next start.
Texture* ResourceManager::getTexture(const std::string& path, bool cacheToDisk)
{
    if (Texture* loaded = TextureCache::find(path))
        return loaded;
    if (isPlainFile(path))
        return TextureCache::load(path);
    const std::string cached = getCachedPath(path, true);
    if (Texture* loaded = TextureCache::find(cached))
        return loaded;
    if (PathUtil::getFileSize(cached) > 0) {
        const auto fromDatabase = [this, path, cached]() -> std::optional<Image> {
            PathUtil::deleteFile(cached);
            return Image::decode(readData(path));
        };
        if (Texture* texture = TextureCache::decode(cached, PathUtil::readData(cached), fromDatabase))
            return texture;
        PathUtil::deleteFile(cached);
    } else if (cacheToDisk) {
        std::vector<uint8_t> bytes = readData(path);
        if (!bytes.empty()) {
            // Nothing waits for the copy; until it is there, the picture is found by the name of its copy.
            PathUtil::ensureFolder(cached);
            Workers::run([cached, bytes] { Files::writeCopy(cached, bytes); });
        }
        return TextureCache::decode(cached, std::move(bytes));
    }
    return TextureCache::decode(path, readData(path));
}

std::vector<uint8_t> ResourceManager::readData(const std::string& path)
{
    const std::string folder = PathUtil::getFolderName(path);
    const Statement query = prepare(database_, kQuery);
    std::vector<uint8_t> bytes;
    if (!query)
        return bytes;
    sqlite3_bind_text(query.get(), 1, folder.c_str(), static_cast<int>(folder.size()), SQLITE_STATIC);
    sqlite3_bind_int(query.get(), 2, hash(PathUtil::getFileName(path)));
    while (sqlite3_step(query.get()) == SQLITE_ROW)
        bytes = gm(firstColumn(query));
    return bytes;
}

std::string ResourceManager::getCachedPath(const std::string& path, bool hashedName)
{
    const std::string name = PathUtil::getFileName(path);
    const std::string cachedName = hashedName ? std::to_string(hash(name)) + ".d" : name;
    return PathUtil::getDataFile(PathUtil::combine({ASSETS_FOLDER, PathUtil::getFolderName(path), cachedName}));
}

std::string ResourceManager::cacheLocal(const std::string& path, const std::string& cachePath)
{
    const std::vector<uint8_t> bytes = readData(path);
    return !bytes.empty() && PathUtil::write(cachePath, bytes) ? cachePath : "";
}

int32_t ResourceManager::hash(const std::string& name)
{
    uint32_t value = 0;
    for (const char byte : name)
        value = value * 31 + static_cast<uint32_t>(static_cast<int8_t>(byte));
    return static_cast<int32_t>(value);
}

std::vector<uint8_t> ResourceManager::gm(std::span<const uint8_t> blob)
{
    std::vector<uint8_t> bytes;
    if (blob.size() <= kBlobHeaderBytes)
        return bytes;
    const uint8_t mask = blob[1];
    const auto threshold = static_cast<int8_t>(blob[2]);
    const auto modulus = static_cast<int8_t>(blob[3]);
    bytes.reserve(blob.size());
    for (size_t at = kBlobHeaderBytes; at < blob.size(); ++at) {
        const auto byte = static_cast<int8_t>(blob[at] ^ mask);
        bytes.push_back(static_cast<uint8_t>(byte));
        // A small value is followed by filler.
        if (modulus > 0 && byte >= 0 && byte < threshold)
            at += byte % modulus + 1;
    }
    return bytes;
}

} // namespace tolvy
