/*
 * Shows a placeholder picture and an optional name at once, then asks the file cache for the
 * team's logo. When the path arrives, showLogo swaps the texture and fits it into the height fixed
 * by init.
 */
#include "minigames/football/FootballTeamLogo.h"

#include "core/cache/FileCache.h"
#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "ids/Token.h"
#include "minigames/Pieces.h"
#include "minigames/football/FootballBetUtil.h"

namespace tolvy {
namespace {

constexpr float kFontSize = 45;
constexpr float kNameGap = 10;

std::string logoUrl(int teamId)
{
    const AppSettings* settings = AppSettings::getInstance();
    const std::string base = settings->format(Setting::TeamLogoUrl, settings->getString(Setting::ServerHost));
    return Formats::format(Token::TeamLogoUrl, base, std::to_string(teamId));
}

} // namespace

FootballTeamLogo* FootballTeamLogo::of(const FootballMatchData* match, bool isTeam1, float maxWidth)
{
    return create(isTeam1 ? match->team1Id : match->team2Id, isTeam1 ? match->team1Name : match->team2Name,
                  FootballBetUtil::getTextColor(isTeam1, match->favourite), maxWidth);
}

FootballTeamLogo* FootballTeamLogo::init(int teamId, const std::string& name, Color color, float maxWidth)
{
    logo_ = pieces::put(this, Picture::FootballTeamPlaceholder, Align::BottomLeft);
    setContentSize(TUI::size(logo_));
    // Without a name, name_ stays null and the node is only as wide as the placeholder.
    if (!name.empty()) {
        const float nameLeft = TUI::width(logo_) + kNameGap;
        name_ = pieces::putAfter(logo_, pieces::line(name, kFontSize, color, maxWidth - nameLeft), kNameGap);
        setContentSize({nameLeft + TUI::width(name_), TUI::height(logo_)});
    }
    FileCache* cache = FileCache::getInstance();
    // Requested last, since showLogo relies on the node's height, logo_ and name_ being set.
    cache->getUrlPath(logoUrl(teamId), FileCache::FOOTBALL,
                      guarded(this, [this](const std::string& path, bool /*isFile*/) { showLogo(path); }));
    return this;
}

void FootballTeamLogo::showLogo(const std::string& path)
{
    const float room = TUI::height(this);
    // The scale below is worked out from the new picture's size, so the texture has to be replaced
    // first. With a room of 60, a logo of 120 by 90 is scaled by 0.5 to 60 by 45, and one that
    // already fits keeps scale 1. The 1.f prevents a division by zero.
    TSprite::updateTexture(logo_, path);
    // The rows were laid out around the ball, so a larger logo has to make do with its room.
    logo_->setScale(room / std::max({room, TUI::width(logo_), TUI::height(logo_), 1.f}));
    TUI::alignMiddleLeft(logo_);
    // The new logo may differ in width from the placeholder, so the name is placed again beside
    // it.
    if (name_)
        TUI::onRight(name_, logo_, {kNameGap, 0});
}

} // namespace tolvy
