/*
 * Turns hand-written notation into bytes and frames, and decoded values into text, so that the
 * protocol tests can compare both as plain literals.
 */
#include "protocol/WireText.h"

namespace tolvy {

Bytes hex(std::string_view notation)
{
    Bytes bytes;
    for (size_t at = 0; at < notation.size(); ++at) {
        if (notation[at] == '\'') {
            // at() throws if the closing quote is missing, so a mistyped literal fails its test.
            while (notation.at(++at) != '\'')
                bytes.push_back(notation[at]);
        } else if (notation[at] != ' ') {
            // Takes two digits: at++ passes the first and the loop's own step the second.
            bytes.push_back(std::stoi(std::string(notation.substr(at++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

Bytes frameOf(uint8_t code, const Bytes& payload, bool indexed)
{
    // Counts the code and, if indexed, two index bytes: a payload of four gives 5 or 7.
    const size_t length = payload.size() + (indexed ? 3 : 1);
    Bytes frame{static_cast<uint8_t>(length / 256), static_cast<uint8_t>(length % 256), code};
    frame.insert(frame.end(), indexed ? 2 : 0, 0xFF);
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

std::string show(const Retained<AvatarData>& avatar)
{
    return avatar->kind == AvatarKind::Picture ? "@" + avatar->picture : "#" + show(avatar->index);
}

std::string show(const Retained<FlagData>& flags)
{
    return showEach(flags->bytes, [](int8_t byte) { return show(static_cast<uint8_t>(byte)); });
}

std::string show(const RetainedCards& cards)
{
    return showEach(cards, [](const CardData* card) { return show(card->getValue()); });
}

} // namespace tolvy
