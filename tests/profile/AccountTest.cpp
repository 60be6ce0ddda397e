/*
 * Plays through the account dialogs against a loopback server: choosing a name, the profile,
 * changing and recovering a password, and the switches. The tests act through the app's widgets
 * and then compare what is shown with the server's account, the stored settings and the session's
 * data. A password lives in all three places and is needed to sign in again, so the tests watch
 * that they stay equal when an answer comes late or is lost.
 */
#include "core/session/AccountRules.h"
#include "core/session/SessionData.h"
#include "dialogs/account/DialogRecoverPassword.h"
#include "network/connection/Wallet.h"
#include "network/data/account/LoginData.h"
#include "profile/ProfileScenario.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

class AccountTest : public ProfileScenario {
protected:
    // Signs in with a user name and password. The account must exist on the server and the
    // settings must name it before `launch`, which then reaches the lobby without a form being
    // filled in. The account returned is the server's own, so later checks on it see what the
    // server holds.
    Account& logInWithPassword()
    {
        Account& account = server.accounts.add("lan", "matkhau1");
        account.name = "lan";
        // Their sum, 1801, is the number of games the profile shows.
        account.wins = 1234;
        account.losses = 567;
        settings()->set(Setting::LoginKind, static_cast<int>(LoginKind::Account));
        settings()->set(Setting::LoginName, "lan");
        settings()->set(Setting::LoginPassword, "matkhau1");
        app.launch();
        app.waitForScene(SceneId::MainLobby);
        return account;
    }

    void openProfile()
    {
        app.tap("profile");
        app.waitFor("profileGold");
        app.waitUntilGone("loading");
    }

    // Fills in all three boxes each time, so nothing typed for an earlier case is left to affect
    // the next.
    void submitPasswords(const std::string& current, const std::string& fresh, const std::string& repeat)
    {
        app.type("currentPassword", current);
        app.type("newPassword", fresh);
        app.type("repeatPassword", repeat);
        app.tap("confirm");
    }
};

TEST_F(AccountTest, ANewPlayerMustChooseAName)
{
    // Takes the name that the new player will ask for later as "Lan".
    addPlayer("lan", 1);
    Account& account = logIn([](Account& fresh) { fresh.features.insert(loopback::Feature::SetUpAccount); });
    TDialog* form = app.waitForDialog();
    // The back key must not close this dialog; the same form is still expected after the taps
    // below.
    app.pressBack();
    app.tap("avatar2");
    // The later choice counts: avatar 4 is the one that the account ends up with.
    app.tap("avatar4");
    app.screenshot("account-set-up");
    ASSERT_EQ(app.dialog(), form);

    for (const auto& [name, error] : {std::pair{"", Text::DisplayNameRequired},
                                      {"Admin", Text::DisplayNameReserved},
                                      {"a_b", Text::DisplayNameCharacters},
                                      {"Nguyễn Thị Min", Text::DisplayNameCharacters}}) {
        app.type("displayName", name);
        app.tap("confirm");
        expectText(error);
    }
    // The two accented letters take three bytes each, so "Nguyễn" is 8 bytes, the blank 1 and
    // "Thị" 5: exactly 14.
    EXPECT_EQ(app.textOf("displayName"), "Nguyễn Thị") << "the box stops at the 14 bytes that the check allows";
    EXPECT_TRUE(server.received(Op::UpdateProfile).empty());

    // Passes the form's own checks and is refused only by the server, so the dialog has to stay
    // open for another name.
    app.type("displayName", "Lan");
    app.tap("confirm");
    expectText(Text::DisplayNameRefused);
    waitForIdleDialog();
    app.tap("confirm");
    app.runFor(1);

    app.type("displayName", "Player1");
    app.tap("confirm");
    app.waitForNoDialog();
    // The server keeps names in lower case, and the lobby shows its form of the name rather than
    // the one typed.
    EXPECT_EQ(account.name, "player1");
    EXPECT_EQ(account.avatar.index, 4);
    EXPECT_EQ(app.textOf("playerName"), "player1");
}

TEST_F(AccountTest, TheProfileShowsTheFiguresAndChangesTheAvatar)
{
    Account& account = logInWithPassword();
    openProfile();
    EXPECT_THAT(app.textOf("games"), HasSubstr("Đã chơi: 1801"));
    app.screenshot("profile");
    // The open profile must follow a change of gold at once, without being opened again.
    Wallet::setGold(123'456);
    EXPECT_EQ(app.textOf("profileGold"), "123.456");

    tapAndWait("changeAvatar");
    app.screenshot("profile-avatars");
    // The failed photo leaves the dialog open, so an avatar can still be picked from it.
    app.tap("facebookPhoto");
    expectText(Text::FacebookLoginFailed);
    app.tap("avatar7");
    app.waitForNoDialog();
    EXPECT_EQ(account.avatar.index, 7);
    // Checked on the widget as well as on the account, since either could change without the
    // other.
    EXPECT_EQ(static_cast<AvatarFrame*>(app.find("profileAvatar"))->getAvatar()->index, 7);
}

TEST_F(AccountTest, AQuickPlayAccountHasNoPasswordToChange)
{
    logIn();
    openProfile();
    EXPECT_TRUE(app.isVisible("noGames"));
    EXPECT_FALSE(app.isVisible("changePassword"));
    app.screenshot("profile-empty");
}

TEST_F(AccountTest, ABadPasswordFormNeverReachesTheServer)
{
    logInWithPassword();
    openProfile();
    tapAndWait("changePassword");
    // The cases all fail in the form itself. The two passwords of the third are equal, so only
    // their length of five is at fault; the fourth differs only in its repetition.
    const std::tuple<const char*, const char*, const char*, Text> cases[] = {
        {"", "", "", Text::CurrentPasswordRequired},
        {"matkhau1", "", "", Text::NewPasswordRequired},
        {"matkhau1", "12345", "12345", Text::NewPasswordTooShort},
        {"matkhau1", "matkhau2", "matkhau3", Text::PasswordsDiffer},
        {"matkhau1", "mat khau", "mat khau", Text::PasswordCharacters},
        {"matkhau1", "mật khẩu của tôi", "mật khẩu của tôi", Text::PasswordCharacters},
    };
    for (const auto& [current, fresh, repeat, error] : cases) {
        submitPasswords(current, fresh, repeat);
        expectText(error);
    }
    // The accents make "mật khẩu của t" exactly 20 bytes long. The "ô" that follows needs two
    // more, so it is left out whole rather than cut in half.
    EXPECT_EQ(app.textOf("newPassword"), "mật khẩu của t") << "the box stops at the 20 bytes that the check allows";
    // Long enough for a passing message to have gone; this one must last as long as its cause.
    app.runFor(5);
    EXPECT_TRUE(shows(Text::PasswordCharacters)) << "the warning stands while the blank is there";
    app.screenshot("profile-password");
    EXPECT_TRUE(server.received(Op::UpdatePassword).empty());

    // The form cannot know that the current password is wrong, so this one does go out. After the
    // server's refusal the stored password must stay as it was.
    submitPasswords("wrong", "matkhau2", "matkhau2");
    expectText(Text::PasswordNotChanged);
    EXPECT_EQ(settings()->getString(Setting::LoginPassword), "matkhau1");
}

TEST_F(AccountTest, AChangedPasswordCarriesTheSessionOverALostLink)
{
    logInWithPassword();
    openProfile();
    tapAndWait("changePassword");
    submitPasswords("matkhau1", "matkhau2", "matkhau2");
    expectText(Text::PasswordChanged);
    waitForIdleDialog();
    app.tap("confirm");
    app.waitForNoDialog();

    // The second time the dialog is gone before the answer comes.
    tapAndWait("changePassword");
    // Holds the answer back for 2 seconds, so that the tap beside the dialog closes it first. The
    // new password must be stored all the same.
    server.delay(Op::UpdatePassword, 2);
    submitPasswords("matkhau2", "matkhau3", "matkhau3");
    app.tapAt({5, 500});
    app.waitForNoDialog();
    app.waitUntil([] { return settings()->getString(Setting::LoginPassword) == "matkhau3"; });

    // The third time the player has left the profile before the answer comes.
    tapAndWait("changePassword");
    server.delay(Op::UpdatePassword, 2);
    submitPasswords("matkhau3", "matkhau4", "matkhau4");
    open(SceneId::MainLobby);
    app.waitUntil([] { return settings()->getString(Setting::LoginPassword) == "matkhau4"; });
    // The session's copy has to change along with the setting, even though the scene that asked
    // has gone.
    EXPECT_EQ(player()->getData()->loginPassword, "matkhau4");

    // From here on the client has to sign in again by itself, which works only with the password
    // set last, "matkhau4".
    server.cut();
    Dialogs::playerInfo(player()->getId());
    // The sign-in at launch already counts as one, so a total above 1 means that a new one has
    // been answered. Both kinds are added up because either may carry it.
    app.waitUntil([&] { return server.sent(Op::NewConnection).size() + server.sent(Op::Login).size() > 1; });
    app.runFor(2);
    EXPECT_EQ(app.sceneId(), SceneId::MainLobby);
    EXPECT_TRUE(server.isOnline(server.player()));
}

TEST_F(AccountTest, APasswordChangeWhoseAnswerIsLostLeavesThePlayerSignedInWithTheServersPassword)
{
    const Account& account = logInWithPassword();
    openProfile();
    struct Case {
        const char* trouble;
        std::function<void()> makeTrouble;
        const char* fresh;
        // What the player is told, which follows what became of the password on the server and not
        // whether an answer came.
        Text told;
        // The password that the server, the settings and the session must all hold afterwards.
        const char* held;
        // How many requests the server gets to read: none where the request itself is lost, else
        // one.
        size_t read = 1;
    };
    const Case cases[] = {
        {"the answer is lost", [&] { server.cutAt(Op::UpdatePassword); }, "matkhau2", Text::PasswordChanged,
         "matkhau2"},
        {"the answer never comes", [&] { server.withhold(Op::UpdatePassword); }, "matkhau3", Text::PasswordChanged,
         "matkhau3"},
        {"the request is lost", [&] { server.cutOnRequest(Op::UpdatePassword); }, "matkhau4", Text::PasswordChangeLost,
         "matkhau3", 0},
    };
    std::string current = "matkhau1";
    for (const Case& each : cases) {
        SCOPED_TRACE(each.trouble);
        // The list grows over the cases, so each one compares with the count from before its own
        // request.
        const size_t sent = server.received(Op::UpdatePassword).size();
        tapAndWait("changePassword");
        // Comes after the dialog is open and before the form is sent, so that the trouble strikes
        // this request.
        each.makeTrouble();
        submitPasswords(current, each.fresh, each.fresh);
        expectText(each.told);
        EXPECT_TRUE(account.hasPassword(each.held));
        EXPECT_EQ(settings()->getString(Setting::LoginPassword), each.held);
        EXPECT_EQ(player()->getData()->loginPassword, each.held);
        EXPECT_EQ(server.received(Op::UpdatePassword).size(), sent + each.read) << "never sent again";
        EXPECT_EQ(app.sceneId(), SceneId::Profile);
        EXPECT_TRUE(server.isOnline(server.player()));
        // The next case must start from the password that really holds: after the third it is
        // still "matkhau3", though "matkhau4" was asked for.
        current = each.held;
        app.tap("confirm");
        // Here the confirmation clears only the message and leaves the form open for another try,
        // so a tap beside it is needed to close it.
        if (each.told == Text::PasswordChangeLost) {
            waitForIdleDialog();
            app.tapAt({5, 500});
        }
        app.waitForNoDialog();
    }
}

TEST_F(AccountTest, APasswordIsRecoveredByItsUserName)
{
    server.accounts.add("lan", "matkhau1");
    // The login kind is set without a name or password, so the launch stops at the login scene.
    settings()->set(Setting::LoginKind, static_cast<int>(LoginKind::Account));
    app.launch();
    app.waitForScene(SceneId::Login);
    app.runFor(5);

    std::string answer;
    std::optional<ConnectFailure> failure;
    DialogRecoverPassword::create([&](const std::string& text) { answer = text; },
                                  [&](ConnectFailure why) { failure = why; });
    waitForIdleDialog();
    app.type("recoverName", "nobody");
    app.screenshot("account-recovery");
    app.tap("confirm");
    expectText(Text::RecoveryFailed);

    // Now no connection can be made. The failure must reach the second callback and unlock the
    // screen, or the player could not try again.
    server.setListening(false);
    app.type("recoverName", "lan");
    app.tap("confirm");
    app.waitUntil([&] { return failure.has_value(); });
    EXPECT_FALSE(Loadings::isLockingScreen());

    server.setListening(true);
    waitForIdleDialog();
    // The name is not typed again: the dialog has outlived the failure with its text in place.
    app.tap("confirm");
    app.waitForNoDialog();
    EXPECT_THAT(answer, HasSubstr("Mật khẩu mới"));

    // Otherwise the check at the end could pass on the answer to the first recovery.
    answer.clear();
    Dialogs::recoverPassword([&](const std::string& text) { answer = text; });
    waitForIdleDialog();
    app.type("recoverName", "lan");
    app.tap("confirm");
    app.waitForNoDialog();
    EXPECT_THAT(answer, HasSubstr("Mật khẩu mới"));
}

TEST_F(AccountTest, TheSwitchesAreOnDiskAtOnce)
{
    logIn();
    tapAndWait("settings");
    for (const char* row : {"sound", "vibration", "rejectInvitations", "muteChat"})
        app.tap(row);
    app.screenshot("settings");

    // A second settings object reads what has been stored while the app still runs, so a switch
    // kept only in memory would fail here.
    const AppSettings restarted;
    // Three settings but two rows: "sound" turns off the music together with the sounds.
    for (const Setting off : {Setting::SoundOn, Setting::MusicOn, Setting::VibrationOn})
        EXPECT_FALSE(restarted.getBool(off)) << R::text(off);
    for (const Setting on : {Setting::RejectInvitations, Setting::ChatNotificationsOff})
        EXPECT_TRUE(restarted.getBool(on)) << R::text(on);

    // Refuses invitations for this session, apart from the stored setting. The tap turns the
    // setting off and must clear this refusal too, or invitations would still be rejected.
    SessionData::getInstance()->rejectInvitation();
    app.tap("rejectInvitations");
    EXPECT_FALSE(SessionData::getInstance()->shouldRejectInvitation());
}

} // namespace
} // namespace tolvy
