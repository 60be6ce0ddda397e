#pragma once

#include "network/data/minigames/FootballMatchData.h"
#include "platform/engine/nodes/Label.h"
#include "platform/engine/nodes/Sprite.h"

namespace tolvy {

/// A team's logo with its name beside it. A ball stands in until the logo has been downloaded.
class FootballTeamLogo : public Node {
public:
    /// A `maxWidth` of 0 is no limit.
    static FootballTeamLogo* create(int teamId, const std::string& name = {}, Color color = Color::White,
                                    float maxWidth = 0)
    {
        return make<FootballTeamLogo>()->init(teamId, name, color, maxWidth);
    }
    /// One side of a match, in the colour of its standing.
    static FootballTeamLogo* of(const FootballMatchData* match, bool isTeam1, float maxWidth);

private:
    FootballTeamLogo* init(int teamId, const std::string& name, Color color, float maxWidth);
    void showLogo(const std::string& path);

    Retained<Sprite> logo_;
    Retained<Label> name_;
};

} // namespace tolvy
