/*
 * Scrolls one text at a time in a single banner node that moves between scenes. `show` sets the
 * text, then attaches the banner to the active content. While the banner is visible, `setText`
 * only stores the text and extends the pass limit; otherwise it builds the strip anew. After that
 * the marquee drives it through `whenWrapped`, which swaps in a waiting text and hides the banner
 * at the limit.
 */
#include "ui/widgets/RunningText.h"

#include "core/settings/AppSettings.h"
#include "ids/Picture.h"
#include "ids/Setting.h"
#include "ui/layout/Scaler.h"
#include "ui/richtext/Marquee.h"
#include "ui/scene/SceneManager.h"

namespace tolvy {
namespace {

constexpr float kHeight = 120;
constexpr float kFontSize = 50;
constexpr float kShadeShare = 99.f / Scaler::kDesign.width;
constexpr int kMostPasses = 1000;

} // namespace

RunningText* RunningText::getInstance()
{
    static auto* instance = new RunningText;
    return instance;
}

RunningText::RunningText()
{
    setName("runningText");
    Node::setContentSize({TUI::screenWidth(), kHeight});
    Node::setVisible(false);
    // Across the top of whichever scene it is in, in that scene's width.
    TUI::keepPlaced(this, [this] {
        if (!getParent())
            return;
        Node::setContentSize({TUI::width(getParent()), kHeight});
        TUI::alignTopCenter(this);
    });
}

void RunningText::show(const std::string& text)
{
    RunningText* banner = getInstance();
    banner->setText(text);
    if (Node* content = SceneManager::getInstance()->getActiveContent(); content && banner->getParent() != content) {
        content->addChild(banner);
        TUI::placeAgain(banner);
    }
}

void RunningText::setText(const std::string& text)
{
    if (text.empty() || text == text_)
        return;
    text_ = text;
    const int passes = std::clamp(AppSettings::getInstance()->getInt(Setting::BannerPasses), 0, kMostPasses);
    // With 3 passes each, a second text raises the limit from 3 to 6 and waits in `text_`; a third
    // one before the swap would replace it there.
    if (isVisible()) {
        passLimit_ += passes;
        return;
    }
    repeat_ = passLimit_ = passes;
    passes_ = 0;
    rebuild();
    setVisible(true);
}

void RunningText::unshow()
{
    setVisible(false);
    // Lets the same text be shown again, which `setText` would otherwise drop as a repeat.
    text_.clear();
}

void RunningText::rebuild()
{
    removeAllChildren();
    NineSlice* background = TSprite::scaleSprite(Picture::RunningText);
    addChild(background);
    TUI::keepPlaced(background, [background] { TUI::fit(background); });

    const AppSettings* settings = AppSettings::getInstance();
    strip_ = RichText::createSystemText(text_, Color::White, kFontSize);
    Marquee* window =
        Marquee::create(strip_->getNode(), settings->getFloat(Setting::BannerStepSeconds),
                        {settings->getFloat(Setting::BannerStep), 0}, [this](Marquee::Axis) { whenWrapped(); });
    addChild(window);
    TUI::keepPlaced(window, [window] { TUI::fit(window); });
    TUI::onRight(strip_->getNode(), window);

    addShade(Align::MiddleLeft);
    addShade(Align::MiddleRight);
}

void RunningText::addShade(Align edge)
{
    NineSlice* shade = TSprite::scaleSprite(Picture::RunningTextShade);
    addChild(shade);
    TUI::keepPlaced(shade, [this, shade, edge] {
        // Undoes the mirroring of an earlier run, so that size and place are worked out unflipped;
        // the flip comes last.
        shade->setScaleX(1);
        shade->setContentSize({TUI::width(this) * kShadeShare, kHeight});
        TUI::relative(shade, edge, edge);
        shade->setScaleX(edge == Align::MiddleRight ? -1 : 1);
    });
}

// With `repeat_` 3 and a limit of 6, the strip takes the new text after pass 3 and the banner
// hides after pass 6. A limit of 0 still gives one pass, as it is tested only after a wrap. The
// check on `repeat_` keeps the modulo from dividing by zero.
void RunningText::whenWrapped()
{
    if (++passes_ >= passLimit_)
        unshow();
    else if (repeat_ > 0 && passes_ % repeat_ == 0)
        strip_->setSystemText(text_);
}

} // namespace tolvy
