#pragma once

#include "core/session/GlobalEvents.h"
#include "ids/Picture.h"
#include "network/wire/BufferWriter.h"
#include "support/App.h"
#include "ui/scene/SceneManager.h"

#include <gmock/gmock.h>

namespace tolvy {

/// The client over empty scenes, with no server. It starts in the main lobby, with a player signed in.
class UiFixture : public testing::Test, public SceneFactory {
public:
    UiFixture();

    TScene* create(SceneId id) override;
    std::string getSceneName(SceneId) override { return {}; }
    SceneId getDefaultSceneId() override { return SceneId::MainLobby; }

    static SceneManager* scenes() { return SceneManager::getInstance(); }
    static Node* box(float width, float height);
    void goTo(SceneId id);
    /// Queues an event as if the server had sent it.
    static void queue(int code, const std::function<void(BufferWriter&)>& write = {});
    /// Queues it and lets it be served.
    void push(int code, const std::function<void(BufferWriter&)>& write = {});
    Callback note(const std::string& what);

    /// Adds a node to the scene, its top-left corner at that point.
    template <class T>
    T* put(T* node, Vec2 corner = {200, 200})
    {
        app.scene()->getContent()->addChild(node);
        TUI::alignTopLeft(node, corner);
        return node;
    }

    App app;
    std::vector<std::string> journal;
};

/// A node's box, measured from its parent's top-left corner.
MATCHER_P4(LiesAt, left, top, width, height, "")
{
    const Rect box(TUI::left(arg), TUI::top(arg), TUI::fullWidth(arg), TUI::fullHeight(arg));
    *result_listener << "lies at " << box.minX() << ", " << box.minY() << ", " << box.size.width << " x "
                     << box.size.height;
    return box.origin.distance({left, top}) < 0.01f &&
           Vec2(box.size.width, box.size.height).distance({width, height}) < 0.01f;
}

} // namespace tolvy
