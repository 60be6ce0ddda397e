#pragma once

#include "ui/dialog/TDialog.h"

namespace tolvy {

struct DialogWebviewData;

/// A web page that the server has pushed, in a framed panel. It closes when the page can't be loaded.
class DialogWebview : public TDialog {
public:
    explicit DialogWebview(DialogWebviewData* page);

protected:
    Node* createMask() override;
    Node* createContent() override;
    void onInit() override;
    virtual void initWebView();

private:
    Retained<DialogWebviewData> page_;
    Retained<Node> panel_;
};

} // namespace tolvy
