/*
 * Tests the ways into a session: by itself at launch, on the device's account, by name and
 * password, by registering and through a social account, together with refusals, a server that is
 * down and an app that is away. Most tests start from `openLoginPanel`, which logs in once and
 * goes back, because only the first login screen logs in by itself. The server's log therefore
 * already holds one registration when such a test begins, and counts of requests have to allow for
 * it.
 */
#include "core/session/AccountRules.h"
#include "lobby/LobbyScenario.h"
#include "network/commands/SocialCommands.h"
#include "platform/engine/widgets/EditBox.h"
#include "scenes/Scenes.h"
#include "support/OtherProcess.h"
#include "support/Sandbox.h"
#include "support/ScriptedHost.h"
#include "ui/scene/TScene.h"

#include <fstream>
#include <set>

namespace tolvy {
namespace {

class LoginTest : public LobbyScenario {
protected:
    // Ends with the form for name and password open and the earlier session left behind.
    void openLoginPanel()
    {
        logIn();
        app.tap("back");
        app.waitForScene(SceneId::Login);
        app.tap("account");
    }

    void submit(const std::string& name, const std::string& password)
    {
        app.type("userName", name);
        app.type("password", password);
        app.tap("submit");
    }

    // The named node is a frame around the real edit box, which is its last child. The cast gives
    // null if that child is of another type, and the callers use the result unchecked.
    EditBox* editBox(const std::string& name)
    {
        return dynamic_cast<EditBox*>(app.find(name)->getChildren().back().get());
    }
};

TEST_F(LoginTest, AnIdWithoutAClassOfItsOwnGivesTheLoginScene)
{
    Scenes scenes;
    // The ids that have a scene class. Any other, even a negative one, must yield the login scene
    // and never null.
    const std::set<int> ownClasses{0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 21, 23};
    // Goes through -1 to 24 one by one, then jumps by 75 to 99 as a value far outside, and ends at
    // 174.
    for (int id = -1; id <= 99; id += id < 24 ? 1 : 75) {
        const Retained<TScene> scene = scenes.create(static_cast<SceneId>(id));
        ASSERT_TRUE(scene) << id;
        EXPECT_EQ(scene->sceneId(), ownClasses.contains(id) ? static_cast<SceneId>(id) : SceneId::Login) << id;
    }
    EXPECT_EQ(scenes.getSceneName(SceneId::VipMail), R::text(Text::UnnamedScene));
    EXPECT_EQ(scenes.getSceneName(static_cast<SceneId>(99)), R::text(Text::UnnamedScene));
    EXPECT_EQ(scenes.getSceneName(SceneId::Register), R::text(Text::RegisterSceneName));
    EXPECT_EQ(scenes.getDefaultSceneId(), SceneId::Login);
}

TEST_F(LoginTest, LogsInByItselfAndWelcomesANewPlayer)
{
    app.launch();
    app.waitForScene(SceneId::MainLobby);
    app.waitForDialog();
    expectText(Text::WelcomeTitle);
    app.screenshot("lobby-welcome");
    app.tap("confirm");
    app.waitForNoDialog();

    EXPECT_EQ(app.textOf("playerName"), server.player().name);
    // No name was entered, so the account belongs to the device.
    EXPECT_TRUE(player()->isDeviceAccount());
    waitForRequest(Op::Entities);
    waitForRequest(Op::ChatContacts);
}

TEST_F(LoginTest, RegistersLogsOutAndComesBackByNameAndPassword)
{
    logIn();
    // Requests are written at a set pace, so behind these the logout is still queued when the scene changes.
    for (int count = 0; count < 10; ++count)
        ClearChatUnreadCommand::send(1);
    app.pressBack();
    app.waitForScene(SceneId::Login);
    waitForRequest(Op::Logout);
    // Leaves a second in which an automatic login would have shown itself.
    app.runFor(1);
    EXPECT_EQ(app.sceneId(), SceneId::Login) << "only the first login screen logs in by itself";
    app.screenshot("login");

    app.tap("account");
    app.tap("register");
    app.type("userName", "thanhtam");
    app.type("password", "bimat123");
    EXPECT_EQ(editBox("password")->getInputFlag(), InputFlag::Password);
    app.screenshot("login-register");
    app.tap("submit");
    app.waitForDialog();
    // The registration has replaced the device's account by the named one on the server's side
    // too.
    EXPECT_EQ(server.player().login, "thanhtam");
    EXPECT_EQ(settings()->getInt(Setting::LoginKind), static_cast<int>(LoginKind::Account));

    closeNotice();
    app.tap("back");
    app.waitForScene(SceneId::Login);
    app.tap("account");
    EXPECT_EQ(editBox("userName")->getText(), "thanhtam");
    app.screenshot("login-account");
    // Nothing is typed before this tap, so the login succeeds only if the form has kept the
    // password as well as the name.
    app.tap("submit");
    app.waitForScene(SceneId::MainLobby);
    EXPECT_EQ(player()->getLoginName(), "thanhtam");
}

TEST_F(LoginTest, RefusesABadRegistrationWithoutAskingTheServer)
{
    openLoginPanel();
    app.tap("register");
    // Each case breaks one rule and leaves the other field acceptable. The reserved word is found
    // in the middle of a name too, five characters are too few for a password, and spaces are not
    // allowed in it.
    const struct {
        const char* name;
        const char* password;
        Text message;
    } cases[] = {
        {"", "bimat123", Text::UserNameRequired},        {"an_binh", "bimat123", Text::UserNameCharacters},
        {"xadminx", "bimat123", Text::UserNameReserved}, {"anbinh", "", Text::PasswordRequired},
        {"anbinh", "12345", Text::PasswordTooShort},     {"anbinh", "bi mat 123", Text::PasswordCharacters},
    };
    for (const auto& each : cases) {
        // The text is put into the boxes directly, so the check made on submitting is tested apart
        // from the typing.
        editBox("userName")->setText(each.name);
        editBox("password")->setText(each.password);
        app.tap("submit");
        expectText(each.message);
    }
    EXPECT_EQ(server.received(Op::Register).size(), 1u) << "the quick login at launch";

    // Back leads one level up at a time: from registering to the login form, and from there to the
    // first panel.
    app.pressBack();
    EXPECT_TRUE(app.isVisible("forgotPassword"));
    app.pressBack();
    EXPECT_TRUE(app.isVisible("quickLogin"));
}

TEST_F(LoginTest, TheRegistrationBoxesStopWhereTheFormWouldRefuse)
{
    openLoginPanel();
    app.tap("register");
    app.type("password", "bimat123");
    // The limit is the server's, 14 bytes.
    for (const auto& [typed, kept] :
         {std::pair{"thanhtam12345678", "thanhtam123456"}, {"Nguyễn Thị Min", "Nguyễn Thị"}}) {
        // "Nguyễn Thị Min" has 14 characters but 18 bytes, so a limit in characters would let it
        // pass whole. "Nguyễn Thị" takes exactly 14 bytes, because "ễ" and "ị" need three each.
        app.type("userName", typed);
        EXPECT_EQ(editBox("userName")->getText(), kept);
    }
    app.runFor(1);
    app.screenshot("login-register-long-name");
    app.tap("submit");
    // The shortened name still breaks the rule on characters, but can no longer be too long.
    expectText(Text::UserNameCharacters);
    EXPECT_FALSE(shows(Text::UserNameTooLong));
    EXPECT_EQ(server.received(Op::Register).size(), 1u) << "the quick login at launch";
}

TEST_F(LoginTest, SaysWhyTheServerRefused)
{
    openLoginPanel();
    const std::pair<int, Text> refusals[] = {{0, Text::WrongCredentials},       {1, Text::AccountLocked},
                                             {2, Text::ServerUnderMaintenance}, {3, Text::UserNameTaken},
                                             {4, Text::TooManyAccounts},        {5, Text::LoginRefused}};
    for (const auto& [code, message] : refusals) {
        // The prepared answer decides the outcome, so the name and password sent do not matter
        // here.
        server.answer(Op::Login, Message(Op::LoginFailed).i8(code));
        submit("anbinh", "sai");
        expectText(message);
        // The next round may submit only after the client has finished with this refusal.
        app.waitUntilGone("loading");
        // Not every refusal need open a dialog, and one left open would cover the form in the next
        // round.
        if (app.dialog())
            closeNotice();
    }
}

TEST_F(LoginTest, KeepsWhatWasTypedWhileTheServerIsDown)
{
    server.accounts.add("anbinh", "bimat123");
    openLoginPanel();
    server.setListening(false);
    submit("anbinh", "bimat123");
    app.waitForDialog();
    expectText(Text::ConnectFailed);
    app.screenshot("login-server-down");
    closeNotice();

    server.setListening(true);
    // Only the button is tapped again, so reaching the lobby proves that both fields survived the
    // failure.
    app.tap("submit");
    app.waitForScene(SceneId::MainLobby);
    EXPECT_EQ(player()->getLoginName(), "anbinh");
}

/// The app goes away for 20 s as soon as the player has asked to sign in, and the answer comes meanwhile.
class SignInWhileAway : public LoginTest {
protected:
    // Simulated time runs on while the app is in the background, far enough for the delayed answer
    // to arrive.
    void away()
    {
        app.background();
        app.runFor(20);
        app.foreground();
    }

    /// Once the request has reached the server, so that the answer comes while the app is away.
    void tapAndGoAway(const std::string& button, Op request)
    {
        // Every way of signing in is answered with a login record.
        server.delay(Op::Login, 5);
        // The log may already hold such a request from the first login. Without this count the
        // wait below would end at once, and the app would go away before the new request was sent.
        const size_t before = server.received(request).size();
        app.tap(button);
        waitForRequest(request, before + 1);
        away();
    }

    /// Fills the login panel's form and sends it, as `tapAndGoAway` does.
    void submitAndGoAway(const std::string& userName, const std::string& password, Op request)
    {
        app.type("userName", userName);
        app.type("password", password);
        tapAndGoAway("submit", request);
    }

    // Reaching the lobby is not enough: a time limit that ran out while the app was away could
    // still leave a spinner or a message behind. The dialogs are therefore closed one after
    // another and each is checked.
    void expectTheLobbyAndNoTimeOut()
    {
        app.waitForScene(SceneId::MainLobby);
        app.runFor(1);
        EXPECT_FALSE(app.isVisible("loading"));
        // A new player's welcome may cover what opened before it.
        for (int dialogs = 0; app.dialog() && dialogs < 3; ++dialogs) {
            EXPECT_FALSE(shows(Text::LoginTimedOut)) << app.screenText();
            app.pressBack();
            app.runFor(0.5);
        }
        // Fails if a dialog is still open after three have been closed, so the loop cannot hide an
        // endless row of them.
        EXPECT_FALSE(app.dialog());
    }
};

TEST_F(SignInWhileAway, ByName)
{
    server.accounts.add("anbinh", "bimat123");
    openLoginPanel();
    submitAndGoAway("anbinh", "bimat123", Op::Login);
    expectTheLobbyAndNoTimeOut();
}

TEST_F(SignInWhileAway, ByRegistering)
{
    openLoginPanel();
    app.tap("register");
    submitAndGoAway("thanhtam", "bimat123", Op::Register);
    expectTheLobbyAndNoTimeOut();
}

TEST_F(SignInWhileAway, OnTheDevicesAccount)
{
    openLoginPanel();
    // Leaves the form for the first panel, where the quick login is. That one is sent as a
    // registration, hence the request waited for.
    app.pressBack();
    tapAndGoAway("quickLogin", Op::Register);
    expectTheLobbyAndNoTimeOut();
}

TEST_F(SignInWhileAway, ByItselfAtLaunch)
{
    // There is no button to tap here, so the delay is set by hand, and before the launch, which
    // sends the request by itself.
    server.delay(Op::Login, 5);
    app.launch();
    waitForRequest(Op::Register);
    away();
    expectTheLobbyAndNoTimeOut();
}

struct WithScriptedHost {
    ScriptedHost host;
};

// Bases are built in the order listed and destroyed in reverse, so the host exists before the
// scenario starts and outlives it.
class SocialLoginTest : protected WithScriptedHost, public LoginTest {};

TEST_F(SocialLoginTest, TheButtonWorksAgainAfterTheServerRefused)
{
    host.setAccount("777", "token");
    openLoginPanel();
    // `on` hands back the handler it replaces; it is kept so that the second attempt can be
    // accepted.
    const auto accept =
        server.on(Op::LoginFacebook, [](loopback::Request& in) { in.reply(Message(Op::LoginFailed).i8(5)); });
    app.tap("facebook");
    expectText(Text::LoginRefused);
    app.waitUntilGone("loading");

    server.on(Op::LoginFacebook, accept);
    app.tap("facebook");
    app.waitForScene(SceneId::MainLobby);
    EXPECT_TRUE(player()->isFacebookAccount());
}

TEST_F(SocialLoginTest, SharesTheBuiltInMessageWhenTheServerHasNone)
{
    host.setAccount("777", "token");
    logIn();
    // An empty list stands for a server that offers no messages of its own.
    settings()->set(Setting::ShareMessages, std::vector<std::string>());
    app.tap("share");
    waitForRequest(Op::ShareBonus);
    // Only the end is compared, as the request to the host carries more in front of the message.
    EXPECT_THAT(host.requests(), testing::Contains(testing::EndsWith(R::text(Text::DefaultShareMessage))));
}

TEST(Relaunch, ReturnsToTheSameAccount)
{
    // A scenario that can be created by hand: the empty `TestBody` is there because the test
    // framework declares it pure virtual.
    struct Launch : Scenario {
        void TestBody() override {}
        std::string loginName() { return logIn().login; }
    };
    const std::string note = Sandbox::root() + "/first-login";
    // The first launch runs in a process of its own, so nothing but stored data can pass to the
    // second. The name comes back through a file, which is closed, and so written out, at the end
    // of the statement.
    inOtherProcess([&] { std::ofstream(note) << Launch().loginName(); });
    std::string first;
    std::ifstream(note) >> first;
    EXPECT_EQ(Launch().loginName(), first);
}

} // namespace
} // namespace tolvy
