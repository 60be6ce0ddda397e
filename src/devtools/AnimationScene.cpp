#include "devtools/AnimationScene.h"

#include "core/content/AnimationMap.h"
#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "ids/Picture.h"
#include "ids/Rig.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "ui/actions/DBNode.h"
#include "ui/chrome/SubScene.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kButtonWidth = 100;
constexpr int kControlZOrder = 100;
constexpr float kCaptionFontSize = 50;
constexpr Vec2 kCaptionOffset{0, -10};
constexpr int kSampleAmount = 9999;

} // namespace

AnimationScene::AnimationScene() : TScene(SceneId::AnimationPreview)
{
    for (const auto& [id, entry] : AnimationMap::getInstance()->getAll())
        entries_.push_back(&entry);
}

void AnimationScene::initBackground(Node*)
{
    setBackground(Picture::SceneBackdrop);
}

void AnimationScene::initContent(Node* content)
{
    // In front, so that the largest animations leave the back button within reach.
    SceneHeader* header = SceneHeader::create({}, TUI::width(content), false, "base_assets/bg_header.png");
    content->addChild(header, kControlZOrder);
    TUI::alignTopLeft(header);
    addStepButton("previous", Text::PreviousAnimation, Align::BottomLeft, -1);
    addStepButton("next", Text::NextAnimation, Align::BottomRight, 1);
    caption_ = named("clipName", Labels::text("", kCaptionFontSize, FontStyle::Regular, {}, TextAlign::Center));
    content->addChild(caption_, kControlZOrder);
    loadAnimation();
}

void AnimationScene::addStepButton(const std::string& name, Text text, Align corner, int step)
{
    const auto move = [this, step] {
        const int count = static_cast<int>(entries_.size());
        entryIndex_ = (entryIndex_ + step + count) % count;
        loadAnimation();
    };
    Node* button = named(name, Buttons::yellow(text, move, kButtonWidth))->getNode();
    getContent()->addChild(button, kControlZOrder);
    TUI::relative(button, corner, corner);
}

void AnimationScene::loadAnimation()
{
    debug("AnimationScene::loadAnimation %d", entryIndex_);
    TUI::remove(animation_);
    clipIndex_ = 0;
    animation_ = named("animation", entries_[entryIndex_]->create());
    TUI::onClick(animation_, [this](Node*) {
        clipIndex_ = (clipIndex_ + 1) % entries_[entryIndex_]->clips.size();
        playClip();
    });
    getContent()->addChild(animation_);
    TUI::center(animation_);
    TUI::border(animation_, Color::Red);
    addSampleAmount();
    playClip();
}

void AnimationScene::addSampleAmount()
{
    if (Node* slot = animation_->getNodeBySlotName(R::text(Rig::AmountSlot))) {
        Node* amount = named("sampleAmount", Labels::gold(Formats::number(kSampleAmount)));
        slot->addChild(amount);
        TUI::center(amount);
    }
}

void AnimationScene::playClip()
{
    const AnimationData& entry = *entries_[entryIndex_];
    animation_->play(entry.clips[clipIndex_]);
    caption_->setText(Formats::format(Token::DashedPair, entry.armature, entry.clips[clipIndex_]));
    TUI::alignBottomCenter(caption_, kCaptionOffset);
}

} // namespace tolvy
