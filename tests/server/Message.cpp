/*
 * Turns messages into the bytes of the wire and back. A Message appends its fields to a payload,
 * and frame puts the length and the code before them. On the other side take cuts one whole frame
 * off a growing stream, and a Reader walks through its payload. Numbers go high byte first, so
 * both sides must agree on the order and width of the fields.
 */
#include "server/Message.h"

#include <algorithm>

namespace tolvy::loopback {
namespace {

constexpr size_t kLengthBytes = 2;
/// Nobody numbers events. No session opens with a text this long, so the index also tells the two forms apart.
const std::string kNoIndex = "\xff\xff";

// On the wire the ace is 1, the king 13, and spades are the last suit instead of the first.
int toWire(Card card)
{
    // The three of spades, card 0, becomes 3 << 2 | 3 = 15.
    return ((card / 4 + 2) % 13 + 1) << 2 | (card + 3) % 4;
}

Card fromWire(int byte)
{
    // Ranks 1 to 13 fill 4 to 55, and 15 gives back card 0.
    return byte < 4 || byte > 55 ? -1 : (byte / 4 + 10) % 13 * 4 + (byte + 1) % 4;
}

} // namespace

Message& Message::number(int64_t value, int bytes)
{
    while (bytes-- > 0)
        payload += static_cast<char>(value >> 8 * bytes);
    return *this;
}

Message& Message::text(const std::string& value)
{
    i16(std::ssize(value)).payload += value;
    return *this;
}

Message& Message::cards(const Cards& value)
{
    i8(std::ssize(value));
    for (const Card card : value)
        i8(toWire(card));
    return *this;
}

Message& Message::avatar(const Avatar& value)
{
    return value.picture.empty() ? i8(0).i8(value.index) : i8(1).text(value.picture);
}

std::string Message::frame(FrameForm form) const
{
    // text() supplies the length: an indexed Ping without fields is 00 03 A8 FF FF.
    return Message(op).text(static_cast<char>(op) + (form == FrameForm::Short ? "" : kNoIndex) + payload).payload;
}

std::optional<Message> Message::take(std::string& stream, FrameForm& form)
{
    if (stream.size() < kLengthBytes)
        return std::nullopt;
    const size_t length = static_cast<uint8_t>(stream[0]) << 8 | static_cast<uint8_t>(stream[1]);
    if (stream.size() < kLengthBytes + length)
        return std::nullopt;
    const std::string body = stream.substr(kLengthBytes, length);
    stream.erase(0, kLengthBytes + length);
    if (form == FrameForm::Unknown)
        form = body.find(kNoIndex, 1) == 1 ? FrameForm::Indexed : FrameForm::Short;
    const size_t head = form == FrameForm::Short ? 1 : 1 + kNoIndex.size();
    // min keeps substr in range when the body is shorter than its head.
    return Message(static_cast<Op>(body[0]), body.substr(std::min(head, length)));
}

uint64_t Reader::number(int bytes)
{
    uint64_t value = 0;
    while (bytes-- > 0 && !atEnd())
        value = value << 8 | static_cast<uint8_t>(payload_[position_++]);
    return value;
}

std::string Reader::text()
{
    const size_t length = number(2);
    std::string value = payload_.substr(position_, length);
    // Moves by what was there, not by the length that was promised, so that the position stays
    // within the payload.
    position_ += value.size();
    return value;
}

Cards Reader::cards()
{
    Cards value;
    for (int count = i8(); count > 0; --count)
        value.push_back(fromWire(i8()));
    std::ranges::sort(value);
    return value;
}

Avatar Reader::avatar()
{
    return i8() == 1 ? Avatar{.picture = text()} : Avatar{.index = i8()};
}

} // namespace tolvy::loopback
