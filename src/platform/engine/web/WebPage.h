#pragma once

#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Node.h"

#include <map>
#include <optional>
#include <set>

namespace tolvy {

/// A page's HTML with the files that it refers to. A file that could not be had is there too, and empty.
struct WebSource {
    std::string url;
    std::string html;
    std::map<std::string, std::string> styleSheets;
    std::map<std::string, Retained<Texture>> pictures;
};

/// A page that has been laid out. Lengths are CSS pixels, from the page's top-left corner with y down.
struct WebPage {
    struct Link {
        Rect box;
        std::string url;
    };

    /// Nothing for a page too large or too deeply nested to be laid out safely.
    static std::optional<WebPage> layOut(const WebSource& source, Size viewport);

    std::string title;
    Size size;
    Color background = Color::White;
    /// The page's boxes, words and pictures, hanging down from this node's origin.
    Retained<Node> content;
    std::vector<Link> links;
    /// How far down each named place lies.
    std::map<std::string, float> anchors;
    /// What the page asked for and the source doesn't have yet.
    std::set<std::string> missingStyleSheets;
    std::set<std::string> missingPictures;
};

} // namespace tolvy
