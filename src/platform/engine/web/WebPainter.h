/*
 * Declares the container that litehtml calls back while it parses, measures and draws one
 * document. Fonts, clips and the base address are state that builds up over these calls, so a
 * painter serves a single layout.
 */
#pragma once

#include "platform/engine/web/WebAddress.h"
#include "platform/engine/web/WebPage.h"

#include <litehtml/litehtml.h>

namespace tolvy {

class ShapeNode;

/// What litehtml measures with and draws on: it turns one document into the nodes of a `WebPage`. For this folder only.
class WebPainter final : public litehtml::document_container {
public:
    // Keeps references to `source` and `page`, so both must outlive the painter.
    WebPainter(const WebSource& source, Size viewport, WebPage& page);

    /// Without a base, against the page's own.
    WebAddress resolve(const char* reference, const char* base = nullptr) const;

    // Text
    litehtml::uint_ptr create_font(const char* face, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    // Handles are places in `faces_`, and removing one would shift those after it. All of them go
    // with the painter.
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    // A point is 4/3 of a CSS pixel, so 12 points give 16. The wider type keeps the product from
    // overflowing.
    int pt_to_px(int points) const override { return static_cast<int>(int64_t{points} * 4 / 3); }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // Boxes and pictures
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool isRoot) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override;
    void load_image(const char* reference, const char* base, bool) override;
    void get_image_size(const char* reference, const char* base, litehtml::size& size) override;

    // The document and its surroundings
    void set_caption(const char* title) override { page_.title = title; }
    void set_base_url(const char* base) override;
    void import_css(std::string& text, const std::string& reference, std::string& base) override;
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string&, std::string&) const override {}
    // Links aren't handled while the document is built; WebPage::layOut collects them from the
    // finished document.
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override
    {
        // Null makes litehtml create its own element for the tag.
        return nullptr;
    }

private:
    // What a font handle stands for. Measuring and drawing both read it, so they agree on size and
    // style.
    struct Face {
        float size;
        bool bold;
        bool italic;
        bool underline;
    };

    Texture* findPicture(const char* reference, const char* base) const;
    // Without a clip the box stays whole.
    Rect clipped(const Rect& box) const { return clips_.empty() ? box : box.intersected(clips_.back()); }
    bool isFull() const;
    ShapeNode* addShape();
    void fill(const Rect& box, Color color, float radius = 0);
    void addTiles(Texture* picture, const litehtml::background_paint& paint);

    // Read only: a file that is absent here is reported through `page_`.
    const WebSource& source_;
    Size viewport_;
    WebPage& page_;
    // Starts as the page's address and changes when the document names another base.
    std::string base_;
    /// A font's handle is its place here, counted from 1.
    std::vector<Face> faces_;
    // A stack, as clips nest: set_clip pushes and del_clip pops.
    std::vector<Rect> clips_;
    // Addresses of sheets already asked for in this layout, whether or not they were there.
    std::set<std::string> imported_;
};

} // namespace tolvy
