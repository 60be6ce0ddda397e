/*
 * Puts the card table on screen and leaves for another scene once the table reports the end of its
 * session. The table is created in initContent, which has to come before onInit and onClosed, as
 * both use it.
 */
#include "game/table/TableScene.h"

#include "core/session/Global.h"
#include "game/table/Steps.h"
#include "network/connection/ReconnectManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/View.h"

namespace tolvy {

void TableScene::initBackground(Node* background)
{
    Sprite* felt = addTo(background, TSprite::sprite(Picture::TableBackdrop));
    TUI::keepPlaced(felt, [felt] { TUI::scaleFit(felt, false, true); });
}

void TableScene::initContent(Node* content)
{
    table_ = addTo(content, GameTable::create());
    TUI::keepPlaced(table_, [this, content] { table_->setContentSize(content->getContentSize()); });
    table_->initContent();
    table_->onSessionEnded([](LeaveReason) {
        // Cleared before the switch, so that whatever runs in it already finds the player at no
        // table.
        Global::getInstance()->getLocation()->table = PlayerLocation::kNoTable;
        ReconnectManager::getInstance()->switchScene();
    });
    Director::getInstance()->getView()->setKeepScreenOn(true);
}

void TableScene::onInit()
{
    table_->sendGetTableInfo();
    SoundMap::play(Sound::EnterTable);
}

void TableScene::onClosed()
{
    TScene::onClosed();
    // Takes back what initContent asked for.
    Director::getInstance()->getView()->setKeepScreenOn(false);
    table_->cleanup();
}

} // namespace tolvy
