#include "devtools/DebugScene.h"

#include "core/content/TAudioEngine.h"
#include "core/session/Features.h"
#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "devtools/DebugData.h"
#include "devtools/DebugGridView.h"
#include "devtools/Debugger.h"
#include "devtools/selftest/Suites.h"
#include "dialogs/Dialogs.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "network/wire/ApiVersion.h"
#include "scenes/Scenes.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/RunningText.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kTabFontSize = 45;
constexpr float kTabGap = 50;
constexpr Size kTurnOffSize{280, 100};
constexpr Vec2 kTurnOffOffset{-20, 5};

constexpr Margins kListMargins{0, 10, 0, 10};
constexpr Margins kListBesideButton{0, 10, 220, 10};
constexpr float kSideButtonWidth = 200;
constexpr Vec2 kSideButtonOffset{-10, 10};
constexpr float kSaveButtonWidth = 150;
constexpr float kGap = 20;

constexpr float kResultFontSize = 50;
constexpr int kResultTag = 100;

constexpr std::pair<Text, AppSettings::Layer> kLayers[] = {{Text::DebugServerSettings, AppSettings::Layer::Server},
                                                           {Text::DebugWebSettings, AppSettings::Layer::Web},
                                                           {Text::DebugUserSettings, AppSettings::Layer::User},
                                                           {Text::DebugDefaultSettings, AppSettings::Layer::Defaults}};

void report(bool succeeded)
{
    Toasts::top(succeeded ? Text::DebugActionDone : Text::DebugActionFailed);
}

template <class Value>
bool store(Setting setting, const Value& value)
{
    AppSettings::getInstance()->set(setting, value);
    return AppSettings::getInstance()->save();
}

void addSettingToggle(DebugGridView* list, Text text, Setting setting, std::function<void(bool)> then = {})
{
    list->addToggle(text, AppSettings::getInstance()->getBool(setting), [setting, then = std::move(then)](bool isOn) {
        if (!store(setting, isOn))
            report(false);
        callIfSet(then, isOn);
    });
}

DebugGridView* addList(Node* panel, const std::string& name, Margins margins)
{
    DebugGridView* list = named(name, DebugGridView::create());
    panel->addChild(list);
    TUI::fit(list, margins);
    return list;
}

void addSideButton(Node* panel, const std::string& name, Text text, Callback onClick)
{
    Node* button = named(name, Buttons::cyan(text, std::move(onClick), kSideButtonWidth))->getNode();
    panel->addChild(button);
    TUI::alignTopRight(button, kSideButtonOffset);
}

Node* createHostEditor()
{
    TextboxBase* box =
        named("host", Textboxes::simple(AppSettings::getInstance()->getString(Setting::ServerHostOverride)));
    const auto save = [box] { report(store(Setting::ServerHostOverride, box->val())); };
    Grid* grid = Grid::create(nullptr, GridFormat::create()->setColumnCount(2)->setCellSpacing({kGap, 0}));
    grid->addCells(
        {box->getNode(), named("saveHost", Buttons::yellow(Text::DebugSaveHost, save, kSaveButtonWidth))->getNode()});
    grid->updateLayout();
    return grid->getNode();
}

} // namespace

DebugScene::DebugScene() : SubScene(SceneId::Debug, {}, false, Picture::TabHeader) {}

DebugScene::~DebugScene()
{
    debug("DebugScene::~DebugScene");
}

void DebugScene::initSubContent(Node*)
{
    initTabs();
    const auto askToTurnOff = [this] {
        Dialogs::confirm(Text::DebugTurnOffQuestion, guarded(this, [this] {
                             Debugger::getIntance()->deactivate();
                             switchBack();
                         }));
    };
    Node* turnOff =
        named("turnOff", Buttons::cyan(Text::DebugTurnOff, askToTurnOff, kTurnOffSize.width, kTurnOffSize.height))
            ->getNode();
    header_->addChild(turnOff);
    TUI::alignMiddleRight(turnOff, kTurnOffOffset);
}

void DebugScene::initTabs()
{
    Tabs* tabs = named("tabs", Menus::simple(kTabFontSize));
    tabs->addTab(R::text(Text::DebugTab), [this] { return createDebugTab(); });
    tabs->addTab(R::text(Text::DebugLogsTab), [this] { return createLogsTab(); });
    tabs->addTab(R::text(Text::DebugSettingsTab), [this] { return createSettingsTab(); });
    tabs->updateLayout();
    header_->addChild(tabs->getNode());
    TUI::onRight(tabs->getNode(), header_->getBackButton()->getNode(), {kTabGap, 0});
    tabs->switchTab(0);
}

Node* DebugScene::addPanel()
{
    Node* panel = Node::create();
    body_->addChild(panel);
    TUI::fit(panel);
    return panel;
}

Node* DebugScene::createDebugTab()
{
    Node* panel = addPanel();
    DebugGridView* list = addList(panel, "debugList", {});
    initServers(list);
    initOtherScenes(list);
    addSwitches(list);
    list->updateLayout();
    list->scrollToTop();
    return panel;
}

void DebugScene::initServers(DebugGridView* list)
{
    list->addHeader(Text::DebugServerHeader);
    for (const std::string& host : {R::text(Token::LocalServerHost), R::text(Token::DefaultServerHost)})
        list->addText(host, [host](Node*) { report(store(Setting::ServerHostOverride, host)); });
    list->append(createHostEditor());
}

void DebugScene::initOtherScenes(DebugGridView* list)
{
    list->addHeader(Text::DebugToolsHeader);
    list->addToggle(Text::DebugSimpleTheme, Features::isSimpleTheme(),
                    [](bool isOn) { isOn ? Features::setSimpleThemeOn() : Features::setSimpleThemeOff(); });
    addSettingToggle(list, Text::DebugProfileLink, Setting::ProfileLinkOn);
    addSettingToggle(list, Text::DebugAutoPlay, Setting::AutoPlay);
    list->addText(Text::DebugPreviewAnimations, [this](Node*) { switchScene(SceneId::AnimationPreview); });
    list->addText(Text::DebugShowBanner, [](Node*) { RunningText::show(R::text(Text::DebugBannerSample)); });
    list->addText(Text::DebugClearData, [](Node*) { report(DebugData::clearAll()); });
    list->addText(Text::DebugExport, [](Node*) { report(DebugData::exportAll()); });
}

void DebugScene::addSwitches(DebugGridView* list)
{
    list->addHeader(Text::DebugSettingsTab);
    addSettingToggle(list, Text::DebugMusic, Setting::MusicOn,
                     [this](bool isOn) { isOn ? playMusic() : TAudioEngine::stopMusic(); });
    addSettingToggle(list, Text::DebugVibration, Setting::VibrationOn);

    list->addHeader(Text::DebugTab);
    addSettingToggle(list, Text::DebugFrames, Setting::DebugFrames);
    addSettingToggle(list, Text::BuyCoins, Setting::IapOn);
    addSettingToggle(list, Text::DebugMemoryBadge, Setting::MemoryBadge);
    addSettingToggle(list, Text::DebugSwitch, Setting::DeveloperSwitch);
    list->addToggle(Text::DebugEventIndex, ApiVersion::hasEventIndex(),
                    [](bool isOn) { ApiVersion::set(isOn ? 1 : 0); });

    list->addHeader(Text::DebugAdvancedHeader);
    addSettingToggle(list, Text::DebugRefPool, Setting::RefPool);
    addSettingToggle(list, Text::DebugConnectAsync, Setting::ConnectAsync);
}

Node* DebugScene::createLogsTab()
{
    Node* panel = addPanel();
    DebugGridView* list = addList(panel, "logList", kListBesideButton);
    for (const std::string& line : Debugger::getIntance()->getLogs())
        list->addText(line);
    list->updateLayout();
    list->scrollToBottom();
    addSideButton(panel, "clearLog", Text::DebugClear, [list] {
        Debugger::getIntance()->clearLogs();
        list->getGrid()->clear();
        list->updateLayout();
    });
    return panel;
}

Node* DebugScene::createSettingsTab()
{
    Node* panel = addPanel();
    DebugGridView* list = addList(panel, "settingList", kListBesideButton);
    for (const auto& [title, layer] : kLayers) {
        list->addHeader(title);
        for (const auto& [key, value] : DebugData::getShownSettings(layer))
            list->addText(Formats::format(Text::DebugSettingRow, key, value));
    }
    list->updateLayout();
    list->scrollToTop();
    addSideButton(panel, "clearCaches", Text::DebugClear, [] { report(DebugData::clearCaches()); });
    return panel;
}

Node* DebugScene::createScenesTab()
{
    Node* panel = addPanel();
    DebugGridView* list = addList(panel, "sceneList", kListMargins);
    for (int number = static_cast<int>(SceneId::Login); number <= static_cast<int>(SceneId::VipMail); ++number) {
        const auto id = static_cast<SceneId>(number);
        list->addText(Scenes::getName(id), [this, id](Node*) { switchScene(id); });
    }
    list->updateLayout();
    list->scrollToTop();
    return panel;
}

Node* DebugScene::createUTTab()
{
    Node* panel = addPanel();
    DebugGridView* list = addList(panel, "testList", kListBesideButton);
    const std::shared_ptr<TestSuite> suites[] = {std::make_shared<TLMNLogicTest>(), std::make_shared<ExVectorTest>(),
                                                 std::make_shared<FormatTest>()};
    for (const std::shared_ptr<TestSuite>& suite : suites) {
        list->addHeader(suite->getName());
        for (const TestCase& testCase : suite->getCases()) {
            // The row holds the suite, whose case it runs.
            list->addText(testCase.getName(), [suite, &testCase](Node* row) {
                if (const auto result = testCase.run())
                    updateUTResult(row, *result);
            });
        }
    }
    list->updateLayout();
    list->scrollToBottom();
    addSideButton(panel, "runAll", Text::DebugRunAllTests, [] { Toasts::top(Text::DebugRunAllTestsHint); });
    return panel;
}

void DebugScene::updateUTResult(Node* row, const TestResult& result)
{
    row->setColor(result.passed ? Color::Green : Color::Red);
    TUI::remove(row->getChildByTag(kResultTag));
    Label* label = Labels::text(result.passed ? Formats::format(Text::SelfTestPassed, result.seconds)
                                              : Formats::format(Text::SelfTestFailed, result.seconds, result.message),
                                kResultFontSize);
    label->setColor(Color::Gray);
    row->addChild(label, 0, kResultTag);
    TUI::onRight(label, row->getChildByTag(DebugGridView::kContentTag), {kGap, 0});
}

} // namespace tolvy
