#pragma once

#include "platform/engine/nodes/Label.h"
#include "ui/layout/Align.h"

namespace tolvy {

/// Turns lengths of the design into lengths on this screen. A limit of 0 is none.
class Scaler {
public:
    /// The screen that every measure of the layouts is drawn for.
    static constexpr Size kDesign{1920, 1080};

    static float width(float length, float min = 0, float max = 0);
    static float height(float length, float min = 0, float max = 0);
    /// Keeps the aspect ratio; the limits are the width's.
    static Size size(Size size, float min = 0, float max = 0);
    static Vec2 point(Vec2 point) { return point * scale(); }
    static Vec2 point(float x, float y) { return point({x, y}); }
    static Rect rect(const Rect& rect) { return {point(rect.origin), size(rect.size)}; }
    static Margins rect(Margins margins);
    /// The screen's width over the design's.
    static float scale() { return width(1); }
    /// The scale at which the content fits inside the margins; a margin below 1 is a share of the container.
    static float scale(Size content, Size container, Margins margins);
    /// Scales a running node about a point given as shares of its box.
    static void scaleNode(Node* node, float factor, Vec2 pivot);
};

/// Between points measured from a top-left corner, y down, and the engine's positions.
class UI {
public:
    /// The position that puts the node's point at `point` of its parent.
    static Vec2 getPos(Node* node, Vec2 point, Align code);
    static Vec2 getTargetPos(Node* node, Node* target, Vec2 point, Align code);
    static Vec2 getPos(Node* node, Vec2 point, Node* reference);
    static Size getPaddingSize(Margins padding) { return {padding.left + padding.right, padding.top + padding.bottom}; }
    /// Sets a text, cut and ended with an ellipsis when it is wider than `maxWidth`.
    static void setText(Label* label, const std::string& text, float maxWidth);
};

/// Keeps a point of a node in place while the node changes its size.
class PosLocker {
public:
    static Vec2 localPos(Node* node, Align code);
    static Vec2 parentPos(Node* node, Align code);
    static void lock(Node* node, Align code, const std::function<void()>& change);
};

/// Tells the kinds of label apart.
class TLabel {
public:
    static Label* create(const std::string& text, float fontSize, const std::string& fontFile);
    static LabelKind getCurrentLabelType(const Label* label) { return label->getKind(); }
    static bool isStringTexture(const Label* label) { return label->getKind() == LabelKind::SystemFont; }
};

} // namespace tolvy
