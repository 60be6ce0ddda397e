#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tolvy {

using Bytes = std::vector<uint8_t>;

/// The device's files. For reading, a relative path names one of the packaged assets.
class Files {
public:
    /// Both end in a slash; the writable folder exists.
    static const std::string& assetsFolder();
    static const std::string& writableFolder();

    /// Whether a name, put behind any folder, stays inside it: it is not absolute and has no "..".
    static bool isInside(std::string_view name);
    static std::string fullPath(const std::string& path);

    static bool isFile(const std::string& path);
    static bool isFolder(const std::string& path);
    /// -1 when there is no file.
    static int64_t size(const std::string& path);
    /// Empty when there is no file.
    static Bytes read(const std::string& path);
    static std::string readText(const std::string& path);

    // What changes something takes absolute paths only.

    /// Replaces the file whole, or leaves it as it was. Only the user may read it.
    static bool write(const std::string& path, std::span<const uint8_t> bytes);
    static bool write(const std::string& path, std::string_view text);
    /// The same for a copy that can be made again, and is checked when it is read: it skips waiting for the disk, so
    /// after a crash it may be damaged.
    static bool writeCopy(const std::string& path, std::span<const uint8_t> bytes);
    /// The same, of a packaged or stored file.
    static bool writeCopyOf(const std::string& path, const std::string& source);
    /// Also creates the folders above it.
    static bool createFolder(const std::string& path);
    static bool removeFile(const std::string& path);
    static bool removeFolder(const std::string& path);
};

} // namespace tolvy
