#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tolvy {

class BufferReader;
class BufferWriter;

/// Paths and whole files. A "data" name is relative to the writable folder, and can't leave it.
class PathUtil {
public:
    static std::string getFolderName(const std::string& path);
    static std::string getFileName(const std::string& path);
    /// With the dot.
    static std::string getExtension(const std::string& path);
    static std::string getFileNameWithoutExtension(const std::string& path);
    static std::string combine(const std::vector<std::string>& parts);
    static std::string normalizeSlash(std::string path);

    static bool exists(const std::string& path);
    static bool existsFile(const std::string& path);
    static bool existsFolder(const std::string& path);
    static int64_t getFileSize(const std::string& path);

    /// False when something is there already.
    static bool createFolder(const std::string& path);
    /// Creates the folder that the file is to lie in.
    static void ensureFolder(const std::string& path);
    static bool deleteFile(const std::string& path);
    static bool deleteFolder(const std::string& path);
    static bool copyFile(const std::string& from, const std::string& to);

    static std::vector<uint8_t> readData(const std::string& path);
    static std::string readText(const std::string& path);
    /// The payload of a framed file; null when there is no file.
    static std::unique_ptr<BufferReader> readBuffer(const std::string& path);

    // Each creates the folder, then replaces the file whole or leaves it as it was.
    static bool write(const std::string& path, std::span<const uint8_t> bytes);
    static bool write(const std::string& path, const std::string& text);
    /// A copy that can be made again and is checked when it is read; it does not wait for the disk.
    static bool writeCopy(const std::string& path, std::span<const uint8_t> bytes);
    /// The same, of a packaged or stored file.
    static bool writeCopyOf(const std::string& path, const std::string& source);
    /// A framed file: the payload behind a 16-bit length and a zero byte.
    static bool write(const std::string& path, const BufferWriter* payload);

    /// Empty, which no operation accepts as a path, when the name doesn't lead to something inside the writable folder.
    static std::string getDataFile(const std::string& name);
    static bool createDataFolder(const std::string& name) { return createFolder(getDataFile(name)); }
    static bool deleteDataFolder(const std::string& name) { return deleteFolder(getDataFile(name)); }
    static bool deleteDataFile(const std::string& name) { return deleteFile(getDataFile(name)); }
    static bool existsData(const std::string& name) { return exists(getDataFile(name)); }
    static bool existsDataFile(const std::string& name) { return existsFile(getDataFile(name)); }
    static bool existsDataFolder(const std::string& name) { return existsFolder(getDataFile(name)); }

    /// Confined to the external-storage folder in the same way.
    static std::string getExternalFile(const std::string& name);
    static bool copyIn(const std::string& externalName, const std::string& dataName);
    static bool copyOut(const std::string& dataName, const std::string& externalName);
};

} // namespace tolvy
