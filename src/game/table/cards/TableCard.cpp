/*
 * Shows a card with two sprites in one place, of which a turn leaves one visible. The back gives
 * the node its size and each face is scaled to that, so the content has to exist before the first
 * value is set.
 */
#include "game/table/cards/TableCard.h"

#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ui/actions/ScriptAction.h"
#include "ui/layout/TSprite.h"
#include "ui/layout/TUI.h"

namespace tolvy {

TableCard::TableCard(CardData* value, Style style) : style_(style)
{
    // Lets the colour set by fade reach both sprites.
    setCascadeColor(true);
    setCascadeOpacity(true);
    initContent();
    setValue(value);
}

void TableCard::initContent()
{
    back_ = TSprite::sprite(Picture::CardBack);
    face_ = Sprite::create();
    addChild(back_);
    addChild(face_);
    setContentSize(back_->getContentSize());
    TUI::center(back_);
    TUI::border(this, Color::Red);
}

std::string TableCard::getFaceName(const CardData* value, Style style)
{
    return Formats::format(style == Style::Table ? Picture::CardFace : Picture::ResultCardFace,
                           static_cast<int>(value->getNumber()), static_cast<int>(value->getType()));
}

CardList TableCard::getValues(const CardViews& cards)
{
    CardList values;
    for (const TableCard* card : cards)
        values.push_back(card->getValue());
    return values;
}

void TableCard::setValue(CardData* value)
{
    value_ = value;
    // The value is already replaced, so getValue returns even a null or invalid one while the old
    // picture stays.
    if (!value || !value->isValid())
        return;
    TSprite::updateTexture(face_, getFaceName(value, style_), [size = getContentSize()](Sprite* face) {
        TUI::scaleTo(face, size);
        TUI::center(face);
    });
}

void TableCard::setCardSize(Size size)
{
    TUI::scaleToWidth(this, size.width);
}

void TableCard::turn(bool faceUp)
{
    face_->setVisible(faceUp);
    back_->setVisible(!faceUp);
}

void TableCard::halt()
{
    // A move can belong to the node itself or to the action manager, so both are told to stop.
    stopAllActions();
    NodeActionManager::getInstance()->removeForNode(this);
}

} // namespace tolvy
