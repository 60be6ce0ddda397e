#pragma once

#include "core/session/GlobalEvents.h"
#include "game/table/GameTable.h"
#include "ui/scene/TScene.h"

namespace tolvy {

/// The screen of the card table. The only way out is the server's word that the seat is given up.
class TableScene : public TScene, public GlobalEvents {
public:
    TableScene() : TScene(SceneId::Table) {}

    GameTable* getTable() const { return table_; }

    void switchBack() override { table_->sendLeaveTable(); }
    void resumeReconnect() override { table_->resumeReconnect(); }
    void resumePause() override { table_->resumePause(); }
    void onGoldChanged(int64_t gold) override { table_->onGoldChanged(gold); }
    void onClosed() override;

protected:
    void initBackground(Node* background) override;
    void initContent(Node* content) override;
    void onInit() override;

private:
    Retained<GameTable> table_;
};

} // namespace tolvy
