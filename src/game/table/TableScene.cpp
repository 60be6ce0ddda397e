#include "game/table/TableScene.h"

#include "core/session/Global.h"
#include "game/table/Steps.h"
#include "network/connection/ReconnectManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/View.h"

namespace tolvy {

void TableScene::initBackground(Node* background)
{
    TUI::scaleFit(addTo(background, TSprite::sprite(Picture::TableBackdrop)), false, true);
}

void TableScene::initContent(Node* content)
{
    table_ = addTo(content, GameTable::create());
    table_->setContentSize(content->getContentSize());
    table_->initContent();
    table_->onSessionEnded([](LeaveReason) {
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
    Director::getInstance()->getView()->setKeepScreenOn(false);
    table_->cleanup();
}

} // namespace tolvy
