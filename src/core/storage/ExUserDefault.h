#pragma once

#include "core/storage/ValueStore.h"

#include <memory>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace tolvy {

/// A `ValueStore` kept in an XML file of the writable folder, one element for each key. The file changes on `save`.
class ExUserDefault {
public:
    /// A general store on a file of its own, apart from the settings.
    static ExUserDefault* getInstance();

    ExUserDefault(std::string fileName, std::string rootName);
    ~ExUserDefault();

    /// Reads the file; a missing or damaged one gives an empty store.
    void init();

    ValueStore* getStore() { return &store_; }
    const ValueStore* getStore() const { return &store_; }
    bool exists(const StoreKey& key) const { return store_.exists(key); }

    bool save() const;
    /// Writes an indented copy.
    bool saveAs(const std::string& path) const;
    /// Forgets everything, and saves.
    bool clear();

private:
    void loadXML();
    void createXML();
    tinyxml2::XMLElement* getNode(const std::string& key) const;
    void whenSet(const std::string& key, const std::string& value);
    void whenRemoved(const std::string& key);

    std::string path_;
    std::string fileName_;
    std::string rootName_;
    std::unique_ptr<tinyxml2::XMLDocument> document_;
    ValueStore store_;
};

} // namespace tolvy
