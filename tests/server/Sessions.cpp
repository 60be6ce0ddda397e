// Logging in, passwords, and coming back after a broken link.

#include "server/Basics.h"

#include <sodium.h>

namespace tolvy::loopback {
namespace {

constexpr const char* kQuickLoginName = "quickplay";
// `signUp` refuses names with a `#`, so nobody can register a login that belongs to a device or a
// social identity.
constexpr const char* kDevicePrefix = "dev#";
constexpr const char* kFacebookPrefix = "fb#";
constexpr int kFlagsPerByte = 7;

enum LoginFailure { kWrongCredentials = 0, kNameTaken = 3 };

std::string newPassword()
{
    // The sum runs from 10,000,000 to 99,999,999, so it has eight digits every time. It comes from
    // libsodium and not from the server's seeded generator, so a fixed seed does not repeat it.
    return std::to_string(10'000'000 + randombytes_uniform(90'000'000));
}

void welcome(Request& in, Account& player, const std::string& password)
{
    // Binding comes first and ends any other link of the account. `onLogin` runs before the flags
    // and the reply are put together, so what it changes on the account shows in them.
    in.bind(player);
    if (!player.table)
        player.room = 0;
    if (in.server.onLogin)
        in.server.onLogin(player);

    // Features fill the lower seven bits of each byte: number 9 goes to byte 9 / 7 = 1, bit 9 % 7
    // = 2, which turns 0x80 into 0x84. Three bytes have room for numbers 0 to 20.
    int flags[] = {0x80, 0x80, 0};
    for (const Feature feature : player.features)
        flags[static_cast<int>(feature) / kFlagsPerByte] |= 1 << static_cast<int>(feature) % kFlagsPerByte;
    // Erased after the flags are built, so a new account is shown this feature in one login reply.
    player.features.erase(Feature::Welcome);

    Message reply(Op::Login);
    reply.i32(player.id).text(player.name).i64(player.gold).i32(player.coins).avatar(player.avatar);
    reply.i8(player.vipLevel).i32(player.chargedCoins).text(player.login).text(password);
    reply.i8(flags[0]).i8(flags[1]).i8(flags[2]).i8(false).i8(player.table != nullptr);
    // The room and table numbers follow only when the byte before them says that the player is
    // seated.
    in.reply(player.table ? reply.i8(player.room).i8(player.table->id) : reply);
}

Account& enrol(Server& server, const std::string& login, const std::string& password)
{
    Account& player = server.accounts.add(login, password);
    player.features.insert(Feature::Welcome);
    return player;
}

/// The account of a device or of a social identity. Its password is made up at each login, for the reconnects.
void logInWithoutPassword(Request& in, const std::string& login, const std::string& picture)
{
    const std::string password = newPassword();
    Account* player = in.server.accounts.findLogin(login);
    // The name and picture are set on the first login only, so later logins leave them alone.
    if (!player) {
        player = &enrol(in.server, login, password);
        player->name = "Khach" + std::to_string(player->id);
        player->avatar.picture = picture;
    }
    // This replaces the password of the previous login, so a reconnect that still uses that one
    // fails.
    player->setPassword(password);
    welcome(in, *player, password);
}

/// Reads a login name and a password. Null when they are wrong.
Account* authenticate(Request& in, std::string* password = nullptr)
{
    // Both texts are read even when the login is unknown, which leaves the reader at the field
    // after them.
    Account* player = in.server.accounts.findLogin(in.text());
    const std::string given = in.text();
    if (password)
        *password = given;
    return player && player->hasPassword(given) ? player : nullptr;
}

void logIn(Request& in)
{
    std::string password;
    if (Account* player = authenticate(in, &password))
        welcome(in, *player, password);
    else
        in.reply(Message(Op::LoginFailed).i8(kWrongCredentials));
}

void signUp(Request& in)
{
    const std::string login = in.text();
    const std::string password = in.text();
    // Quick play arrives as a registration with this name and no password. The two fields before
    // the device's text are read just to get past them; a device "abc" gets the login "dev#abc".
    if (login == kQuickLoginName && password.empty()) {
        in.text();
        in.i32();
        logInWithoutPassword(in, kDevicePrefix + in.text(), "");
    } else if (login.empty() || login.find('#') != std::string::npos || in.server.accounts.findLogin(login)) {
        in.reply(Message(Op::LoginFailed).i8(kNameTaken));
    } else {
        welcome(in, enrol(in.server, login, password), password);
    }
}

// There is no network to ask, so any token will do.
void logInWithFacebook(Request& in)
{
    in.i8();
    const std::string id = in.text();
    // The token is read only when there is an id, and it only has to be non-empty.
    if (id.empty() || in.text().empty())
        return in.reply(Message(Op::LoginFailed).i8(kWrongCredentials));
    logInWithoutPassword(in, kFacebookPrefix + id, in.server.web.url("/avatars/" + id));
}

void reconnectAtTable(Request& in)
{
    Account* player = authenticate(in);
    // A player who no longer has a seat is refused here; `reconnectElsewhere` takes the opposite
    // case.
    if (!player || !player->table)
        return in.reply(Op::ReconnectFailed);
    in.bind(*player);
    in.reply(Op::Reconnect);
}

// A player who was seated meanwhile is refused, and learns of the seat by logging in again.
void reconnectElsewhere(Request& in)
{
    Account* player = authenticate(in);
    if (!player || player->table)
        return in.reply(Op::NewConnectionFailed);
    in.bind(*player);
    in.i8();
    const int room = in.i8();
    // A number outside 1 to 4 becomes 0, which stands for no room.
    player->room = room >= 1 && room <= Server::kRooms ? room : 0;
    in.reply(Op::NewConnection);
}

void resume(Request& in)
{
    Account* player = authenticate(in);
    if (!player)
        return in.reply(Op::ResumeFailed);
    in.bind(*player);
    // No room and no table are both written as -1, though the account itself keeps 0 and null for
    // them.
    in.reply(Message(Op::Resumed).i8(player->room ? player->room : -1).i32(player->table ? player->table->id : -1));
}

void changePassword(Request& in)
{
    // The first text is the current password; the new one is read only if that matches.
    if (!in.player().hasPassword(in.text()))
        return in.reply(Op::UpdatePasswordFailed);
    in.player().setPassword(in.text());
    in.reply(Op::UpdatePassword);
}

// Whoever can reach this port could as well open the database, so the new password is simply handed over.
void resetPassword(Request& in)
{
    Account* player = in.server.accounts.findLogin(in.text());
    // Success and failure share one op, so an empty text tells that the login is unknown. The link
    // is not bound either way; the player still has to log in.
    if (!player)
        return in.reply(Message(Op::ForgotPassword).text(""));
    const std::string password = newPassword();
    player->setPassword(password);
    in.reply(Message(Op::ForgotPassword).text("Mật khẩu mới của bạn là " + password));
}

} // namespace

void installSessions(Server& server)
{
    server.on(Op::Login, logIn);
    server.on(Op::Register, signUp);
    server.on(Op::LoginFacebook, logInWithFacebook);
    server.on(Op::Reconnect, reconnectAtTable);
    server.on(Op::NewConnection, reconnectElsewhere);
    server.on(Op::Resume, resume);
    server.on(Op::UpdatePassword, changePassword);
    server.on(Op::ForgotPassword, resetPassword);
    // The link stays open without an account, so until it opens a session again its other requests
    // are refused.
    server.on(Op::Logout, [](Request& in) { in.unbind(); });
    // These two are answered with their own bare op, but only on a link with an account, since
    // they do not open a session.
    for (const Op echoed : {Op::Ping, Op::SwitchScene})
        server.answer(echoed, echoed);
}

} // namespace tolvy::loopback
