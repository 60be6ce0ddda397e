#pragma once

#include "ui/Words.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/components/ButtonBase.h"
#include "ui/scene/TScene.h"

namespace tolvy {

/// The top bar: a back button, a title unless it is empty, and perhaps a home button. A width of 0 is the picture's.
class SceneHeader : public Node {
public:
    static SceneHeader* create(const Words& title, float width, bool homeButton, const PictureName& background)
    {
        return make<SceneHeader>(title, width, homeButton, background);
    }
    static SceneHeader* defaultStyle(const Words& title, float width, bool homeButton);
    static SceneHeader* tabStyle(const Words& title, float width, bool homeButton);
    SceneHeader(const Words& title, float width, bool homeButton, const PictureName& background);

    ButtonBase* getBackButton() const { return back_; }
    /// Null for a header without one.
    ButtonBase* getHomeButton() const { return home_; }

private:
    Retained<ButtonBase> back_;
    Retained<ButtonBase> home_;
};

/// The bottom bar, with the player's own avatar, which opens their profile.
class SceneFooter : public Node {
public:
    static SceneFooter* create(float width) { return make<SceneFooter>(width); }
    explicit SceneFooter(float width);

    /// Null when nobody was signed in.
    AvatarFrame* getAvatar() const { return avatar_; }
    /// Only kept: the avatar does not call it.
    void onViewProfile(Callback view) { viewProfile_ = std::move(view); }

private:
    Retained<AvatarFrame> avatar_;
    Callback viewProfile_;
};

/// A scene of header, body and footer. A subclass fills the body, and may replace either bar or leave it out.
class SubScene : public TScene {
public:
    SubScene(SceneId id, Words title, bool homeButton, PictureName headerPicture);
    /// With the usual header.
    SubScene(SceneId id, Words title, bool homeButton);

protected:
    void initBackground(Node* background) override;
    void initContent(Node* content) override;
    virtual void initHeader(Node* content);
    virtual void initFooter(Node* content);
    virtual void initBody(Node* content);
    virtual void initSubContent(Node* /*body*/) {}

    Retained<SceneHeader> header_;
    Retained<SceneFooter> footer_;
    Retained<Node> body_;
    Words title_;
    bool homeButton_;
    PictureName headerPicture_;
};

} // namespace tolvy
