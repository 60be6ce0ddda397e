#pragma once

#include "server/Op.h"
#include "server/Rules.h"

#include <optional>

namespace tolvy::loopback {

/// A built-in picture, or with an address a downloaded one.
struct Avatar {
    int index = 0;
    std::string picture;
};

/// Protocol version 0 has no event index after the code.
enum class FrameForm { Unknown, Short, Indexed };

/// One frame, built field by field: `Message(Op::Chop).i8(from).i8(to).i64(amount)`.
struct Message {
    Op op;
    std::string payload;

    Message(Op op, std::string payload = {}) : op(op), payload(std::move(payload)) {}

    Message& i8(int64_t value) { return number(value, 1); }
    Message& i16(int64_t value) { return number(value, 2); }
    Message& i32(int64_t value) { return number(value, 4); }
    Message& i64(int64_t value) { return number(value, 8); }
    Message& text(const std::string& value);
    Message& cards(const Cards& value);
    Message& avatar(const Avatar& value);

    std::string frame(FrameForm form = FrameForm::Indexed) const;
    /// Takes the first frame off a stream, once it is whole. The first frame of all settles the form.
    static std::optional<Message> take(std::string& stream, FrameForm& form);

private:
    Message& number(int64_t value, int bytes);
};

/// Reads the fields of a message in order. Past the end, everything is 0 or empty.
class Reader {
public:
    Reader(const Message& message) : payload_(message.payload) {}

    int i8() { return static_cast<int8_t>(number(1)); }
    int i16() { return static_cast<int16_t>(number(2)); }
    int i32() { return static_cast<int32_t>(number(4)); }
    int64_t i64() { return static_cast<int64_t>(number(8)); }
    std::string text();
    /// A byte that is no card reads as -1.
    Cards cards();
    Avatar avatar();
    bool atEnd() const { return position_ >= payload_.size(); }

private:
    uint64_t number(int bytes);

    std::string payload_;
    size_t position_ = 0;
};

} // namespace tolvy::loopback
