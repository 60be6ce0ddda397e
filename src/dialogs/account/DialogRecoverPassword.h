#pragma once

#include "network/connection/ConnectFailure.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// Asks the server, before any login, for help with the password of an account.
class DialogRecoverPassword : public DialogCommon {
public:
    /// Gets the server's answer, once the dialog has closed.
    using OnRecovered = std::function<void(const std::string& answer)>;

    /// Opens it. Either callback may be empty.
    static DialogRecoverPassword* create(OnRecovered onRecovered, ConnectFailureHandler onUnreachable);
    DialogRecoverPassword(OnRecovered onRecovered, ConnectFailureHandler onUnreachable);

    void recoverPassword(const std::string& userName);

protected:
    void initContent(Node* panel) override;

private:
    void whenAnswered(const std::string& answer);

    OnRecovered onRecovered_;
    ConnectFailureHandler onUnreachable_;
};

} // namespace tolvy
