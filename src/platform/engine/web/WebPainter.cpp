/*
 * Answers litehtml's questions about fonts, pictures and style sheets, and turns its drawing calls
 * into labels, shapes and sprites under the page's content node. Boxes come in page coordinates
 * with y down, are cut to the current clip and are flipped by toNode on their way into a node.
 * Files are only looked up in the source; what isn't there is noted on the page as missing, for a
 * later layout with a new painter. All drawing stops adding nodes once the content is full.
 */
#include "platform/engine/web/WebPainter.h"

#include "platform/engine/nodes/Label.h"
#include "platform/engine/nodes/ShapeNode.h"
#include "platform/engine/nodes/Sprite.h"

#include <clocale>
#include <cwctype>
#include <numbers>
#include <utf8.h>

namespace tolvy {
namespace {

constexpr size_t kMaxNodes = 30'000;
// Per axis, so one background makes at most 48 × 48 = 2304 sprites.
constexpr int kMaxTilesPerSide = 48;
constexpr int kMaxFontSize = 500;
constexpr int kBoldWeight = 600;
constexpr int kCornerSteps = 6;

Rect toRect(const litehtml::position& box)
{
    return {box.x, box.y, box.width, box.height};
}

Color toColor(litehtml::web_color color)
{
    return {color.red, color.green, color.blue, color.alpha};
}

/// The page counts y downwards, the engine upwards.
Vec2 toNode(Vec2 point)
{
    return {point.x, -point.y};
}

/// The edge of a box with round corners, in the content node's coordinates.
std::vector<Vec2> outline(const Rect& box, float radius)
{
    // A radius can't exceed half the shorter side: a box of 10 by 6 with a radius of 10 gets 3. So
    // a large radius on a square gives a circle.
    radius = std::max(0.f, std::min({radius, box.size.width / 2, box.size.height / 2}));
    const Vec2 centers[] = {{box.maxX() - radius, box.maxY() - radius},
                            {box.minX() + radius, box.maxY() - radius},
                            {box.minX() + radius, box.minY() + radius},
                            {box.maxX() - radius, box.minY() + radius}};
    // Square corners need one point each, 4 in all. Round ones take 7 each, 28 in all.
    const int steps = radius > 0 ? kCornerSteps : 0;
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // Each corner sweeps a quarter turn. Corner 1 at step 3 gives 1.5 quarter turns, or
            // 135 degrees, which with y down points to the bottom left.
            const float angle = (corner + static_cast<float>(step) / kCornerSteps) * std::numbers::pi_v<float> / 2;
            points.push_back(toNode(centers[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius));
        }
    }
    return points;
}

float widthOf(const litehtml::border& border)
{
    // The styles none and hidden take no width, whatever width the border states.
    return border.style > litehtml::border_style_hidden ? static_cast<float>(border.width) : 0;
}

/// Where the copies of a picture start along one axis.
std::vector<float> tileStarts(float first, float length, bool repeats, float from, float to)
{
    if (!repeats)
        return {first};
    std::vector<float> starts;
    // Steps back, or forward, by whole lengths to the last start at or before `from`: first 10,
    // length 4 and from 0 give 10 - 3 * 4 = -2. The length must be above 0, which addTiles checks.
    for (float start = first - std::ceil((first - from) / length) * length;
         start < to && starts.size() < kMaxTilesPerSide; start += length)
        starts.push_back(start);
    return starts;
}

} // namespace

WebPainter::WebPainter(const WebSource& source, Size viewport, WebPage& page)
    : source_(source), viewport_(viewport), page_(page), base_(source.url)
{}

WebAddress WebPainter::resolve(const char* reference, const char* base) const
{
    // litehtml may pass a null or empty base, which stands for the page's own.
    return WebAddress::resolve(base && *base ? base : base_, reference ? reference : "");
}

bool WebPainter::isFull() const
{
    return page_.content->getChildren().size() >= kMaxNodes;
}

litehtml::uint_ptr WebPainter::create_font(const char*, int size, int weight, litehtml::font_style style,
                                           unsigned decoration, litehtml::font_metrics* metrics)
{
    // The family name is ignored. The size is clamped so that a style can't ask for a zero or huge
    // font.
    const Face& face = faces_.emplace_back(Face{static_cast<float>(std::clamp(size, 1, kMaxFontSize)),
                                                weight >= kBoldWeight, style == litehtml::fontStyleItalic,
                                                (decoration & litehtml::font_decoration_underline) != 0});
    const Font& font = Font::get({}, face.bold, face.italic);
    metrics->height = static_cast<int>(std::lround(font.getLineHeight() * face.size));
    metrics->ascent = static_cast<int>(std::lround(font.getAscent() * face.size));
    // Taken as the difference, so that ascent and descent still add up to the height after
    // rounding.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = static_cast<int>(face.size / 2);
    // Blanks are then drawn as well, so an underline runs on between words.
    metrics->draw_spaces = true;
    // The size after adding is the new face's place counted from 1, which leaves 0 to mean no
    // font.
    return faces_.size();
}

int WebPainter::text_width(const char* text, litehtml::uint_ptr font)
{
    if (font == 0)
        return 0;
    const Face& face = faces_[font - 1];
    // Must use the same font and size as the label in draw_text, or words would overlap or drift
    // apart.
    return static_cast<int>(std::lround(TextLayout(text, Font::get({}, face.bold, face.italic), face.size).getWidth()));
}

void WebPainter::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                           const litehtml::position& box)
{
    // The clip only decides whether a text is drawn; a label partly inside it is not cut.
    if (font == 0 || isFull() || clipped(toRect(box)).size.isEmpty())
        return;
    const Face& face = faces_[font - 1];
    Label* label = Label::create(text, face.size);
    label->setBold(face.bold);
    label->setItalic(face.italic);
    label->setUnderline(face.underline);
    label->setTextColor(toColor(color));
    // The anchor is the label's top left, matching the corner of the box that litehtml gives.
    label->setAnchor({0, 1});
    label->setPosition(toNode({box.x, box.y}));
    page_.content->addChild(label);
}

void WebPainter::transform_text(std::string& text, litehtml::text_transform transform)
{
    // Created once and kept for good. If the system lacks this locale, texts stay as they are.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!unicode || transform == litehtml::text_transform_none)
        return;
    // Changing case needs whole code points, as "đ" takes two bytes. Invalid bytes are replaced
    // first because utf8to32 throws on them.
    std::u32string letters = utf8::utf8to32(utf8::replace_invalid(text));
    for (char32_t& letter : letters) {
        letter = (transform == litehtml::text_transform_lowercase ? towlower_l : towupper_l)(letter, unicode);
        // Capitalizing changes the first letter only.
        if (transform == litehtml::text_transform_capitalize)
            break;
    }
    text = utf8::utf32to8(letters);
}

ShapeNode* WebPainter::addShape()
{
    ShapeNode* shape = ShapeNode::create();
    // On a full page the shape is still returned, so callers need no check, but it isn't part of
    // the content.
    if (!isFull())
        page_.content->addChild(shape);
    return shape;
}

void WebPainter::fill(const Rect& box, Color color, float radius)
{
    // Clipping comes before rounding, so the corners of the visible part are the ones rounded.
    if (const Rect shown = clipped(box); color.a > 0 && !shown.size.isEmpty())
        addShape()->fillPolygon(outline(shown, radius), color);
}

void WebPainter::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker)
{
    const bool isSquare = marker.marker_type == litehtml::list_style_type_square;
    // The width as radius is more than outline allows, and its clamp turns a square marker box
    // into a disc.
    fill(toRect(marker.pos), toColor(marker.color), isSquare ? 0 : static_cast<float>(marker.pos.width));
}

void WebPainter::draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint)
{
    // The root's colour becomes the background of the page instead of a shape. A transparent one
    // leaves the default white.
    if (!paint.is_root)
        fill(toRect(paint.clip_box), toColor(paint.color), static_cast<float>(paint.border_radius.top_left_x));
    else if (paint.color.alpha > 0)
        page_.background = toColor(paint.color);
    if (Texture* picture = findPicture(paint.image.c_str(), paint.baseurl.c_str()))
        addTiles(picture, paint);
}

void WebPainter::addTiles(Texture* picture, const litehtml::background_paint& paint)
{
    const Size size(paint.image_size.width, paint.image_size.height);
    const Rect area = clipped(toRect(paint.clip_box));
    // An empty size would make tileStarts divide by zero.
    if (size.isEmpty())
        return;
    // From texture pixels to page pixels: a picture 20 wide shown at 10 has a scale of 0.5.
    const Vec2 scale(size.width / picture->getSize().width, size.height / picture->getSize().height);
    const auto repeats = [&](litehtml::background_repeat axis) {
        return paint.repeat == axis || paint.repeat == litehtml::background_repeat_repeat;
    };
    const auto columns = tileStarts(static_cast<float>(paint.position_x), size.width,
                                    repeats(litehtml::background_repeat_repeat_x), area.minX(), area.maxX());
    const auto rows = tileStarts(static_cast<float>(paint.position_y), size.height,
                                 repeats(litehtml::background_repeat_repeat_y), area.minY(), area.maxY());
    for (const float y : rows) {
        for (const float x : columns) {
            const Rect shown = area.intersected({{x, y}, size});
            if (shown.size.isEmpty() || isFull())
                continue;
            Sprite* tile = Sprite::create(picture);
            tile->setName("webPicture");
            // The visible part is turned back into texture pixels. With a scale of 0.5, a tile cut
            // 3 pixels in from its left starts at 6 in the texture.
            tile->setTextureRect({(shown.minX() - x) / scale.x, (shown.minY() - y) / scale.y,
                                  shown.size.width / scale.x, shown.size.height / scale.y});
            tile->setScale(scale.x, scale.y);
            tile->setAnchor({0, 1});
            tile->setPosition(toNode(shown.origin));
            page_.content->addChild(tile);
        }
    }
}

void WebPainter::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& position,
                              bool)
{
    const Rect box = toRect(position);
    const Margins sides{widthOf(borders.left), widthOf(borders.top), widthOf(borders.right), widthOf(borders.bottom)};
    const auto radius = static_cast<float>(borders.radius.top_left_x);
    const float width = sides.top;
    // A ring is one stroke, so it needs equal widths on all sides and a box that the clip leaves
    // whole. Other borders become four straight bars.
    if (radius > 0 && width > 0 && sides == Margins{width, width, width, width} && clipped(box) == box) {
        const auto points =
            outline({box.origin + Vec2(width, width) / 2, box.size - Size(width, width)}, radius - width / 2);
        ShapeNode* ring = addShape();
        for (size_t index = 0; index < points.size(); ++index)
            ring->drawLine(points[index], points[(index + 1) % points.size()], width, toColor(borders.top.color));
        return;
    }
    // Sides without width are dropped by `fill`. Top and bottom come last and so cover the
    // corners.
    fill({box.origin, {sides.left, box.size.height}}, toColor(borders.left.color));
    fill({box.maxX() - sides.right, box.minY(), sides.right, box.size.height}, toColor(borders.right.color));
    fill({box.origin, {box.size.width, sides.top}}, toColor(borders.top.color));
    fill({box.minX(), box.maxY() - sides.bottom, box.size.width, sides.bottom}, toColor(borders.bottom.color));
}

void WebPainter::set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool)
{
    // Stored already cut by the clip around it, so the last entry alone is the area in force.
    clips_.push_back(clipped(toRect(box)));
}

void WebPainter::del_clip()
{
    if (!clips_.empty())
        clips_.pop_back();
}

Texture* WebPainter::findPicture(const char* reference, const char* base) const
{
    if (!reference || !*reference)
        return nullptr;
    const auto found = source_.pictures.find(resolve(reference, base).document);
    // Null stands both for a picture not fetched yet and for one that failed, which has an empty
    // entry.
    return found == source_.pictures.end() ? nullptr : found->second.get();
}

void WebPainter::load_image(const char* reference, const char* base, bool)
{
    const std::string url = resolve(reference, base).document;
    // A failed picture has an entry as well and isn't asked for again, which lets the loading end.
    if (reference && *reference && !url.empty() && !source_.pictures.contains(url))
        page_.missingPictures.insert(url);
}

void WebPainter::get_image_size(const char* reference, const char* base, litehtml::size& size)
{
    const Texture* picture = findPicture(reference, base);
    // An unknown picture takes no room, and the layout after its arrival gives it its true size.
    size.width = picture ? static_cast<int>(picture->getSize().width) : 0;
    size.height = picture ? static_cast<int>(picture->getSize().height) : 0;
}

void WebPainter::set_base_url(const char* base)
{
    // A base that can't be resolved leaves the old one in force.
    if (const WebAddress address = resolve(base); !address.document.empty())
        base_ = address.document;
}

void WebPainter::import_css(std::string& text, const std::string& reference, std::string& base)
{
    const std::string url = resolve(reference.c_str(), base.c_str()).document;
    // Each sheet is handed over once, or one that imports itself would never end.
    if (url.empty() || !imported_.insert(url).second)
        return;
    // References inside the sheet are relative to the sheet and not to the page, so litehtml gets
    // its address back.
    base = url;
    if (const auto found = source_.styleSheets.find(url); found != source_.styleSheets.end())
        text = found->second;
    else
        page_.missingStyleSheets.insert(url);
}

void WebPainter::get_client_rect(litehtml::position& client) const
{
    client = {0, 0, static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)};
}

void WebPainter::get_media_features(litehtml::media_features& media) const
{
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = static_cast<int>(viewport_.width);
    media.height = media.device_height = static_cast<int>(viewport_.height);
    media.color = 8;
    media.resolution = 96;
}

} // namespace tolvy
