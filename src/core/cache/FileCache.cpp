/*
 * Names a file after the hash of its URL, in a folder under the cache root, and downloads it when
 * it is not there. getUrlPath ties the parts together: it takes an id from AsyncCallbacks, then
 * answers from disk or starts a request whose callbacks check the scene's generation before they
 * use the id up.
 */
#include "core/cache/FileCache.h"

#include "core/cache/AsyncCallbacks.h"
#include "core/cache/HttpUtil.h"
#include "core/storage/PathUtil.h"
#include "core/text/R.h"
#include "ids/FileName.h"

namespace tolvy {
namespace {

// File names depend on this seed; with another one, the files already on disk would no longer be
// found.
constexpr uint32_t kHashSeed = 0xc70f6907;

// Takes at most four bytes, the first one lowest: 01 02 gives 0x0201. The step through uint8_t
// keeps a byte above 0x7f from being sign-extended over the others.
uint32_t littleEndian(std::string_view bytes)
{
    uint32_t value = 0;
    for (size_t at = 0; at < bytes.size(); ++at)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 8 * at;
    return value;
}

uint32_t murmurHash2(std::string_view bytes, uint32_t seed)
{
    constexpr uint32_t kMix = 0x5bd1e995;
    uint32_t hash = seed ^ static_cast<uint32_t>(bytes.size());
    for (; bytes.size() >= 4; bytes.remove_prefix(4)) {
        const uint32_t block = littleEndian(bytes.substr(0, 4)) * kMix;
        hash = (hash * kMix) ^ ((block ^ block >> 24) * kMix);
    }
    // One to three bytes are left over when the length is not a multiple of four.
    if (!bytes.empty())
        hash = (hash ^ littleEndian(bytes)) * kMix;
    hash = (hash ^ hash >> 13) * kMix;
    return hash ^ hash >> 15;
}

std::string folderPath(const std::string& folder)
{
    return PathUtil::getDataFile(PathUtil::combine({R::text(FileName::CacheRoot), folder}));
}

} // namespace

FileCache* FileCache::getInstance()
{
    static auto* instance = new FileCache;
    return instance;
}

FileCache::FileCache()
{
    AVATAR = R::text(FileName::AvatarCache);
    FOOTBALL = R::text(FileName::TeamLogoCache);
}

std::string FileCache::hash(const std::string& url)
{
    return std::to_string(murmurHash2(url, kHashSeed));
}

std::string FileCache::getPath(const std::string& url, const std::string& folder) const
{
    const std::string base = folderPath(folder);
    // A refused folder stays an empty path; combining it would give a path made of the hash alone.
    return base.empty() ? "" : PathUtil::combine({base, hash(url)});
}

bool FileCache::exists(const std::string& url, const std::string& folder) const
{
    return PathUtil::exists(getPath(url, folder));
}

bool FileCache::add(const std::string& url, const std::string& folder, std::span<const uint8_t> bytes)
{
    return PathUtil::write(getPath(url, folder), bytes);
}

bool FileCache::clear(const std::string& folder)
{
    const std::string path = folderPath(folder);
    return !path.empty() && (!PathUtil::exists(path) || PathUtil::deleteFolder(path));
}

int FileCache::getUrlPath(const std::string& url, const std::string& folder, OnReady onReady,
                          const std::function<void()>& onStart, std::function<void()> onFail)
{
    AsyncCallbacks* callbacks = AsyncCallbacks::getInstance();
    // For a cached file onReady runs before this id is returned, so the callback cannot count on
    // the caller having it.
    const int id = callbacks->next();
    if (exists(url, folder)) {
        onReady(getPath(url, folder), true);
        return id;
    }

    // Ids start again with each generation, so this test has to come before has(id), which could
    // otherwise use up the id of a later scene's request.
    const auto isSameScene = [callbacks, generation = callbacks->getGeneration()] {
        return callbacks->getGeneration() == generation;
    };
    const auto fail = [=, onFail = std::move(onFail)](int /*code*/ = 0) {
        if (isSameScene() && onFail && callbacks->has(id))
            onFail();
    };
    const auto store = [=, this, onReady = std::move(onReady)](const std::vector<uint8_t>& body) {
        if (!isSameScene())
            return;
        // The body is stored before the id is checked, so a cancelled download still fills the
        // cache for next time.
        if (!add(url, folder, body))
            fail();
        else if (callbacks->has(id))
            onReady(getPath(url, folder), true);
    };
    if (onStart)
        onStart();
    HttpUtil::getData(url, store, fail);
    return id;
}

} // namespace tolvy
