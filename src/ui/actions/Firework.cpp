/*
 * Plans a row of particle bursts with random pauses and runs it as one engine sequence on the
 * node. The pauses are drawn beforehand, while colour and place are drawn as each burst goes off.
 */
#include "core/content/SoundMap.h"
#include "core/storage/PathUtil.h"
#include "core/storage/ResourceManager.h"
#include "ids/FileName.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/nodes/ParticleEmitter.h"
#include "ui/actions/Effects.h"
#include "ui/layout/TSprite.h"

namespace tolvy {
namespace {

// In tenths of a second.
constexpr int kShortestPause = 2;
constexpr int kLongestPause = 5;
constexpr float kFadeAwaySeconds = 1;

void burst(Node* node, SoundData* sound)
{
    const std::string folder = R::text(FileName::EffectsFolder);
    const std::string definition =
        ResourceManager::getInstance()->getFile(PathUtil::combine({folder, R::text(FileName::Firework)}));
    ParticleEmitter* sparks =
        ParticleEmitter::create(definition, TSprite::texture(PathUtil::combine({folder, "firework1.png"})));
    // Without an emitter the burst is skipped, sound included.
    if (!sparks)
        return;
    const Color color = Color::hex(static_cast<uint32_t>(Random::between(0, 0xFFFFFF)));
    sparks->setStartColor(color);
    sparks->setStartColorVariance(color);
    sparks->setEndColor(color);
    sparks->setEndColorVariance(color);
    sparks->setPosition(Random::real(0, node->getContentSize().width), Random::real(0, node->getContentSize().height));
    node->addChild(sparks);
    if (sound)
        sound->play();
}

} // namespace

void Particle::Firework(Node* node, float seconds, Callback done)
{
    // Looked up once and shared by all the bursts.
    SoundData* sound = SoundMap::getInstance()->get(Sound::Firework);
    std::vector<Action*> steps;
    // The last step is the pause just added, so time tells when the next burst is due. For 1
    // second and pauses of 0.4, 0.5 and 0.3, bursts fall at 0, 0.4 and 0.9, and done follows at
    // 2.2.
    for (float time = 0; time < seconds; time += steps.back()->getDuration()) {
        steps.push_back(act::call([=] { burst(node, sound); }));
        steps.push_back(act::delay(static_cast<float>(Random::between(kShortestPause, kLongestPause)) / 10));
    }
    steps.push_back(act::delay(kFadeAwaySeconds));
    steps.push_back(act::call(std::move(done)));
    node->runAction(act::sequence(steps));
}

} // namespace tolvy
