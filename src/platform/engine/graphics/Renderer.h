#pragma once

#include "platform/engine/graphics/Texture.h"

#include <functional>
#include <optional>

namespace tolvy {

enum class Blend { Normal, Additive };

/// How a shape is filled: a texture, tinted.
struct Paint {
    Texture* texture = nullptr;
    Color color;
    bool gray = false;
    Blend blend = Blend::Normal;
};

/// A corner of a textured shape: where it lies, and which pixel of the texture lies there.
struct Corner {
    Vec2 position;
    Vec2 texel;
};

/// The draw calls and vertices of a frame.
struct FrameStatistics {
    int drawCalls = 0;
    int vertices = 0;
};

/// Collects a frame's triangles into as few draw calls as their order allows. Collecting needs no GL; `submit` does.
/// Transforms lead to the pixels of the target, counted from its bottom-left corner.
class Renderer {
public:
    /// Starts a frame for a target of `pixels`, on which one design unit is `unitScale` pixels long.
    void begin(Size pixels, float unitScale);
    /// Draws the frame into the current framebuffer, with its bottom-left corner at `origin`.
    void submit(Vec2 origin = {}, Color background = Color::Black);

    /// `source` is in texture pixels from the top-left corner; a negative width or height flips the picture.
    void drawQuad(const Paint& paint, const Transform& transform, const Rect& destination, const Rect& source);
    /// A fan of triangles around the first corner.
    void drawFan(const Paint& paint, const Transform& transform, std::span<const Corner> corners);

    /// Shows of `content` only what lies in an upright box of the target.
    void clipToBox(const Rect& box, const std::function<void()>& content);
    /// Shows of `content` only what `mask` covers.
    void clipToMask(const std::function<void()>& mask, const std::function<void()>& content);

    bool isInSight(const Rect& box) const { return state_.box.intersects(box); }
    float getUnitScale() const { return unitScale_; }
    FrameStatistics getStatistics() const;

private:
    enum class Pass { Draw, RaiseMask, LowerMask };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    struct State {
        Texture* texture = nullptr;
        Rect box;
        Pass pass = Pass::Draw;
        int maskDepth = 0;
        Blend blend = Blend::Normal;
        bool gray = false;
        /// A batch with any triangle drawn much smaller than its texture samples the mipmaps; the rest look the
        /// same either way.
        bool shrunk = false;
        /// Blending, which an opaque texture needs only when it is faded.
        bool translucent = false;

        /// Whether triangles of the two can share a draw call.
        bool joins(const State& other) const;
    };

    struct Batch {
        State state;
        Retained<Texture> texture;
        /// Around all of its triangles, in the target's pixels.
        Rect bounds;
        int first = 0;
        int count = 0;
    };

    /// Vertices that were collected one after the other for the same batch.
    struct Run {
        int batch;
        int first;
        int count;
    };

    /// One axis of a quad: where it lies in the target, and the texels that lie there, in the same direction.
    struct Span {
        float at;
        float length;
        float texel;
        float texels;

        /// The part whose texels lie within `reach`. Nothing when none does.
        std::optional<Span> within(std::pair<float, float> reach) const;
    };

    /// Whether only the part of the picture that shows is drawn: when there is more to it, and the quad is drawn
    /// at no less than half its size.
    static bool isTrimmed(const Texture& texture, const Transform& transform, const Rect& destination,
                          const Rect& source);

    /// The batch that a shape joins: the last one, or an earlier one of the same kind when nothing drawn since
    /// then overlaps the shape, so that drawing it earlier changes no pixel. A new one when there is none.
    Batch& batchFor(const State& state, const Rect& bounds);
    void draw(const Batch& batch, Vec2 origin) const;

    Size pixels_;
    float unitScale_ = 1;
    State state_;
    /// In the order that they were collected; `submit` puts them in the order of their batches.
    std::vector<Vertex> collected_;
    std::vector<Run> runs_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace tolvy
