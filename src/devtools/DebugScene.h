#pragma once

#include "core/session/GlobalEvents.h"
#include "ui/chrome/SubScene.h"

namespace tolvy {

class DebugGridView;
struct TestResult;

/// The developer's panel: the game server, switches, tools, the log and the settings.
class DebugScene : public SubScene, public GlobalEvents {
public:
    DebugScene();
    ~DebugScene() override;

    // Each adds a panel that fills the body, and returns it. No tab shows the last three.
    Node* createDebugTab();
    Node* createLogsTab();
    Node* createSettingsTab();
    Node* createScenesTab();
    Node* createEntitiesTab() { return addPanel(); }
    Node* createUTTab();

protected:
    void initFooter(Node*) override {}
    void initSubContent(Node* body) override;

private:
    void initTabs();
    Node* addPanel();
    void initServers(DebugGridView* list);
    void initOtherScenes(DebugGridView* list);
    void addSwitches(DebugGridView* list);

    static void updateUTResult(Node* row, const TestResult& result);
};

} // namespace tolvy
