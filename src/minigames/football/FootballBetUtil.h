#pragma once

#include "network/data/minigames/FootballMatchData.h"
#include "platform/engine/base/Color.h"

namespace tolvy {

/// Puts a bet option, a kèo, into the words, figures and colours that the player sees.
class FootballBetUtil {
public:
    static constexpr Color kBlue{38, 173, 237};
    /// Light enough to be read on the dark rows.
    static constexpr Color kRed{255, 112, 112};

    /// Reads the descriptions; the texts have to be loaded.
    static void init();

    static std::string getKeoName(const KeoData* keo);
    /// The handicap, the goal line or the predicted score. With `withSign` the favourite's handicap is negative.
    static std::string getKeoValue(const KeoData* keo, bool withSign);
    static double getKeoRatio(const KeoData* keo) { return keo->match->getRatio(keo->kind).divided(); }
    /// In hundredths.
    static double getKeoRatioInt(const KeoData* keo) { return keo->match->getRatio(keo->kind).value; }
    /// When the stake is won, half won, returned or lost. Empty for an exact score, and for a handicap or a line that
    /// is not a count of quarter goals.
    static std::string getKeoDes(const KeoData* keo);
    /// The quarters in a fraction of a goal.
    static int getIndex(float fraction) { return static_cast<int>(fraction * 4); }

    static bool isHandicap(const KeoData* keo) { return keo->kind == KeoKind::Team1 || keo->kind == KeoKind::Team2; }
    /// Red for the favourite and blue for the other team; white when neither is favoured.
    static Color getTextColor(bool isTeam1, Favourite favourite);
    static Color getNameColor(const KeoData* keo);
    static Color getRatioColor(const KeoData* keo) { return getKeoRatio(keo) > 0 ? kBlue : kRed; }

    /// An amount as typed, with or without dots between its thousands.
    static int64_t parseStake(std::string text);
    /// What a full win pays out. Only an exact score's ratio has the stake in it already.
    static int64_t getWinnings(const KeoData* keo, int64_t stake);
};

} // namespace tolvy
