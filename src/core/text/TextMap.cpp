#include "core/text/TextMap.h"

#include "core/storage/PathUtil.h"
#include "core/storage/ResourceManager.h"
#include "core/util/ExString.h"

namespace tolvy {
namespace {

constexpr const char* kTableFile = "r.txt";
constexpr std::pair<const char*, const char*> kEscapes[] = {
    {"\\r", "\r"}, {"\\n", "\n"}, {"\\t", "\t"}, {"\\\"", "\""}, {"\\\\", "\\"},
};

std::string unescape(std::string line)
{
    if (ExString::contains(line, "\\")) {
        for (const auto& [escape, character] : kEscapes)
            line = ExString::replaceAll(line, escape, character);
    }
    return line;
}

} // namespace

TextMap* TextMap::getInstance()
{
    static TextMap* const instance = [] {
        auto* table = new TextMap;
        table->loadFile(kTableFile);
        return table;
    }();
    return instance;
}

void TextMap::loadFile(const std::string& path)
{
    // A plain file needs no asset database, so the first lookup of a text doesn't have to install one.
    const std::string content =
        PathUtil::existsFile(path) ? PathUtil::readText(path) : ResourceManager::getInstance()->getText(path);
    texts_ = ExString::split(content, "\n");
    for (std::string& line : texts_)
        line = unescape(std::move(line));
}

void TextMap::add(int index, std::string text)
{
    if (index < 0)
        return;
    if (index >= std::ssize(texts_))
        texts_.resize(index + 1);
    texts_[index] = std::move(text);
}

std::string TextMap::at(int index) const
{
    return index >= 0 && index < std::ssize(texts_) ? texts_[index] : std::string();
}

} // namespace tolvy
