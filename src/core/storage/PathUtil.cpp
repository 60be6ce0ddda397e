#include "core/storage/PathUtil.h"

#include "core/util/Log.h"
#include "host/Native.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"
#include "platform/engine/services/Files.h"

namespace tolvy {
namespace {

constexpr int8_t kFileEventCode = 0;

/// Names are texts that the server can replace. One like "." would be the folder itself, which must not be deleted.
std::string confine(const std::string& folder, const std::string& name)
{
    const bool namesSomething = name.find_first_not_of("./") != name.npos && name.find('\0') == name.npos;
    return !folder.empty() && namesSomething && Files::isInside(name) ? PathUtil::combine({folder, name}) : "";
}

/// Where the extension starts, if there is a file name and a dot.
size_t findExtension(const std::string& path)
{
    return PathUtil::getFileName(path).empty() ? path.npos : path.rfind('.');
}

} // namespace

std::string PathUtil::getFolderName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == path.npos ? "" : path.substr(0, slash);
}

std::string PathUtil::getFileName(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

std::string PathUtil::getExtension(const std::string& path)
{
    return path.substr(std::min(findExtension(path), path.size()));
}

std::string PathUtil::getFileNameWithoutExtension(const std::string& path)
{
    const size_t dot = findExtension(path);
    return dot == path.npos ? "" : path.substr(0, dot);
}

std::string PathUtil::combine(const std::vector<std::string>& parts)
{
    std::string path;
    for (const std::string& part : parts) {
        if (!path.empty() && !path.ends_with('/') && !path.ends_with('\\'))
            path += '/';
        path += part;
    }
    return path;
}

std::string PathUtil::normalizeSlash(std::string path)
{
    std::ranges::replace(path, '\\', '/');
    return path;
}

bool PathUtil::exists(const std::string& path)
{
    return existsFile(path) || existsFolder(path);
}

bool PathUtil::existsFile(const std::string& path)
{
    return Files::isFile(path);
}

bool PathUtil::existsFolder(const std::string& path)
{
    return !path.empty() && Files::isFolder(path);
}

int64_t PathUtil::getFileSize(const std::string& path)
{
    return Files::size(path);
}

bool PathUtil::createFolder(const std::string& path)
{
    return !exists(path) && Files::createFolder(path);
}

void PathUtil::ensureFolder(const std::string& path)
{
    createFolder(getFolderName(path));
}

bool PathUtil::deleteFile(const std::string& path)
{
    return existsFile(path) && Files::removeFile(path);
}

bool PathUtil::deleteFolder(const std::string& path)
{
    if (!existsFolder(path)) {
        debug("PathUtil::deleteFolder not found %s", path);
        return false;
    }
    if (Files::removeFolder(path) || Native::getInstance()->deleteFolder(path))
        return true;
    debug("PathUtil::deleteFolder can't delete %s", path);
    return false;
}

bool PathUtil::copyFile(const std::string& from, const std::string& to)
{
    debug("PathUtil::copyFile %s to %s", from, to);
    return !from.empty() && !to.empty() && Native::getInstance()->copyFile(from, to);
}

std::vector<uint8_t> PathUtil::readData(const std::string& path)
{
    return Files::read(path);
}

std::string PathUtil::readText(const std::string& path)
{
    return Files::readText(path);
}

std::unique_ptr<BufferReader> PathUtil::readBuffer(const std::string& path)
{
    return existsFile(path) ? std::make_unique<BufferReader>(readData(path), wire::kShortHeaderBytes) : nullptr;
}

bool PathUtil::write(const std::string& path, std::span<const uint8_t> bytes)
{
    ensureFolder(path);
    return Files::write(path, bytes);
}

bool PathUtil::writeCopy(const std::string& path, std::span<const uint8_t> bytes)
{
    ensureFolder(path);
    return Files::writeCopy(path, bytes);
}

bool PathUtil::writeCopyOf(const std::string& path, const std::string& source)
{
    ensureFolder(path);
    return Files::writeCopyOf(path, source);
}

bool PathUtil::write(const std::string& path, const std::string& text)
{
    ensureFolder(path);
    return Files::write(path, text);
}

bool PathUtil::write(const std::string& path, const BufferWriter* payload)
{
    return write(path, payload->getDataPackage(kFileEventCode));
}

std::string PathUtil::getDataFile(const std::string& name)
{
    return confine(Files::writableFolder(), name);
}

std::string PathUtil::getExternalFile(const std::string& name)
{
    return confine(Native::getInstance()->getExternalStoragePath(), name);
}

bool PathUtil::copyIn(const std::string& externalName, const std::string& dataName)
{
    return copyFile(getExternalFile(externalName), getDataFile(dataName));
}

bool PathUtil::copyOut(const std::string& dataName, const std::string& externalName)
{
    return copyFile(getDataFile(dataName), getExternalFile(externalName));
}

} // namespace tolvy
