/*
 * Shows the state of the connection on whatever scene is active, and lets the connection switch or
 * resume scenes without knowing them. One table translates between scenes and places in both
 * directions. The badge is built on first use, hidden, and then refilled and placed again for each
 * message; the alert is made anew each time it opens. Everything acts on the scene that is active
 * at the call, so forgetWidgets has to drop the old widgets before a badge can be built elsewhere.
 */
#include "ui/scene/ConnectionScreen.h"

#include "core/settings/AppSettings.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/WifiIcon.h"

namespace tolvy {
namespace {

using Place = NetworkScreen::Place;

constexpr float kSearchStepSeconds = 0.5f;
constexpr float kBadgeFontSize = 40;
constexpr float kBadgeGap = 20;
constexpr Margins kBadgePadding{20, 15, 20, 15};
constexpr Margins kBadgeCaps{40, 36, 40, 36};
constexpr Vec2 kBadgeAtTable{20, 130};

// Searched from the top in both directions, so the order matters. Three scenes count as Friends,
// and switching to that place opens SceneId::Friends because it stands before Chat and Nearby.
constexpr std::pair<SceneId, Place> kPlaces[] = {
    {SceneId::None, Place::None},      {SceneId::Login, Place::Login},   {SceneId::MainLobby, Place::MainLobby},
    {SceneId::GameLobby, Place::Room}, {SceneId::Table, Place::Table},   {SceneId::Friends, Place::Friends},
    {SceneId::Chat, Place::Friends},   {SceneId::Nearby, Place::Friends}};

SceneManager* scenes()
{
    return SceneManager::getInstance();
}

} // namespace

Node* ConnectionScreen::activeScene() const
{
    return scenes()->getActiveScene();
}

Place ConnectionScreen::place() const
{
    const auto* found = std::ranges::find(kPlaces, scenes()->getActiveSceneId(), &std::pair<SceneId, Place>::first);
    // Scenes missing from the table are Other. As no row holds Other, switchTo does nothing for
    // it.
    return found == std::end(kPlaces) ? Place::Other : found->second;
}

void ConnectionScreen::switchTo(Place place, const std::string& toast)
{
    if (const auto* found = std::ranges::find(kPlaces, place, &std::pair<SceneId, Place>::second);
        found != std::end(kPlaces))
        scenes()->switchSceneToast(found->first, toast);
}

void ConnectionScreen::resumeReconnect()
{
    // There may be no active scene, for which nothing is resumed.
    if (TScene* scene = scenes()->getActiveScene())
        scene->resumeReconnect();
}

void ConnectionScreen::resumePause()
{
    if (TScene* scene = scenes()->getActiveScene())
        scene->resumePause();
}

void ConnectionScreen::initWifiStatus()
{
    // The icon stands for the whole badge: while it lives nothing is rebuilt, and once it is null
    // all the parts are made again.
    if (icon_)
        return;
    // At the table the badge has no background. This is settled when it is built, whereas the
    // placement below asks for the place each time.
    Node* background = place() == Place::Table ? nullptr : TSprite::scaleSprite(kBadgeCaps, Picture::Pill);
    GridFormat* format = GridFormat::create()->setColumns({}, {Align::Center, Align::Left});
    badge_ = named("connectionBadge",
                   Grid::create(background, format->setCellSpacing({kBadgeGap, 0})->setGridPadding(kBadgePadding)));
    icon_ = WifiIcon::create();
    label_ = Labels::text("", kBadgeFontSize);
    badge_->addCells({icon_, label_});
    Node* node = badge_->getNode();
    // Starts hidden, since showBadge decides whether it may appear.
    TUI::hide(node);
    scenes()->getActiveContent()->addChild(node);
    TUI::keepPlaced(node, [this, node] {
        if (place() == Place::Table)
            TUI::alignTopLeft(node, kBadgeAtTable);
        else
            TUI::center(node);
    });
}

void ConnectionScreen::showBadge(const Words& text)
{
    // Needs initWifiStatus to have run. The new text changes the badge's size, so the layout must
    // be updated before the node is placed, or centering would use the old size.
    Node* node = badge_->getNode();
    label_->setText(text);
    badge_->updateLayout();
    TUI::placeAgain(node);
    if (place() == Place::Table) {
        TUI::show(node);
        return;
    }
    // The setting holds back the badge outside the table only. A badge that is already visible is
    // not raised to the top again.
    if (!node->isVisible() && !AppSettings::getInstance()->getBool(Setting::HideBadgeOutsideTable)) {
        TUI::show(node);
        TUI::topMost(node);
    }
}

void ConnectionScreen::showSearchingBadge()
{
    initWifiStatus();
    icon_->start(kSearchStepSeconds);
    showBadge(Text::Reconnecting);
}

void ConnectionScreen::showLevelBadge(int level)
{
    initWifiStatus();
    // Ends the stepping that showSearchingBadge may have started, before a fixed level is set.
    icon_->stop();
    icon_->setLevel(level, false);
    // The text id is derived from SignalNone and the level, so the ids and the levels have to stay
    // in step.
    showBadge(idAfter(Text::SignalNone, level));
}

void ConnectionScreen::hideBadge()
{
    if (badge_)
        TUI::hide(badge_->getNode());
}

void ConnectionScreen::openReconnectAlert(std::function<void()> giveUp, std::function<void()> closed)
{
    Loadings::unlockScreen();
    const auto onButton = [giveUp = std::move(giveUp)](int index) {
        // Index 0 is the first button listed below, which gives up; the other one runs nothing
        // here.
        if (index == 0)
            giveUp();
    };
    alert_ = DialogNotice::create(Text::NoticeTitle, Text::ReconnectAlert,
                                  {Text::ReconnectGiveUp, Text::ReconnectKeepWaiting}, onButton, {}, false);
    // Name, duplicate rule and hook are set before open, so that they are in place when the dialog
    // appears.
    alert_->dialogName = R::text(Key::ReconnectAlertDialog);
    alert_->allowDuplicate = false;
    alert_->closedHook = [closed = std::move(closed)](bool) { closed(); };
    alert_->open();
}

void ConnectionScreen::closeReconnectAlert()
{
    if (alert_)
        alert_->close();
}

void ConnectionScreen::forgetWidgets()
{
    // Only lets go of the widgets; it neither hides the badge nor closes the alert. With icon_
    // null, the next message builds a new badge.
    badge_ = nullptr;
    icon_ = nullptr;
    label_ = nullptr;
    alert_ = nullptr;
}

} // namespace tolvy
