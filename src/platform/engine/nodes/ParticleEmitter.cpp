#include "platform/engine/nodes/ParticleEmitter.h"

#include "platform/engine/base/Random.h"
#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/services/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numbers>

namespace tolvy {
namespace {

constexpr int kMostParticles = 2000;
constexpr uint8_t Color::*kChannels[] = {&Color::r, &Color::g, &Color::b, &Color::a};

Color vary(Color color, Color variance)
{
    for (const auto channel : kChannels) {
        const int varied = color.*channel + Random::between(-(variance.*channel), variance.*channel);
        color.*channel = static_cast<uint8_t>(std::clamp(varied, 0, 255));
    }
    return color;
}

Color mix(Color from, Color to, float share)
{
    for (const auto channel : kChannels)
        from.*channel = static_cast<uint8_t>(std::lerp(from.*channel, to.*channel, share));
    return from;
}

} // namespace

ParticleEmitter* ParticleEmitter::create(const std::string& definitionPath, Texture* texture)
{
    auto* emitter = make<ParticleEmitter>();
    if (!texture || !emitter->load(definitionPath))
        return nullptr;
    emitter->texture_ = texture;
    emitter->scheduleUpdate();
    return emitter;
}

bool ParticleEmitter::load(const std::string& definitionPath)
{
    try {
        const auto json = nlohmann::json::parse(Files::readText(definitionPath));
        const auto pick = [&](const char* range) { return Random::real(json.at(range).at(0), json.at(range).at(1)); };
        gravity_ = json.value("gravity", 0.f);
        drag_ = json.value("drag", 0.f);
        particles_.resize(std::clamp(json.at("count").get<int>(), 0, kMostParticles));
        for (Particle& particle : particles_) {
            const float angle = Random::real(0, 2 * std::numbers::pi_v<float>);
            particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * pick("speed");
            particle.life = pick("life");
            particle.startSize = pick("startSize");
            particle.endSize = pick("endSize");
        }
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

void ParticleEmitter::pickColors()
{
    for (Particle& particle : particles_) {
        particle.startColor = vary(startColor_, startVariance_);
        particle.endColor = vary(endColor_, endVariance_);
    }
}

void ParticleEmitter::update(float seconds)
{
    if (!std::exchange(burst_, true))
        pickColors();

    age_ += seconds;
    std::erase_if(particles_, [this](const Particle& particle) { return particle.life <= age_; });
    const float kept = std::exp(-drag_ * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept - Vec2(0, gravity_ * seconds);
        particle.position += particle.velocity * seconds;
    }
    if (particles_.empty())
        removeFromParent();
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& transform, Color tint)
{
    if (!burst_)
        return;
    for (const Particle& particle : particles_) {
        const float share = age_ / particle.life;
        const float side = std::lerp(particle.startSize, particle.endSize, share);
        const Size size(side, side);
        const Paint paint{texture_, mix(particle.startColor, particle.endColor, share) * tint, false, Blend::Additive};
        renderer.drawQuad(paint, transform, {particle.position - size.center(), size}, {{}, texture_->getSize()});
    }
}

} // namespace tolvy
