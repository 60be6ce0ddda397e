#pragma once

#include "network/data/account/ProfileRecords.h"
#include "ui/lists/GridViewBase.h"

namespace tolvy {

/// The ranking as a narrow list, for a place with less room than the dialog has.
class RankingList : public Node {
public:
    static RankingList* create(RankingData* ranking) { return make<RankingList>(ranking); }
    explicit RankingList(RankingData* ranking);

    /// A ranking has no tables to scroll to.
    void scrollToTable(int32_t /*tableId*/) {}
};

} // namespace tolvy
