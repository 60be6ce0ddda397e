#pragma once

#include "game/table/seats/TableSeat.h"

namespace tolvy {

/// An opponent's place. While it is empty it offers to invite someone.
class OtherSeat : public TableSeat {
public:
    static OtherSeat* create(GameTable* table, SeatFormat* format) { return make<OtherSeat>(table, format); }
    using TableSeat::TableSeat;

    void initContent() override;

protected:
    void updateLayout() override;

private:
    void initSeat();

    Retained<Node> background_;
    Retained<Node> invite_;
};

} // namespace tolvy
