/*
 * Keeps the server's latest picture of the table and derives from it the hand to beat and the
 * amounts after tax. The state is stored in the sync itself, so without a sync none can be set.
 */
#include "game/table/TableData.h"

#include "core/settings/AppSettings.h"
#include "ids/Setting.h"

namespace tolvy {

bool TableData::hasLastPlay(const TableSyncData* sync)
{
    // When the turn is back with whoever played last, that seat leads.
    return sync->lastPos >= 0 && sync->lastPos != sync->activePos && !sync->lastCards.empty();
}

void TableData::reset()
{
    info_ = nullptr;
    sync_ = nullptr;
    lastHand_ = nullptr;
}

void TableData::updateSyncData(TableSyncData* sync)
{
    sync_ = sync;
    // This tests the status of the new sync, so a sync outside play leaves the last hand as it
    // was.
    if (isPlaying())
        lastHand_ = hasLastPlay(sync) ? Hand::create(sync->lastCards) : nullptr;
}

void TableData::setState(TableState state)
{
    if (sync_)
        sync_->status = state;
}

void TableData::dealCard(const DealCardsData* deal)
{
    setState(TableState::Playing);
    if (info_)
        info_->gameNumber = deal->gameNumber;
    lastHand_ = nullptr;
}

int TableData::getTaxRate() const
{
    return info_ && info_->taxRate > 0 ? info_->taxRate : AppSettings::getInstance()->getInt(Setting::TaxPercent);
}

int64_t TableData::getActualCoin(int64_t amount) const
{
    // In two parts, since the product of a huge amount would overflow.
    const int64_t kept = 100 - std::clamp(getTaxRate(), 0, 100);
    // With a tax of 5, an amount of 250 gives 2 * 95 + 50 * 95 / 100 = 190 + 47 = 237.
    return amount > 0 ? amount / 100 * kept + amount % 100 * kept / 100 : amount;
}

int64_t TableData::getDisplayCoin(int64_t amount) const
{
    return AppSettings::getInstance()->getBool(Setting::ShowWinningsWithoutTax) ? amount : getActualCoin(amount);
}

} // namespace tolvy
