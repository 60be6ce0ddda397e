// What is the same for everyone: the entities, the web settings and the avatars.

#include "server/Basics.h"

#include <cmath>
#include <limits>

namespace tolvy::loopback {
namespace {

// The values go over the wire and run on from 4 to 7, which lets the loop in sendNewEntities walk
// through them.
enum EntityType { kPhrases = 4, kTips, kBetOptions, kMoneyChannels };
constexpr int kEntityVersion = 1;
constexpr int kAvatarSize = 160;

const std::vector<std::string> kPhraseTexts = {
    "Chào cả nhà!",     "Đánh nhanh lên nào!", "Bài đẹp quá!",      "Bài xấu quá trời!",
    "Chặt heo nè!",     "Coi chừng thối heo!", "Hên quá!",          "Xui ghê!",
    "Đánh hay lắm!",    "Ván này tôi nhất!",   "Chờ tôi chút nhé!", "Mạng chậm quá!",
    "Làm ván nữa nào!", "Nhường tôi đi mà!",   "Cảm ơn nhé!",       "Hẹn gặp lại!"};

const std::vector<std::string> kTipTexts = {
    "Ba đôi thông chặt được một heo.",        "Tứ quý chặt được đôi heo và ba đôi thông.",
    "Bốn đôi thông chặt được cả tứ quý.",     "Đừng giữ heo đến cuối ván kẻo bị thối.",
    "Ai về nhất sẽ được đi trước ở ván sau.", "Tới trắng để ẵm trọn hũ vàng của bàn."};

void writeEntity(Message& message, int type)
{
    // Phrases and tips follow as a plain list of texts. The other two types follow as one block
    // for each room, either its bets or its range of gold.
    message.i8(type).i8(kEntityVersion);
    if (type == kPhrases || type == kTips) {
        const auto& texts = type == kPhrases ? kPhraseTexts : kTipTexts;
        message.i8(std::ssize(texts));
        for (const std::string& text : texts)
            message.text(text);
        return;
    }
    message.i8(Server::kRooms);
    for (int room = 0; room < Server::kRooms; ++room) {
        if (type == kBetOptions) {
            message.i8(std::ssize(kChannels[room].bets));
            for (const int64_t bet : kChannels[room].bets)
                message.i64(bet);
        } else {
            const bool isLast = room + 1 == Server::kRooms;
            message.i64(kChannels[room].minGold);
            // A room ends where the next begins, so room 1 runs from 0 to 500,000. The last has no
            // next entry to read and gets the largest number instead.
            message.i64(isLast ? std::numeric_limits<int64_t>::max() : kChannels[room + 1].minGold);
        }
    }
}

void sendNewEntities(Request& in)
{
    Message entities(Op::Entities);
    int count = 0;
    // The first byte isn't used, but it must be read to reach the versions, one byte for each type
    // from 0 to 7.
    in.i8();
    for (int type = 0; type <= kMoneyChannels; ++type) {
        // The read stands first in the condition so that it happens for types 0 to 3 as well;
        // otherwise the later versions would be taken from the wrong bytes.
        if (in.i8() != kEntityVersion && type >= kPhrases) {
            writeEntity(entities, type);
            ++count;
        }
    }
    // The count goes before the entities but is known only after the loop, so two payloads are
    // joined. A client with current versions gets no reply from here.
    if (count > 0)
        in.reply({Op::Entities, Message(Op::Entities).i8(count).payload + entities.payload});
}

/// A head and shoulders, on a colour that the address decides.
Page drawAvatar(const std::string& path)
{
    // The mask limits each colour channel to 0x7f, and adding 0x30 gives 0x30 to 0xaf without a
    // carry into the next channel. The last byte is full opacity. The same path gives the same
    // colour while the server runs.
    const uint32_t ground = (std::hash<std::string>{}(path)&0x7f7f7f00) + 0x303030ff;
    return Page::png(kAvatarSize, [=](double x, double y) {
        // Two circles make the figure, a small one for the head and a larger one for the
        // shoulders.
        return std::hypot(x, y + 0.22) < 0.36 || std::hypot(x, y - 0.95) < 0.72 ? 0xfff3dcff : ground;
    });
}

void servePages(Web& web)
{
    web.serve("/settings.json", {R"({"settings_version": 1})", "application/json"});
    web.serveBelow("/avatars/", drawAvatar);
}

} // namespace

void installContent(Server& server)
{
    server.on(Op::Entities, sendNewEntities);
    servePages(server.web);
}

} // namespace tolvy::loopback
