#pragma once

#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Node.h"

namespace tolvy {

/// One burst of glowing particles from the node's position. It removes itself when the last of them has gone out.
///
/// Its definition is a JSON object: `count`; `life` (seconds), `speed`, `startSize` and `endSize`, each a range
/// `[low, high]`; `gravity` (downwards) and `drag` (the rate at which speed is lost).
class ParticleEmitter : public Node {
public:
    /// Null when the definition is missing or damaged, or there is no texture.
    static ParticleEmitter* create(const std::string& definitionPath, Texture* texture);

    // A particle's colour goes from a start to an end, each picked within the variance on either side of every channel.
    // They count until the burst, which is in the node's first frame.
    void setStartColor(Color color) { startColor_ = color; }
    void setStartColorVariance(Color variance) { startVariance_ = variance; }
    void setEndColor(Color color) { endColor_ = color; }
    void setEndColorVariance(Color variance) { endVariance_ = variance; }

    size_t getParticleCount() const { return particles_.size(); }

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        Color startColor;
        Color endColor;
    };

    bool load(const std::string& definitionPath);
    void pickColors();

    Retained<Texture> texture_;
    std::vector<Particle> particles_;
    float gravity_ = 0;
    float drag_ = 0;
    float age_ = 0;
    bool burst_ = false;
    Color startColor_;
    Color startVariance_ = Color::Clear;
    Color endColor_;
    Color endVariance_ = Color::Clear;
};

} // namespace tolvy
