#include "network/entities/TextEntities.h"

#include "core/text/R.h"
#include "ids/Text.h"
#include "network/entities/EntityLists.h"

namespace tolvy {
namespace {

constexpr int kDefaultPhraseCount = 16;
constexpr int kDefaultTipCount = 6;

} // namespace

void Messages::readBody(BufferReader* in)
{
    in->loop(in->readNumber<uint16_t>(), [&] {
        const std::string key = in->readString();
        texts[key] = in->readString();
    });
}

void Messages::writeBody(BufferWriter* out) const
{
    out->writeShort(static_cast<int16_t>(texts.size()));
    for (const auto& [key, text] : texts) {
        out->writeString(key);
        out->writeString(text);
    }
}

ChatMessages* ChatMessages::createDefault(EntityType type)
{
    const bool isTips = type == EntityType::Tips;
    const Text first = isTips ? Text::TableTip1 : Text::ChatPhrase1;
    ChatMessages* messages = create(type);
    for (int index = 0; index < (isTips ? kDefaultTipCount : kDefaultPhraseCount); ++index)
        messages->texts.push_back(R::text(idAfter(first, index)));
    return messages;
}

void ChatMessages::readBody(BufferReader* in)
{
    entityList::read(in, texts, [](BufferReader* list) { return list->readString(); });
}

void ChatMessages::writeBody(BufferWriter* out) const
{
    entityList::write(out, texts, [](BufferWriter* list, const std::string& text) { list->writeString(text); });
}

} // namespace tolvy
