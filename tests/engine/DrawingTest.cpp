#include "platform/engine/nodes/ClipNode.h"
#include "platform/engine/nodes/Label.h"
#include "platform/engine/nodes/NineSlice.h"
#include "platform/engine/nodes/RadialProgress.h"
#include "platform/engine/nodes/ShapeNode.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/services/Files.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/ScrollView.h"
#include "support/Driver.h"
#include "support/Sandbox.h"

#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>
#include <thread>

namespace tolvy {
namespace {

constexpr Color kBackdrop = Color::hex(0x25123A);

template <class T>
T* put(Node* parent, T* node, Vec2 corner)
{
    node->setAnchor({});
    node->setPosition(corner);
    parent->addChild(node);
    return node;
}

/// 90 x 90, blue with a red left third.
Sprite* flag()
{
    Texture* texture = Texture::create(Image::filled(90, 90, Color::Blue));
    texture->update(0, 0, Image::filled(30, 90, Color::Red));
    return Sprite::create(texture);
}

ClipNode* disc(Vec2 center)
{
    auto* stencil = ShapeNode::create();
    stencil->fillCircle(center, 100, Color::White);
    return ClipNode::create(stencil);
}

Node* everyKindOfNode()
{
    Node* root = ColorLayer::create(kBackdrop);
    put(root, flag(), {100, 100})->setTextureRect({0, 0, 200, 90});
    put(root, flag(), {400, 100})->setFlippedX(true);
    put(root, flag(), {600, 100})->setGray(true);
    put(root, flag(), {800, 100})->setContentSize({200, 200});
    put(root, NineSlice::create(flag(), {40, 0, 10, 0}), {1100, 100})->setContentSize({600, 150});
    put(root, RadialProgress::create(flag()), {100, 300})->setPercentage(25);

    Node* faded = put(root, Node::create(), {300, 300});
    faded->setOpacity(0);
    put(faded, flag(), {});
    Node* cascading = put(faded, Node::create(), {100, 0});
    cascading->setOpacity(0);
    cascading->setCascadeOpacity(true);
    put(cascading, flag(), {});

    ScrollView* view = put(root, ScrollView::create(), {700, 400});
    view->setContentSize({400, 150});
    Node* inner = put(put(view, disc({100, 100}), {}), disc({200, 100}), {});
    put(inner, ColorLayer::create(Color::Green), {-500, -300});

    put(root, Label::create("Tiến lên miền Nam: ắ ệ ỡ ự Đ", 90), {100, 900})->setTextColor(Color::Yellow);
    Label* styled = put(root, Label::create("Ba đôi thông chặt heo, tứ quý chặt đôi heo", 50), {100, 650});
    styled->setDimensions({600, 200});
    styled->setAlignment(TextAlign::Center, TextVAlign::Middle);
    styled->setBold(true);
    styled->setItalic(true);
    styled->setUnderline(true);
    styled->setShadow();

    EditBox* box = put(root, EditBox::create({500, 90}, ColorLayer::create(Color::Black)), {1200, 650});
    box->setPlaceholder("Tên của bạn");
    box->setName("box");
    return root;
}

TEST(Drawing, ShowsEveryKindOfNode)
{
    Driver app({1920, 1080});
    app.show(everyKindOfNode());
    app.type("box", "Sảnh rồng");
    app.press(EditKey::Left, true);
    app.screenshot("engine");
    const Image screen = app.capture();

    const struct {
        const char* what;
        int x, y;
        Color color;
    } probes[] = {
        {"a sprite", 110, 150, Color::Red},
        {"edge pixels repeat", 290, 150, Color::Blue},
        {"flipped", 480, 150, Color::Red},
        {"grey", 610, 150, {76, 76, 76}},
        {"content size does not stretch", 950, 150, kBackdrop},
        {"a cap keeps its width", 1125, 240, Color::Red},
        {"the middle stretches", 1140, 240, Color::Blue},
        {"the swept quarter", 170, 370, Color::Blue},
        {"the rest of the circle", 170, 320, kBackdrop},
        {"opacity stays with its node", 310, 350, Color::Red},
        {"unless it cascades", 410, 350, kBackdrop},
        {"inside both masks", 850, 500, Color::Green},
        {"inside only the outer mask", 750, 500, kBackdrop},
        {"inside only the inner mask", 950, 500, kBackdrop},
        {"inside the masks but outside the view", 850, 565, kBackdrop},
        {"the stem of the T", 127, 950, Color::Yellow},
        {"beside it", 110, 940, kBackdrop},
    };
    for (const auto& probe : probes)
        EXPECT_EQ(screen.pixel(probe.x, screen.height - 1 - probe.y), probe.color) << probe.what;
}

// A picture that is first drawn small, or is small, gets its mipmaps at once from its pixels. Drawn small after it
// was drawn full size, a large one gets them from its pixels read back a band at a time, and a small one already has
// them: all must look alike.
TEST(Drawing, MakesTheMipmapsThatTheDriverWould)
{
    constexpr float kScale = 0.2f;
    const struct {
        const char* what;
        int width, height;
    } cases[] = {{"read back", 331, 229}, {"at once", 150, 90}};
    Driver app({1920, 1080});
    Node* root = ColorLayer::create(kBackdrop);
    app.show(root);
    for (const auto& picked : cases) {
        Image picture = Image::filled(picked.width, picked.height, Color::Clear);
        for (int y = 0; y < picked.height; ++y) {
            for (int x = 0; x < picked.width; ++x) {
                // Stripes across, four rows each, so that a row read from the wrong place shows.
                const Color color{static_cast<uint8_t>(x * 255 / picked.width), static_cast<uint8_t>(y / 4 % 2 * 255),
                                  200, static_cast<uint8_t>(55 + (x + y) * 200 / (picked.width + picked.height))};
                std::memcpy(&picture.rgba[(y * picked.width + x) * 4], &color, 4);
            }
        }
        root->removeAllChildren();
        Sprite* firstFull = put(root, Sprite::create(Texture::create(picture)), {100, 100});
        app.capture();
        firstFull->setScale(kScale);
        put(root, Sprite::create(Texture::create(picture)), {1000, 100})->setScale(kScale);
        const Image screen = app.capture();

        int largest = 0;
        for (int y = 0; y < picked.height * kScale; ++y) {
            for (int x = 0; x < picked.width * kScale; ++x) {
                const Color one = screen.pixel(100 + x, screen.height - 101 - y);
                const Color other = screen.pixel(1000 + x, screen.height - 101 - y);
                largest = std::max(
                    {largest, std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
            }
        }
        EXPECT_LE(largest, 3) << picked.what;
        const Color middle = screen.pixel(1015, screen.height - 109);
        EXPECT_TRUE(middle != kBackdrop && middle != Color::Black) << picked.what;
    }
}

// Pictures from files decode on the workers and show once they are drawn. One that fails to decode after all shows
// what stands in for it, or nothing.
TEST(Drawing, ShowsPicturesThatDecodeMeanwhile)
{
    const std::string file = Files::writableFolder() + "red.png";
    ASSERT_TRUE(Image::filled(60, 40, Color::Red).savePng(file));
    const Bytes whole = Files::read(file);
    Bytes damaged = whole;
    // The last byte of the pixels' checksum, before the checksum of their chunk and the end.
    damaged.at(damaged.size() - 17) ^= 0xFF;
    const Texture::Decoder blue = [] { return Image::filled(60, 40, Color::Blue); };
    const struct {
        const char* what;
        const Bytes& file;
        Texture::Decoder otherwise;
        Color color;
    } cases[] = {
        {"whole", whole, blue, Color::Red},
        {"damaged", damaged, blue, Color::Blue},
        {"damaged, with nothing in its place", damaged, {}, kBackdrop},
    };
    Driver app({1920, 1080});
    Node* root = app.show(ColorLayer::create(kBackdrop));
    for (const auto& [what, bytes, otherwise, color] : cases) {
        Texture* texture = TextureCache::decode(what, bytes, otherwise);
        ASSERT_TRUE(texture) << what;
        EXPECT_EQ(texture->getSize(), Size(60, 40)) << what;
        root->removeAllChildren();
        put(root, Sprite::create(texture), {100, 100});
        const Image screen = app.capture();
        EXPECT_EQ(screen.pixel(130, screen.height - 121), color) << what;
    }
    EXPECT_FALSE(TextureCache::decode("cut short", Bytes(whole.begin(), whole.end() - 13)));
}

// Shapes of the same kind share a draw call, even with others drawn between them, as long as none of those overlaps
// them: what overlaps is drawn in its order, and nothing moves across a mask. A picture with nothing to show costs
// no draw call.
TEST(Drawing, JoinsWhatNoOtherShapeOverlaps)
{
    enum Picture { kRed, kBlue, kClear };
    const struct Shape {
        Picture picture;
        float x, y;
        bool isMasked = false;
        float scale = 1;
        uint8_t opacity = 255;
    } apart[] = {{kRed, 100, 100}, {kBlue, 300, 100}, {kRed, 500, 100}, {kBlue, 700, 100}},
      inChain[] = {{kRed, 100, 100}, {kBlue, 150, 100}, {kRed, 200, 100}},
      overAnother[] = {{kRed, 100, 100}, {kBlue, 300, 100}, {kRed, 350, 100}},
      acrossAMask[] = {{kRed, 100, 100}, {kRed, 1000, 100, true}},
      fadedOrSmall[] = {{kRed, 100, 100}, {kRed, 300, 100, false, 0.2f}, {kRed, 500, 100, false, 1, 128}},
      overNothing[] = {{kRed, 100, 100}, {kClear, 150, 100}, {kRed, 190, 100}};
    const struct {
        const char* what;
        std::span<const Shape> shapes;
        int drawCalls;
        int x, y;
        Color color;
    } cases[] = {
        {"apart", apart, 2, 350, 150, Color::Blue},
        {"each over the one before", inChain, 3, 210, 150, Color::Red},
        {"over the one between", overAnother, 3, 360, 150, Color::Red},
        {"one of them masked", acrossAMask, 4, 1010, 150, Color::Red},
        {"faded, or drawn small", fadedOrSmall, 1, 510, 150, {128, 0, 0}},
        {"over a picture with nothing to show", overNothing, 1, 210, 150, Color::Red},
    };
    Driver app({1920, 1080});
    Node* root = app.show(ColorLayer::create(Color::Black));
    Texture* pictures[] = {Texture::create(Image::filled(100, 100, Color::Red)),
                           Texture::create(Image::filled(100, 100, Color::Blue)),
                           Texture::create(Image::filled(100, 100, Color::Clear))};
    for (const auto& picked : cases) {
        root->removeAllChildren();
        for (const Shape& shape : picked.shapes) {
            Node* parent = root;
            if (shape.isMasked) {
                auto* stencil = ShapeNode::create();
                stencil->fillCircle({1050, 150}, 80, Color::White);
                parent = put(root, ClipNode::create(stencil), {});
            }
            Sprite* sprite = put(parent, Sprite::create(pictures[shape.picture]), {shape.x, shape.y});
            sprite->setScale(shape.scale);
            sprite->setOpacity(shape.opacity);
        }
        const Image screen = app.capture();
        EXPECT_EQ(screen.pixel(picked.x, screen.height - 1 - picked.y), picked.color) << picked.what;
        EXPECT_EQ(Director::getInstance()->collect({1920, 1080}).getStatistics().drawCalls, picked.drawCalls + 1)
            << picked.what;
    }
}

/// `size` square and clear, but for a block of `block` pixels in the middle that fades from opaque red at its left to
/// clear blue at its right.
Image fadingBlock(int size, int block)
{
    Image image = Image::filled(size, size, Color::Clear);
    const int start = (size - block) / 2;
    for (int y = start; y < start + block; ++y) {
        for (int x = start; x < start + block; ++x) {
            const float share = static_cast<float>(x - start) / (block - 1);
            const auto channel = [share](float from, float to) {
                return static_cast<uint8_t>(from + (to - from) * share);
            };
            std::ranges::copy(std::array{channel(255, 0), uint8_t{0}, channel(0, 255), channel(255, 0)},
                              image.rgba.begin() + (y * size + x) * 4);
        }
    }
    return image;
}

/// Over the pixels from `low` up to `high`, counted from the top-left corner.
int largestDifference(const Image& one, const Image& other, Vec2 low, Vec2 high)
{
    int largest = 0;
    for (auto y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y) {
        for (auto x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
            for (size_t channel = 0, at = (static_cast<size_t>(y) * one.width + x) * 4; channel < 4; ++channel)
                largest = std::max(largest, std::abs(one.rgba.at(at + channel) - other.rgba.at(at + channel)));
        }
    }
    return largest;
}

// Only what shows of a picture is filled, which looks the same as filling all of it; here the picture is drawn larger
// and off the pixel grid, and compared with one that has a faint pixel in its corner, so that all of it is filled.
// The texels fall a rounding apart; an edge cut too close would be a whole step of the fade off. And what is only
// clear margin makes no other shape wait for it.
TEST(Drawing, FillsOnlyWhatShowsOfAPicture)
{
    constexpr int kSide = 100, kBlock = 30;
    constexpr float kScale = 3.3f;
    const Image picture = fadingBlock(kSide, kBlock);
    Image marked = picture;
    marked.rgba[3] = 1;
    Driver app({1920, 1080});
    Node* root = app.show(ColorLayer::create(kBackdrop));
    const Vec2 corner{100.37f, 200.61f};
    const auto shot = [&](const Image& pixels, bool isFlipped) {
        root->removeAllChildren();
        Sprite* sprite = put(root, Sprite::create(Texture::create(pixels)), corner);
        sprite->setScale(kScale);
        sprite->setFlippedX(isFlipped);
        sprite->setFlippedY(isFlipped);
        return app.capture();
    };
    // Around the block, in the screen's pixels from its top-left corner.
    const float edge = (kSide - kBlock) / 2.f - 3, top = 1080 - corner.y - kSide * kScale;
    const Vec2 low = Vec2(corner.x, top) + Vec2(edge, edge) * kScale,
               high = low + Vec2(kBlock + 6, kBlock + 6) * kScale;
    for (const bool isFlipped : {false, true})
        EXPECT_LE(largestDifference(shot(picture, isFlipped), shot(marked, isFlipped), low, high), 2) << isFlipped;

    // Beyond its edges a picture repeats them: what shows at an edge shows on from there.
    Image atEdge = Image::filled(kSide, kSide, Color::Clear);
    for (int row = 0; row < kSide; ++row)
        std::fill_n(atEdge.rgba.begin() + (row * kSide + kSide - kBlock) * 4, kBlock * 4, uint8_t{255});
    Image markedEdge = atEdge;
    markedEdge.rgba[3] = 1;
    const auto widened = [&](const Image& pixels) {
        root->removeAllChildren();
        put(root, Sprite::create(Texture::create(pixels)), corner)->setTextureRect({0, 0, 2 * kSide, kSide});
        return app.capture();
    };
    const Vec2 edgeLow(corner.x + kSide / 2.f, 1080 - corner.y - kSide);
    EXPECT_LE(largestDifference(widened(atEdge), widened(markedEdge), edgeLow, edgeLow + Vec2(kSide * 1.5f, kSide - 1)),
              2);

    root->removeAllChildren();
    Texture* red = Texture::create(picture);
    Texture* blue = Texture::create(Image::filled(kSide, kSide, Color::Clear));
    blue->update(kSide / 2 - 5, kSide / 2 - 5, Image::filled(10, 10, Color::Blue));
    for (const auto& [texture, x] : {std::pair{red, 100.f}, {blue, 150.f}, {red, 200.f}})
        put(root, Sprite::create(texture), {x, 100});
    EXPECT_EQ(Director::getInstance()->collect({1920, 1080}).getStatistics().drawCalls, 3);
    const Image screen = app.capture();
    EXPECT_EQ(screen.pixel(200, screen.height - 1 - 150), Color::Blue);
}

// Off screen there is nothing to swap, and a driver may keep every frame that it was handed until it is told to draw
// them. It keeps the room that a frame took for the next, and takes more while it is still busy with one; but frame
// after frame must not add up.
TEST(Drawing, DrawsEachFrameOffScreen)
{
    Driver app({1920, 1080});
    Node* root = app.show(ColorLayer::create(kBackdrop));
    Texture* pictures[] = {Texture::create(Image::filled(8, 8, Color::Red)),
                           Texture::create(Image::filled(8, 8, Color::Blue))};
    // Each sprite changes the picture, so each is drawn on its own, and a frame takes the driver about 19 MB.
    for (int at = 0; at < 300; ++at)
        put(root, Sprite::create(pictures[at % 2]), {at * 6.f, 500});
    const auto heapMegabytes = [] {
        const auto heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    };
    using namespace std::chrono_literals;
    Director::getInstance()->drawToView();
    std::this_thread::sleep_for(200ms);
    const double settled = heapMegabytes();
    double most = settled;
    for (int frame = 0; frame < 4; ++frame) {
        Director::getInstance()->drawToView();
        for (const auto until = std::chrono::steady_clock::now() + 1s;
             heapMegabytes() > settled + 4 && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(10ms);
        most = std::max(most, heapMegabytes());
    }
    EXPECT_LT(most - settled, 28);
}

TEST(Drawing, HasAGlyphForEveryVietnameseLetter)
{
    for (const bool bold : {false, true}) {
        const auto glyphs = Font::get({}, bold).shape("ắằẳẵặấầẩẫậếềểễệốồổỗộớờởỡợứừửữựỳỷỹỵđĐẮỆỠỰ");
        EXPECT_EQ(glyphs.size(), 40u);
        EXPECT_EQ(std::ranges::count(glyphs, 0u, &ShapedGlyph::index), 0);
    }
}

// The client's own face has no emoji; the system's colour face draws them, whole sequences as one glyph, and what
// neither face has is a box.
TEST(Drawing, DrawsEmojiInTheirColoursFromTheSystemsFace)
{
    const Font& roboto = Font::get({});
    // A face, a flag, a thumb with its skin tone, and a character that no face has.
    const std::string text = "a\U0001F600\U0001F1FB\U0001F1F3\U0001F44D\U0001F3FDb\u0378";
    const auto glyphs = roboto.shape(text);
    ASSERT_EQ(glyphs.size(), 6u);
    const struct {
        uint32_t cluster;
        bool fromRoboto;
    } expected[] = {{0, true}, {1, false}, {5, false}, {13, false}, {21, true}, {22, true}};
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i].cluster, expected[i].cluster) << i;
        EXPECT_EQ(glyphs[i].font == &roboto, expected[i].fromRoboto) << i;
        EXPECT_EQ(glyphs[i].index == 0, i == 5) << i;
    }

    Driver app({400, 200});
    Node* root = ColorLayer::create(kBackdrop);
    // 100 pixels high.
    put(root, Label::create("\U0001F600", 540), {20, 20})->setTextColor(Color::Blue);
    app.show(root);
    app.screenshot("emoji");
    const Image screen = app.capture();
    // The face is yellow whatever the colour of the text, and keeps its size.
    int yellow = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const Color pixel = screen.pixel(x, y);
            yellow += pixel.r > 200 && pixel.g > 150 && pixel.b < 100;
        }
    }
    EXPECT_GT(yellow, 50 * 50);
}

TEST(Drawing, EmojiAreBoxesWhenTheSystemHasNoColourFace)
{
    const std::string config = Sandbox::root() + "/no-fonts.conf";
    Files::write(config, "<?xml version=\"1.0\"?><fontconfig></fontconfig>");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", config.c_str(), 1);
            const auto glyphs = Font::get({}).shape("a\U0001F600");
            const bool boxed = glyphs.size() == 2 && glyphs[1].font == &Font::get({}) && glyphs[1].index == 0;
            std::exit(boxed ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "there is no colour emoji face");
}

} // namespace
} // namespace tolvy
