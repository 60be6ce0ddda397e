#pragma once

#include "network/connection/ConnectFailure.h"
#include "ui/scene/TScene.h"

#include <array>

namespace tolvy {

struct LoginData;
struct LoginFailureData;

/// The first screen, and where every logout leads. At launch it logs in by itself, the way the player did last.
class LoginScene : public TScene {
public:
    static LoginScene* create() { return make<LoginScene>(); }
    LoginScene() : TScene(SceneId::Login) {}

    void login(const std::string& name, const std::string& password);
    void loginQuickPlay();
    /// With an empty id or token the player is first asked to log in to Facebook.
    void loginFacebook(const std::string& facebookId, const std::string& token);
    void registerUser(const std::string& name, const std::string& password);

    /// Shrinks the node, if it must, to fit the screen inside the margins; a margin below 1 is a share of the screen.
    void ensureFit(Node* node, Margins margins) const;

    void switchBack() override;

protected:
    void initBackground(Node* background) override;
    void initContent(Node* content) override;
    void onInit() override;

private:
    enum class Panel { MainButtons, Login, Register };

    Node* initMainButtons();
    Node* initLoginPanel();
    Node* initRegisterPanel();
    void initContact(Node* content);
    void setState(Panel panel);
    void recoverPassword();

    void autoLogin();
    void lockScreen();
    static void loginSuccess(LoginData* data);
    static void rememberLogin(const LoginData* data);
    static void loginFailure(LoginFailureData* refusal);
    static void registerFailure(LoginFailureData* refusal);
    static void showError(const LoginFailureData* refusal, Text forUnspecified);
    static void connectFailure(ConnectFailure reason);

    Panel panel_ = Panel::MainButtons;
    std::array<Retained<Node>, 3> panels_;
    bool fingerDown_ = false;
};

} // namespace tolvy
