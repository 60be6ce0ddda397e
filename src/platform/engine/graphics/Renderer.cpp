/*
 * Collects a frame's shapes as triangles, groups them into batches that share GL state, and draws
 * one batch per call. Between `begin` and `submit` nothing reaches GL: quads are trimmed to their
 * visible part, turned into vertices in the order they arrive, and assigned to a batch that may be
 * older than the newest one. Runs remember which stretch of vertices went to which batch, and
 * `submit` uses them to lay each batch out in one piece. Clips work by changing the current state
 * while their content is collected.
 */
#include "platform/engine/graphics/Renderer.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace tolvy {
namespace {

// Up to this many texels a pixel, plain filtering is sharper than a mipmap and shows no aliasing.
constexpr float kShrinkLimit = 2;
// How many batches back a shape may look for one that it can join.
constexpr int kBatchesLookedAt = 64;

// Bound to the shaders' names before linking, so these locations are the same in all programs and
// `submit` can set the vertex pointers once for the whole frame.
enum Attribute : GLuint { kPosition, kUv, kTint };

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 tint;
    uniform mat4 projection;
    varying vec2 vUv;
    varying vec4 vTint;
    void main() { vUv = uv; vTint = tint; gl_Position = projection * vec4(position, 0.0, 1.0); })";

// Leaves `main` open; one of the tails below finishes and closes it. The bias of -0.5 makes a
// mipmapped picture sample half a level sharper.
constexpr const char* kFragmentHead = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 vUv;
    varying vec4 vTint;
    void main() { vec4 color = texture2D(picture, vUv, -0.5) * vTint;)";

constexpr const char* kPlainTail = "gl_FragColor = color; }";
// The colour is already multiplied by its alpha, so the grey is too, and alpha passes through
// unchanged.
constexpr const char* kGrayTail = "gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a); }";
// A discarded fragment leaves the stencil alone, so a mask covers just the pixels whose alpha is
// at least one half.
constexpr const char* kMaskTail = "if (color.a < 0.5) discard; gl_FragColor = color; }";

// A linked shader pair. Its sampler is left at the initial value of 0, so it reads from texture
// unit 0.
struct Program {
    GLuint name = glCreateProgram();
    GLint projection = -1;

    explicit Program(const char* fragmentTail)
    {
        attach(GL_VERTEX_SHADER, kVertexShader);
        attach(GL_FRAGMENT_SHADER, std::string(kFragmentHead) + fragmentTail);
        glBindAttribLocation(name, kPosition, "position");
        glBindAttribLocation(name, kUv, "uv");
        glBindAttribLocation(name, kTint, "tint");
        glLinkProgram(name);
        projection = glGetUniformLocation(name, "projection");
    }

    void attach(GLenum kind, const std::string& source) const
    {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(name, shader);
        // While it is attached, the shader is merely marked for deletion and goes when the program
        // does.
        glDeleteShader(shader);
    }
};

// Each tail is a separate instantiation with a static of its own, compiled on first use and kept
// from then on. The first call therefore needs a current GL context.
template <const char* const& FragmentTail>
const Program& program()
{
    static const Program compiled(FragmentTail);
    return compiled;
}

void setEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

void scissor(const Rect& box, Vec2 origin)
{
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glScissor(pixel(origin.x + box.minX()), pixel(origin.y + box.minY()), pixel(box.maxX()) - pixel(box.minX()),
              pixel(box.maxY()) - pixel(box.minY()));
}

/// Along one side of a picture, the texels that a quad must cover to show all that shows between `first` and `end`:
/// one more each way for filtering, and all beyond an edge that it reaches, since the edge repeats there.
std::pair<float, float> reachOf(float first, float end, float length)
{
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    return {first > 0 ? first - 1 : -kEndless, end < length ? end + 1 : kEndless};
}

/// Whether some pixel lies in both; boxes that only touch share none.
bool overlaps(const Rect& one, const Rect& other)
{
    return one.minX() < other.maxX() && other.minX() < one.maxX() && one.minY() < other.maxY() &&
           other.minY() < one.maxY();
}

} // namespace

// Leaves out `shrunk` and `translucent`: shapes that differ in these can still share a batch,
// which takes on the flag if one of them has it.
bool Renderer::State::joins(const State& other) const
{
    return texture == other.texture && box == other.box && pass == other.pass && maskDepth == other.maskDepth &&
           blend == other.blend && gray == other.gray;
}

// The lists are emptied together because runs hold indices into both the batches and the collected
// vertices.
void Renderer::begin(Size pixels, float unitScale)
{
    pixels_ = pixels;
    unitScale_ = unitScale;
    state_ = {.box = {{}, pixels}};
    collected_.clear();
    runs_.clear();
    vertices_.clear();
    batches_.clear();
}

// Positions count upwards and texels downwards, so the bottom edge of `destination` is paired with
// `source.maxY()`.
void Renderer::drawQuad(const Paint& paint, const Transform& transform, const Rect& destination, const Rect& source)
{
    if (destination.size.isEmpty() || !isInSight(transform.apply(destination)))
        return;
    // Blending a clear pixel changes nothing, so only the part of the picture that shows needs to be filled. Filtering
    // reaches one texel further, and a mipmap further still, so a picture drawn much smaller is drawn whole.
    if (paint.texture && isTrimmed(*paint.texture, transform, destination, source)) {
        const Rect shown = paint.texture->alpha_.shown;
        const Size size = paint.texture->getSize();
        const std::optional<Span> across =
            Span{destination.minX(), destination.size.width, source.minX(), source.size.width}.within(
                reachOf(shown.minX(), shown.maxX(), size.width));
        // Starts at the bottom with the largest texel and a negative length; `within` handles
        // spans that run backwards.
        const std::optional<Span> up =
            Span{destination.minY(), destination.size.height, source.maxY(), -source.size.height}.within(
                reachOf(shown.minY(), shown.maxY(), size.height));
        // The source shows nothing but clear texels, or has no extent along one side.
        if (!across || !up)
            return;
        const float right = across->at + across->length, top = up->at + up->length;
        const float texelRight = across->texel + across->texels, texelTop = up->texel + up->texels;
        const Corner corners[] = {{{across->at, up->at}, {across->texel, up->texel}},
                                  {{right, up->at}, {texelRight, up->texel}},
                                  {{right, top}, {texelRight, texelTop}},
                                  {{across->at, top}, {across->texel, texelTop}}};
        drawFan(paint, transform, corners);
        return;
    }
    const Corner corners[] = {{destination.origin, {source.minX(), source.maxY()}},
                              {{destination.maxX(), destination.minY()}, {source.maxX(), source.maxY()}},
                              {{destination.maxX(), destination.maxY()}, {source.maxX(), source.minY()}},
                              {{destination.minX(), destination.maxY()}, source.origin}};
    drawFan(paint, transform, corners);
}

// Compares diagonals: 200 texels across 100 pixels is exactly the limit and still trimmed, while
// 200 across 90 is drawn whole. An entirely clear picture is not worth trimming, since `drawFan`
// drops it.
bool Renderer::isTrimmed(const Texture& texture, const Transform& transform, const Rect& destination,
                         const Rect& source)
{
    const Texture::Alpha& alpha = texture.alpha_;
    if (alpha.clear || alpha.shown == Rect({}, texture.getSize()))
        return false;
    const float pixels =
        transform.apply(destination.origin).distance(transform.apply(Vec2(destination.maxX(), destination.maxY())));
    return source.origin.distance({source.maxX(), source.maxY()}) <= kShrinkLimit * pixels;
}

// Cuts the span to the texels within `reach` and moves its position in proportion. If visible
// texels 10 to 30 give a reach of 9 to 31, a span of length 100 at 0 over texels 0 to 50 becomes
// length 44 at 18, over texels 9 to 31. Run backwards from texel 50, the same span starts at 38
// with texel 31.
std::optional<Renderer::Span> Renderer::Span::within(std::pair<float, float> reach) const
{
    const auto [firstTexel, lastTexel] = reach;
    const float lowest = std::min(texel, texel + texels), highest = std::max(texel, texel + texels);
    const float low = std::max(lowest, firstTexel), high = std::min(highest, lastTexel);
    // Checking for zero texels here also protects the divisions below.
    if (texels == 0 || low >= high)
        return {};
    // Returned as it is, so an uncut quad keeps its exact edges.
    if (low == lowest && high == highest)
        return *this;
    // How far along the span each end lies, in its own direction.
    const float one = (low - texel) / texels, other = (high - texel) / texels;
    const float start = std::min(one, other), end = std::max(one, other);
    return Span{at + start * length, (end - start) * length, texel + start * texels, (end - start) * texels};
}

// Splits the polygon into triangles around its first corner, so the corners must go around a
// convex outline in order. Four corners make two triangles, or six vertices.
void Renderer::drawFan(const Paint& paint, const Transform& transform, std::span<const Corner> corners)
{
    if (!paint.texture || paint.color.a == 0 || paint.texture->alpha_.clear || corners.size() < 3)
        return;

    const Size size = paint.texture->getSize();
    const uint8_t alpha = paint.color.a;
    // Multiplies the tint by its alpha beforehand, because blending takes the source colour with a
    // factor of one.
    const Color color = paint.color * Color{alpha, alpha, alpha};
    const auto vertex = [&](const Corner& corner) {
        return Vertex{
            transform.apply(corner.position), {corner.texel.x / size.width, corner.texel.y / size.height}, color};
    };
    const Vertex hub = vertex(corners[0]);

    State state = state_;
    state.texture = paint.texture;
    state.blend = paint.blend;
    state.gray = paint.gray;
    state.translucent = alpha < 255;
    // Measured from the first corner to the third, which is a quad's diagonal: 300 texels over 100
    // pixels is 3, above the limit, and asks for a mipmap. A picture one texel wide never does.
    state.shrunk = size.width > 1 && corners[0].texel.distance(corners[2].texel) >
                                         kShrinkLimit * hub.position.distance(vertex(corners[2]).position);

    const size_t first = collected_.size();
    for (size_t i = 2; i < corners.size(); ++i)
        collected_.insert(collected_.end(), {hub, vertex(corners[i - 1]), vertex(corners[i])});
    // An upright box around the transformed corners. For a rotated shape it is larger than the
    // shape, which can cost a join but never breaks the drawing order.
    Vec2 low = hub.position, high = hub.position;
    for (size_t i = first; i < collected_.size(); ++i) {
        const Vec2 at = collected_[i].position;
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    // Kept as an index, since a later batch may move the vector's elements.
    const auto batch =
        static_cast<int>(&batchFor(state, {low, Size(high.x - low.x, high.y - low.y)}) - batches_.data());
    const auto count = static_cast<int>(collected_.size() - first);
    // Consecutive shapes of one batch are also neighbours in `collected_`, so the last run simply
    // grows.
    if (!runs_.empty() && runs_.back().batch == batch)
        runs_.back().count += count;
    else
        runs_.push_back({batch, static_cast<int>(first), count});
}

// Looks for an earlier batch that the shape can join without being drawn beneath something it
// should cover. With batches of pictures A and B, another shape of A joins the first batch if it
// does not overlap B's bounds; otherwise it starts a third. Overlap with the joined batch itself
// does no harm, as its shapes keep their order.
Renderer::Batch& Renderer::batchFor(const State& state, const Rect& bounds)
{
    const int newest = static_cast<int>(batches_.size()) - 1;
    // A mask changes what the shapes after it show: none of them moves before it, and it moves before none.
    for (int at = newest; at >= 0 && at > newest - kBatchesLookedAt; --at) {
        Batch& batch = batches_[at];
        if (batch.state.joins(state) && (at == newest || state.pass == Pass::Draw)) {
            batch.state.shrunk |= state.shrunk;
            batch.state.translucent |= state.translucent;
            batch.bounds = batch.bounds.united(bounds);
            return batch;
        }
        if (state.pass != Pass::Draw || batch.state.pass != Pass::Draw || overlaps(batch.bounds, bounds))
            break;
    }
    return batches_.emplace_back(Batch{state, state.texture, bounds});
}

// Nested boxes can only shrink. The content runs at once, and its shapes copy the box, so
// restoring the outer one does not affect them.
void Renderer::clipToBox(const Rect& box, const std::function<void()>& content)
{
    const Rect outer = std::exchange(state_.box, state_.box.intersected(box));
    if (!state_.box.size.isEmpty())
        content();
    state_.box = outer;
}

// The stencil buffer counts the masks that cover a pixel; content shows where all that are open do.
void Renderer::clipToMask(const std::function<void()>& mask, const std::function<void()>& content)
{
    // The mask is drawn twice and must produce the same shapes both times, or the counts it raised
    // would not return to what they were. At depth 0 the first pass turns 0 into 1 where it draws;
    // a second mask shape on that pixel finds 1, fails the test and does not count again. Content
    // then shows where the count is 1, and the last pass takes it back to 0.
    state_.pass = Pass::RaiseMask;
    mask();
    ++state_.maskDepth;
    state_.pass = Pass::Draw;
    content();
    state_.pass = Pass::LowerMask;
    mask();
    --state_.maskDepth;
    state_.pass = Pass::Draw;
}

// Vertices are counted, not triangles, and each batch stands for one draw call.
FrameStatistics Renderer::getStatistics() const
{
    return {static_cast<int>(batches_.size()), static_cast<int>(collected_.size())};
}

// Draws into the framebuffer that is bound. The collected shapes are kept, so the same frame can
// be submitted again until the next `begin`.
void Renderer::submit(Vec2 origin, Color background)
{
    glViewport(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y), static_cast<GLsizei>(pixels_.width),
               static_cast<GLsizei>(pixels_.height));
    // Scissor and colour mask limit `glClear` as well, and the last batch drawn may have left
    // either of them set.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(background.r / 255.f, background.g / 255.f, background.b / 255.f, background.a / 255.f);
    // A mask's lowering pass has a depth of at least 1, so this finds masks even if their content
    // drew nothing.
    const bool hasMasks = std::ranges::any_of(batches_, [](const Batch& batch) { return batch.state.maskDepth > 0; });
    glClear(GL_COLOR_BUFFER_BIT | (hasMasks ? GL_STENCIL_BUFFER_BIT : 0));
    if (collected_.empty())
        return;

    // Each batch's vertices, one batch after the other.
    for (Batch& batch : batches_)
        batch.count = 0;
    for (const Run& run : runs_)
        batches_[run.batch].count += run.count;
    // Runs of 6 vertices for batches 0, 1 and 0 give counts of 12 and 6, so the batches start at 0
    // and 12. The count then restarts from zero to mark how far each batch is filled, and ends at
    // its total again.
    int first = 0;
    for (Batch& batch : batches_) {
        batch.first = std::exchange(first, first + batch.count);
        batch.count = 0;
    }
    vertices_.resize(collected_.size());
    for (const Run& run : runs_) {
        Batch& batch = batches_[run.batch];
        std::copy_n(collected_.begin() + run.first, run.count, vertices_.begin() + batch.first + batch.count);
        batch.count += run.count;
    }

    glEnable(GL_SCISSOR_TEST);
    for (const GLuint attribute : {kPosition, kUv, kTint})
        glEnableVertexAttribArray(attribute);
    // These point into `vertices_` itself, with no buffer object, so they are taken after the
    // resize and the vector must stay put until the last draw.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].uv);
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].color);
    for (const Batch& batch : batches_)
        draw(batch, origin);
}

void Renderer::draw(const Batch& batch, Vec2 origin) const
{
    const State& state = batch.state;
    const bool isMask = state.pass != Pass::Draw;

    const Program& shader = isMask ? program<kMaskTail>() : state.gray ? program<kGrayTail>() : program<kPlainTail>();
    glUseProgram(shader.name);
    // Maps the frame's own coordinates to the viewport, which already includes `origin`. The
    // scissor box is in window coordinates and needs it added.
    const glm::mat4 projection = glm::ortho(0.f, pixels_.width, 0.f, pixels_.height);
    glUniformMatrix4fv(shader.projection, 1, GL_FALSE, &projection[0][0]);

    batch.texture->bind(state.shrunk);
    // An opaque picture with a full tint would replace what is below anyway, so blending is
    // skipped.
    setEnabled(GL_BLEND, !batch.texture->alpha_.opaque || state.translucent || state.blend == Blend::Additive);
    glBlendFunc(GL_ONE, state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    scissor(state.box, origin);

    // A mask needs the test even at depth 0, because with it disabled the stencil is not written.
    setEnabled(GL_STENCIL_TEST, isMask || state.maskDepth > 0);
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, !isMask ? GL_KEEP : state.pass == Pass::RaiseMask ? GL_INCR : GL_DECR);
    // Masks change the stencil and leave the colours untouched.
    glColorMask(!isMask, !isMask, !isMask, !isMask);

    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
}

} // namespace tolvy
