/*
 * Reads files from the assets folder or by absolute path, and changes files by absolute path only.
 * Relative paths go through `fullPath`, which puts them under the assets, so what ships with the
 * program is never written by a relative name. Every write ends in `replaceWhole`, which fills a
 * temporary file and renames it over the target, so a reader sees the old content or the new, not
 * a mix. Failures come back as false, -1 or empty bytes.
 */
#include "platform/engine/services/Files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace tolvy {
namespace {

namespace fs = std::filesystem;

/// `write` works on the name, this mark and six random characters until its rename.
constexpr std::string_view kUnfinishedMark = ".new-";
// `mkstemp` needs six X at the end of its template and replaces them; `isUnfinished` counts on the
// same length.
constexpr size_t kUniqueCharacters = 6;
constexpr size_t kCopyBlockBytes = 1 << 24;
constexpr size_t kBufferBytes = 1 << 16;

bool isAbsolute(std::string_view path)
{
    return path.starts_with('/');
}

/// The system would read such a path only up to its zero byte.
bool isCutShort(std::string_view path)
{
    return path.find('\0') != std::string_view::npos;
}

bool isChangeable(std::string_view path)
{
    return isAbsolute(path) && !isCutShort(path);
}

// A relative XDG_DATA_HOME is passed over as if it were unset.
std::string dataHome()
{
    if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && isAbsolute(chosen))
        return chosen;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "/tmp") + "/.local/share";
}

bool writeAll(int file, std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A write may take only part of the bytes, and the rest goes round again. An interrupted
        // one returns -1, which counts as 0 bytes written.
        bytes = bytes.subspan(static_cast<size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

// For "save.dat.new-a1B2c3" the mark is at 8, and 8 + 5 + 6 is the length of 19, so it matches. A
// name that begins with the mark does not, as no target name stands before it.
bool isUnfinished(const fs::path& file)
{
    const std::string name = file.filename().string();
    const size_t mark = name.rfind(kUnfinishedMark);
    return mark != name.npos && mark > 0 && name.size() == mark + kUnfinishedMark.size() + kUniqueCharacters;
}

/// A process that dies while it writes leaves its temporary file behind. The old file is whole beside it, so the
/// temporary is only in the way.
void removeUnfinished(const std::string& folder)
{
    std::error_code failure;
    // An error while walking ends the sweep, but a file that can't be removed is passed over.
    for (fs::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (std::error_code ignored; entry->is_regular_file(ignored) && isUnfinished(entry->path()))
            fs::remove(entry->path(), ignored);
    }
}

} // namespace

const std::string& Files::assetsFolder()
{
    static const auto* folder = new std::string(fs::read_symlink("/proc/self/exe").parent_path().string() + "/assets/");
    return *folder;
}

const std::string& Files::writableFolder()
{
    // The sweep runs once, before the path is first handed out. Run later, it could delete a
    // temporary file that `replaceWhole` is still filling.
    static const auto* folder = [] {
        auto* path = new std::string(dataHome() + "/tolvy/");
        createFolder(*path);
        removeUnfinished(*path);
        return path;
    }();
    return *folder;
}

// Judges the text alone and does not follow links. "a/../b" is refused although it stays inside,
// while "a..b" passes, since only a whole ".." part counts.
bool Files::isInside(std::string_view name)
{
    const fs::path path(name);
    return !isAbsolute(name) && !isCutShort(name) && std::find(path.begin(), path.end(), "..") == path.end();
}

std::string Files::fullPath(const std::string& path)
{
    return isAbsolute(path) ? path : assetsFolder() + path;
}

bool Files::isFile(const std::string& path)
{
    std::error_code ignored;
    return !isCutShort(path) && fs::is_regular_file(fullPath(path), ignored);
}

bool Files::isFolder(const std::string& path)
{
    std::error_code ignored;
    return !path.empty() && !isCutShort(path) && fs::is_directory(fullPath(path), ignored);
}

int64_t Files::size(const std::string& path)
{
    std::error_code ignored;
    // When the size can't be had, `file_size` gives the largest unsigned value, which also becomes
    // -1 here.
    return isFile(path) ? static_cast<int64_t>(fs::file_size(fullPath(path), ignored)) : -1;
}

Bytes Files::read(const std::string& path)
{
    Bytes bytes(static_cast<size_t>(std::max<int64_t>(size(path), 0)));
    if (!bytes.empty()) {
        std::ifstream file(fullPath(path), std::ios::binary);
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The file may have shrunk since its size was taken, so only the bytes that were really
        // read are kept.
        bytes.resize(static_cast<size_t>(file.gcount()));
    }
    return bytes;
}

std::string Files::readText(const std::string& path)
{
    const Bytes bytes = read(path);
    return {bytes.begin(), bytes.end()};
}

namespace {

/// Writes a temporary file beside `path` with `fill`, and puts it in its place when that succeeds.
bool replaceWhole(const std::string& path, const std::function<bool(int file)>& fill, bool isSynced)
{
    // Being in the same folder keeps both names on one file system, which `rename` needs.
    std::string temporary = path + std::string(kUnfinishedMark) + std::string(kUniqueCharacters, 'X');
    const int file = isChangeable(path) ? mkstemp(temporary.data()) : -1;
    if (file < 0)
        return false;
    // Synced before the rename, so that after a power cut the name does not stand for content that
    // never reached the disk.
    const bool isWhole = fill(file) && (!isSynced || fsync(file) == 0);
    // `close` comes first in the condition so that it runs even after a failed fill. It can also
    // report a late write error, which stops the rename.
    if (close(file) == 0 && isWhole && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}

bool replaceWhole(const std::string& path, std::span<const uint8_t> bytes, bool isSynced)
{
    return replaceWhole(
        path, [bytes](int file) { return writeAll(file, bytes); }, isSynced);
}

/// The kernel copies from file to file, with no pass through this process's memory; where it cannot, the bytes go
/// through a buffer.
bool copyAll(int from, int to)
{
    // With null offsets each call moves the positions of both files on, so the loop carries on
    // where the last block ended. Only a first call may fall back to the buffer; a later error
    // fails the copy.
    for (bool isFirst = true;; isFirst = false) {
        const ssize_t copied = copy_file_range(from, nullptr, to, nullptr, kCopyBlockBytes, 0);
        if (copied == 0)
            return true;
        if (copied > 0 || errno == EINTR)
            continue;
        if (!isFirst || (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP))
            return false;
        std::vector<uint8_t> buffer(kBufferBytes);
        for (;;) {
            const ssize_t read = ::read(from, buffer.data(), buffer.size());
            if (read == 0)
                return true;
            // An interrupted read just goes round again; any other error, or a failed write, ends
            // the copy.
            if (read < 0 ? errno != EINTR : !writeAll(to, std::span(buffer).first(static_cast<size_t>(read))))
                return false;
        }
    }
}

} // namespace

bool Files::write(const std::string& path, std::span<const uint8_t> bytes)
{
    return replaceWhole(path, bytes, true);
}

// Without the sync it returns sooner, but a system crash soon after may lose the content even
// though this returned true.
bool Files::writeCopy(const std::string& path, std::span<const uint8_t> bytes)
{
    return replaceWhole(path, bytes, false);
}

bool Files::writeCopyOf(const std::string& path, const std::string& source)
{
    // The source may be an asset, unlike the target. It is opened first, so a missing source
    // leaves the target untouched.
    const int from = isCutShort(source) ? -1 : open(fullPath(source).c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return false;
    const bool isCopied = replaceWhole(
        path, [from](int file) { return copyAll(from, file); }, false);
    close(from);
    return isCopied;
}

bool Files::write(const std::string& path, std::string_view text)
{
    return write(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool Files::createFolder(const std::string& path)
{
    std::error_code ignored;
    // `create_directories` returns false for a folder that is already there, so `isFolder` settles
    // whether that is a success.
    return isChangeable(path) && (fs::create_directories(path, ignored) || isFolder(path));
}

bool Files::removeFile(const std::string& path)
{
    return isChangeable(path) && unlink(path.c_str()) == 0;
}

bool Files::removeFolder(const std::string& path)
{
    std::error_code failure;
    // `remove_all` would delete a plain file too, hence the check. A folder that isn't there gives
    // false.
    return isChangeable(path) && isFolder(path) && fs::remove_all(path, failure) > 0 && !failure;
}

} // namespace tolvy
