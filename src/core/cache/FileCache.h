#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tolvy {

/// Downloads each URL once, into a file named after its hash.
class FileCache {
public:
    using OnReady = std::function<void(const std::string& path, bool isFile)>;

    /// The folders of avatars and of team logos; set by the first `getInstance`.
    static inline std::string AVATAR;
    static inline std::string FOOTBALL;

    static FileCache* getInstance();
    static std::string hash(const std::string& url);

    /// Empty when the folder names would lead out of the cache.
    std::string getPath(const std::string& url, const std::string& folder) const;
    bool exists(const std::string& url, const std::string& folder) const;
    bool add(const std::string& url, const std::string& folder, std::span<const uint8_t> bytes);
    /// Deletes one folder, or with the empty name the whole cache. True when it is gone, or never was there.
    bool clear(const std::string& folder = {});

    /// Calls `onReady` at once for a cached file; otherwise `onStart`, and later `onReady` or `onFail`, unless the
    /// scene has closed by then. Returns the id by which `AsyncCallbacks` cancels the request.
    int getUrlPath(const std::string& url, const std::string& folder, OnReady onReady,
                   const std::function<void()>& onStart = {}, std::function<void()> onFail = {});

private:
    FileCache();
};

} // namespace tolvy
