/*
 * Turns HTML into a WebPage by letting litehtml lay it out and draw through a WebPainter. Size,
 * tag count and nesting are checked before litehtml sees the source. The painter fills in the
 * page's nodes and its lists of missing files while litehtml works, and links and anchors are
 * gathered at the end from the placed elements.
 */
#include "platform/engine/web/WebPage.h"

#include "platform/engine/web/WebPainter.h"

#include <gumbo.h>

namespace tolvy {
namespace {

constexpr size_t kMaxHtmlBytes = 1 << 20;
constexpr int kMaxTags = 20'000;
/// The layout recurses into every element, and lays a table's cells out several times over.
constexpr int kMaxDepth = 100;
constexpr int kTableDepth = 10;

// Goes to litehtml as the master style sheet, which a page's own rules can override. Form fields
// are hidden here, and `br` counts as a block.
constexpr const char* kDefaultStyles = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, blockquote, hr, center, form, address, article,
aside, figure, figcaption, footer, header, main, nav, section, br { display: block }
head, title, meta, link, style, script, template, iframe, input, select, textarea, [hidden] { display: none }
html { width: 100%; height: 100%; position: relative }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote, figure, h3, h4, h5, h6 { margin-top: 1em; margin-bottom: 1em }
h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.83em 0 }
h3 { font-size: 1.17em }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
i, em, cite, address { font-style: italic }
u, ins, a:link { text-decoration: underline }
a:link { color: #0645AD }
small, sub, sup { font-size: 0.83em }
sub { vertical-align: sub }
sup { vertical-align: super }
center, th, caption { text-align: center }
pre { white-space: pre }
blockquote, dd { margin-left: 40px }
hr { margin: 0.5em 0; border-top: 1px solid gray }
img { display: inline-block }
ul, ol { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

bool isShallow(const GumboNode& node, int depthLeft)
{
    if (node.type != GUMBO_NODE_ELEMENT)
        return true;
    const GumboElement& element = node.v.element;
    // A table inside a cell costs 13 in all: 10 for itself and one each for tbody, tr and td.
    // After html and body 98 are left, so seven such levels fit, and the eighth finds 7 and fails.
    // The check ends its own recursion there as well.
    depthLeft -= element.tag == GUMBO_TAG_TABLE ? kTableDepth : 1;
    return depthLeft >= 0 &&
           std::ranges::all_of(std::span(element.children.data, element.children.length),
                               [=](void* child) { return isShallow(*static_cast<GumboNode*>(child), depthLeft); });
}

bool isManageable(const std::string& html)
{
    // The cheap checks come first and bound the work of the parser. Counting '<' also counts
    // closing tags and comments.
    if (html.size() > kMaxHtmlBytes || std::ranges::count(html, '<') > kMaxTags)
        return false;
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* tree = gumbo_parse_with_options(&options, html.data(), html.size());
    // The tree must be walked before it is destroyed, hence the local result.
    const bool shallow = isShallow(*tree->root, kMaxDepth);
    gumbo_destroy_output(&options, tree);
    return shallow;
}

/// A link that runs over several lines has no one box, so each of its words and pictures gets its own.
void addLink(WebPage& page, const litehtml::element::ptr& element, const std::string& url)
{
    if (!element->is_visible())
        return;
    litehtml::position box = element->get_placement();
    // The placement leaves the padding out, but the padding should take clicks as well.
    box += element->get_paddings();
    if (box.width > 0 && box.height > 0)
        page.links.push_back({{box.x, box.y, box.width, box.height}, url});
    for (size_t index = 0; index < element->get_children_count(); ++index)
        addLink(page, element->get_child(static_cast<int>(index)), url);
}

void findLinksAndAnchors(WebPage& page, litehtml::element& root, const WebPainter& painter)
{
    for (const auto& link : root.select_all("a[href]")) {
        // A target that isn't http or https resolves to an empty document and gets no link.
        if (const WebAddress target = painter.resolve(link->get_attr("href", "")); !target.document.empty())
            addLink(page, link, target.full());
    }
    for (const std::string attribute : {"id", "name"}) {
        // `emplace` keeps the first entry for a name, so an id wins over a name attribute, and
        // among equals the one found first wins.
        for (const auto& element : root.select_all('[' + attribute + ']'))
            page.anchors.emplace(element->get_attr(attribute.c_str(), ""), element->get_placement().y);
    }
}

} // namespace

std::optional<WebPage> WebPage::layOut(const WebSource& source, Size viewport)
{
    if (!isManageable(source.html))
        return std::nullopt;
    WebPage page{.content = Node::create()};
    WebPainter painter(source, viewport, page);
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyles);
    // The document keeps pointers to the painter and the context. It is declared after both, so it
    // is destroyed before them.
    const auto document = litehtml::document::createFromUTF8(source.html.c_str(), &painter, &context);
    if (!document || !document->root())
        return std::nullopt;

    document->render(static_cast<int>(viewport.width));
    // A narrow document still gets the full width of the viewport, while a wide one may exceed it.
    page.size = {std::max<float>(viewport.width, document->width()), std::max(0, document->height())};
    const litehtml::position whole(0, 0, document->width(), document->height());
    document->draw(0, 0, 0, &whole);
    // Needs the placements that `render` has worked out.
    findLinksAndAnchors(page, *document->root(), painter);
    return page;
}

} // namespace tolvy
