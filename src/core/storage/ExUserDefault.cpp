/*
 * Keeps an XML document in step with a `ValueStore`: the store's hooks carry sets and removals
 * over to the document, and saving prints that document. Loading uses the same path, as the file's
 * entries are put into the store and its hook builds the elements. So the hooks must be in place
 * before a load, and a document with a root must exist whenever the store changes.
 */
#include "core/storage/ExUserDefault.h"

#include "core/storage/PathUtil.h"

#include <tinyxml2.h>

namespace tolvy {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLUtil;

// `gold_2` passes, while `2gold` and `my key` do not. For an empty key, `key[0]` is the null
// character, which cannot start a name.
bool isElementName(const std::string& key)
{
    return XMLUtil::IsNameStartChar(key[0]) && std::ranges::all_of(key, XMLUtil::IsNameChar);
}

bool write(const XMLDocument& document, const std::string& path, bool compact)
{
    tinyxml2::XMLPrinter printer(nullptr, compact);
    document.Print(&printer);
    return PathUtil::write(path, std::string(printer.CStr()));
}

} // namespace

ExUserDefault* ExUserDefault::getInstance()
{
    static ExUserDefault* const instance = [] {
        auto* file = new ExUserDefault("ExUserDefault.xml", "userDefaultRoot");
        file->init();
        return file;
    }();
    return instance;
}

ExUserDefault::ExUserDefault(std::string fileName, std::string rootName)
    : fileName_(std::move(fileName)), rootName_(std::move(rootName))
{
    // Comes before the hooks, which write under the document's root, so the store can be used even
    // without `init`.
    createXML();
    store_.whenSet([this](const std::string& key, const std::string& value) { whenSet(key, value); });
    store_.whenRemoved([this](const std::string& key) { whenRemoved(key); });
}

ExUserDefault::~ExUserDefault() = default;

void ExUserDefault::init()
{
    path_ = PathUtil::getDataFile(fileName_);
    store_.clear();
    // Starting afresh drops the old elements, whether or not clearing the store reports each
    // removal.
    createXML();
    loadXML();
}

// The entries pass through the store into a fresh document, so that has one element for each key whatever the file had.
void ExUserDefault::loadXML()
{
    XMLDocument stored;
    if (stored.Parse(PathUtil::readText(path_).c_str()) != tinyxml2::XML_SUCCESS || !stored.RootElement())
        return;
    // `GetText` returns null for an element without text, so its result must not go into a
    // `std::string` directly.
    for (const XMLElement* entry = stored.RootElement()->FirstChildElement(); entry;
         entry = entry->NextSiblingElement())
        store_.set(entry->Name(), Convert::toString(entry->GetText()));
}

// The old document frees its nodes when it is replaced, so a pointer from `getNode` must not be
// kept across this call.
void ExUserDefault::createXML()
{
    document_ = std::make_unique<XMLDocument>();
    document_->InsertEndChild(document_->NewDeclaration());
    document_->InsertEndChild(document_->NewElement(rootName_.c_str()));
}

XMLElement* ExUserDefault::getNode(const std::string& key) const
{
    return document_->RootElement()->FirstChildElement(key.c_str());
}

void ExUserDefault::whenSet(const std::string& key, const std::string& value)
{
    // The server can rename any key. One that is no XML name stays in memory: written out, it would ruin the whole
    // file.
    if (!isElementName(key))
        return;
    XMLElement* entry = getNode(key);
    (entry ? entry : document_->RootElement()->InsertNewChildElement(key.c_str()))->SetText(value.c_str());
}

void ExUserDefault::whenRemoved(const std::string& key)
{
    // A key that `whenSet` left out has no element, and there is nothing to delete.
    if (XMLElement* entry = getNode(key))
        document_->RootElement()->DeleteChild(entry);
}

bool ExUserDefault::save() const
{
    // `path_` is filled by `init`, which therefore has to come before the first save.
    return write(*document_, path_, true);
}

bool ExUserDefault::saveAs(const std::string& path) const
{
    return write(*document_, path, false);
}

bool ExUserDefault::clear()
{
    store_.clear();
    createXML();
    return save();
}

} // namespace tolvy
