#pragma once

#include <string>

namespace tolvy {

/// An address as a page refers to it, taken apart at the '#'.
struct WebAddress {
    /// Resolves `reference` against the absolute address `base`. What is neither http nor https gives an empty address.
    static WebAddress resolve(const std::string& base, const std::string& reference);
    static WebAddress split(const std::string& url);

    std::string full() const { return fragment.empty() ? document : document + '#' + fragment; }

    std::string document;
    std::string fragment;
};

} // namespace tolvy
