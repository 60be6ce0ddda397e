#pragma once

#include <string>
#include <vector>

namespace tolvy {

/// The shipped texts: id n is the n-th line of "r.txt" that is not empty.
class TextMap {
public:
    static TextMap* getInstance();

    void loadFile(const std::string& path);
    void add(int index, std::string text);

    /// Empty for an id beyond the table.
    std::string at(int index) const;
    std::string get(int index) const { return at(index); }

private:
    std::vector<std::string> texts_;
};

} // namespace tolvy
