/*
 * Puts the widgets into the fixture's empty scene and checks what they report, mostly through the
 * journal that their callbacks write to. The Widgets fixture lays out one crowded screen, names
 * what the tests tap, and retains the controls that tests go on reading afterwards. Tests then
 * drive that screen by taps, drags, typing and passing time, and several compare the journal entry
 * by entry. The last test repeats it under the four combinations of two reference-count settings,
 * with avatar pictures from a local HTTP server that holds its answers back until it is released.
 */
#include "core/cache/FileCache.h"
#include "core/settings/AppSettings.h"
#include "dialogs/Dialogs.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/data/ErrorRecords.h"
#include "network/data/social/ChatRecords.h"
#include "platform/engine/graphics/Image.h"
#include "platform/engine/services/Files.h"
#include "ui/UiFixture.h"
#include "ui/actions/DBNode.h"
#include "ui/actions/Effects.h"
#include "ui/avatars/ProfileAvatar.h"
#include "ui/avatars/TableIcons.h"
#include "ui/chrome/ButtonFooter.h"
#include "ui/chrome/SubScene.h"
#include "ui/components/RadioBase.h"
#include "ui/controls/RGTabView.h"
#include "ui/controls/RGUtility.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/richtext/RichText.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ChatView.h"
#include "ui/widgets/GeneralErrorMessages.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/RunningText.h"
#include "ui/widgets/Toasts.h"
#include "ui/widgets/WifiIcon.h"

#include <future>
#include <httplib.h>

namespace tolvy {
namespace {

using testing::ElementsAre;

constexpr float kDropdownWidth = 420;
constexpr float kEdge = 40;
/// Where the search box ends, with a gap.
constexpr float kBesideSearch = 1460;
// Measured to the bubble's left edge, since put() aligns top-left corners.
constexpr float kBubbleFromRight = 570;

/// A screen with every kind of widget, each of which writes to the journal.
struct Widgets : UiFixture {
    // Gives the component the name that app.tap() and its like look for, and returns it so that
    // calls can be chained.
    template <class Component>
    Component* show(const std::string& name, Component* component, Vec2 corner)
    {
        put(named(name, component)->getNode(), corner);
        return component;
    }

    void showButtons()
    {
        show("yellow", Buttons::confirm({}, note("yellow")), {30, 140});
        show("cyan", Buttons::cancel({}, note("cyan")), {390, 140});
        show("red", Buttons::red("Bỏ lượt", note("red")), {750, 140});
        // Disabled, so a tap on it is expected to throw and its note must stay out of the journal.
        show("green", Buttons::green("Đánh", note("green"), 250, 100), {1110, 150})->disable();
        show("glossy", Buttons::glossy("Xếp bài", note("glossy")), {1380, 140});
        show("footer",
             ButtonFooter::createBone(ButtonFooter::icon(Picture::GoldIcon, 55), "1.250.000", Color::Yellow, 420),
             {260, 975})
            ->onClick(note("footer"));
    }

    void showInputs()
    {
        // Both checkboxes share this callback, so the journal tells the new state but not which
        // box changed.
        const auto noteState = [this](bool on) { journal.emplace_back(on ? "on" : "off"); };
        show("check", Checkboxes::check("Rung", false, noteState), {30, 290});
        show("slide", Checkboxes::slide(false, noteState), {300, 290});
        text = show("text", Textboxes::simple("Tên của bạn", 450), {540, 285});
        search = show("search", Textboxes::searchBox("Tìm bàn", 400, note("cleared")), {1020, 290});

        tabs = Menus::simple(40, 270, true);
        tabs->addTab("Vàng");
        // The comma writes "made" first and then returns the box as the tab's content. The entry
        // therefore shows when, and how often, the content is built.
        tabs->addTab("Xu", [this] { return note("made")(), put(box(1, 1)); });
        tabs->updateLayout();
        tabs->switchTab(0);
        show("tabs", tabs.get(), {30, 410});

        // Right of the search box where the screen is wide enough, else at the right edge below the amounts.
        const float left = TUI::screenWidth() - kDropdownWidth - kEdge;
        // The dropdown fits beside the search box from a width of 1460 + 420 + 40 = 1920. At 1920
        // left is 1460 and it goes to y 285; at 1600 left is 1140 and it drops to y 560.
        const Vec2 corner = left >= kBesideSearch ? Vec2{left, 285} : Vec2{left, 560};
        dropdown = show("dropdown", Dropdowns::create(kDropdownWidth, 3), corner);
        dropdown->setItems({"Tập sự", "Bình dân", "Đại gia", "VIP", "Cao thủ"});
    }

    void showDisplays()
    {
        put(Labels::gold("+1.250K"), {620, 430});
        put(Labels::silver("-30%"), {920, 430});
        put(Labels::green("98.7M"), {1160, 430});
        put(AvatarFrame::large(170, AvatarData::create(int8_t{2}), 5), {30, 560})->setGold(1234567);
        put(AvatarFrame::defaultAvatar(170, AvatarData::create(int8_t{4})), {220, 560})->setHighlight(true);
        put(ProfileAvatar::create("Nguyễn Thị Minh Khai Hai", AvatarData::create(int8_t{6}),
                                  ProfileAvatar::Layout::Friend),
            {400, 560})
            ->setOnlineStatus(true);
        put(ProfileAvatar::create("Bảy Búa", AvatarData::create(int8_t{7}), ProfileAvatar::Layout::ChatContact),
            {400, 690});
        put(MoneyIcon::create({180, 180}, 2, 50000), {30, 750})->setActive(true, true);
        put(PlayerIcon::create(PlayerIcon::PlayerType::Occupied), {250, 770});
        put(WifiIcon::create(), {250, 850})->setLevel(3, false);

        ChatView* chat = put(ChatView::create(), {950, 900});
        chat->setContentSize({480, 330});
        for (const char* line : {"Chào cả nhà :)", "Ván này ai tới trắng thì khao nhé :D"})
            chat->addChat(ChatData::create(line, false, 3, "Tư Ếch", ChatType::Lobby));
    }

    // Can run again in another scene, as Lifetimes does. The retained members then let go of the
    // first scene's controls and hold the new ones.
    void showAll()
    {
        put(SceneHeader::defaultStyle("Cửa hàng", TUI::screenWidth(), true), {});
        TUI::alignBottomLeft(put(SceneFooter::create(TUI::screenWidth())));
        showButtons();
        showDisplays();
        showInputs();
    }

    // These four are empty until showInputs() has run.
    Retained<TextboxBase> text;
    Retained<TextboxBase> search;
    Retained<Tabs> tabs;
    Retained<DropdownBase> dropdown;
};

TEST_F(Widgets, AnswerTapsDragsAndTyping)
{
    showAll();
    // The order decides the journal: check, slide, check give on, on, off, and two visits to Xu
    // give a single "made", because its content is built only the first time. Vàng has no callback
    // and leaves no entry.
    for (const char* name :
         {"yellow", "cyan", "red", "glossy", "footer", "check", "slide", "check", "Xu", "Vàng", "Xu"})
        app.tap(name);
    // A press that moves 200 away is a drag and not a tap, so "yellow" stays in the journal once.
    app.drag("yellow", {0, 200});
    EXPECT_THROW(app.tap("green"), std::runtime_error);
    app.type("search", "12");
    app.tap("clear");
    EXPECT_THAT(journal,
                ElementsAre("yellow", "cyan", "red", "glossy", "footer", "on", "on", "off", "made", "cleared"));
    EXPECT_EQ(search->val(), "");

    EXPECT_EQ(dropdown->getSelectedIndex(), DropdownBase::kNone);
    app.tap("dropdown");
    app.screenshot("widgets");
    // Drags the open list by one of its items and gives it two seconds to settle before Cao thủ is
    // tapped, which is item 4 counting from 0.
    app.drag("Đại gia", {0, 170});
    app.runFor(2);
    app.tap("Cao thủ");
    EXPECT_EQ(dropdown->getSelectedIndex(), 4);
    EXPECT_FALSE(dropdown->isOpen());

    // There are two tabs, so index 7 selects none instead of leaving the old choice in place. The
    // calls after the check have no expectation of their own: switching once the tabs are cleared
    // must simply not crash.
    tabs->switchTab(7);
    EXPECT_EQ(tabs->getSelectedIndex(), Tabs::kNone);
    tabs->switchTab(1);
    tabs->clear();
    tabs->switchTab(0);
}

// Typing stops at the limit in the box's own unit, and so does text that code puts into it.
TEST_F(Widgets, TextFromCodeIsCutWhereTypingStops)
{
    TextboxBase* box = Textboxes::simple("Tên của bạn", 450);
    put(box->getNode());
    // A byte limit does not split a letter. Under 5 bytes ễ would end at byte 7, so only Nguy
    // stays, while Nguyễn Thị takes 4 + 3 + 1 + 1 + 2 + 3 = 14 bytes and just fits 14. Counted in
    // characters, the M is the twelfth. A limit of 0 means no limit.
    const struct {
        int limit;
        LengthUnit unit;
        const char* given;
        const char* kept;
    } cases[] = {
        {5, LengthUnit::Characters, "Nguyễn", "Nguyễ"}, // "ễ" takes bytes 5 to 7
        {5, LengthUnit::Bytes, "Nguyễn", "Nguy"},
        {12, LengthUnit::Characters, "Nguyễn Thị Minh", "Nguyễn Thị M"},
        {14, LengthUnit::Bytes, "Nguyễn Thị Min", "Nguyễn Thị"},
        {0, LengthUnit::Characters, "Nguyễn Thị Min", "Nguyễn Thị Min"},
    };
    for (const auto& each : cases) {
        // One box serves all rows, so limit and unit are both set anew before the text goes in.
        box->getEditBox()->setMaxLength(each.limit, each.unit);
        box->val(each.given);
        EXPECT_EQ(box->val(), each.kept) << each.limit;
    }
}

TEST_F(Widgets, ABetRefusedAsTooSmallQuotesTheSettingAsAPlainNumber)
{
    // Code 0 quotes the minimum bet from the settings, which reads 100000 until it is set. A
    // message that comes with the code replaces that text, code 1 has a text of its own, and -1
    // gets the general one.
    const auto refusal = [](int8_t code, const std::string& message = {}) {
        return GeneralErrorMessages::get(PlaceCuocFailureData::create(code, message));
    };
    EXPECT_EQ(refusal(0), "Cược không hợp lệ. Bạn cần cược ít nhất 100000 vàng.");
    AppSettings::getInstance()->set(Setting::FootballMinBet, 2500000);
    EXPECT_EQ(refusal(0), "Cược không hợp lệ. Bạn cần cược ít nhất 2500000 vàng.");
    EXPECT_EQ(refusal(0, "Trận đấu đã bắt đầu."), "Trận đấu đã bắt đầu.");
    EXPECT_EQ(refusal(1), R::text(Text::StakeAboveGold));
    EXPECT_EQ(refusal(-1), R::text(Text::GeneralError));
}

TEST_F(Widgets, OverlaysAndDialogsShowOverThem)
{
    showAll();
    Toasts::bottom("Bài đánh không hợp lệ");
    ToastBase* bubble = Toasts::gameChat("Đánh nhanh lên nào bạn ơi, tôi sắp tới rồi!", Align::Right, 5);
    put(bubble->getNode(), {TUI::screenWidth() - kBubbleFromRight, 620});
    Toasts::add(bubble);
    RunningText::show("Chúc mừng Tư Ếch vừa nổ hũ");
    // Started before the dialogs, yet its note is expected between "no" and "ok": the effect
    // outlasts the confirm dialog's answer and ends before the alert is answered.
    Particle::Firework(app.scene()->getContent(), 3, note("fireworks over"));
    Loadings::lockScreen(false);
    app.runFor(2.5);
    app.screenshot("overlays");
    Loadings::unlockScreen();

    DialogNotice::changeGold("Bạn cần ít nhất <text font=gold>30.000</text> <img src=gold/> để vào bàn này.");
    app.waitForDialog();
    app.screenshot("notice");
    Dialogs::confirm("Bạn có chắc muốn rời bàn?", note("yes"), note("no"));
    app.waitForDialog();
    app.screenshot("confirm");
    app.tap("cancel");
    app.runFor(2);
    Dialogs::alert("Xong", note("ok"));
    app.waitForDialog();
    // The back key answers an alert like its button, so "ok" is expected without a tap.
    app.pressBack();
    app.runFor(1);
    EXPECT_THAT(journal, ElementsAre("no", "fireworks over", "ok"));
}

TEST_F(Widgets, RadiosAndNodeControlsKeepOneChoice)
{
    const Retained<RadioGroupBase> group = RadioGroupBase::create(app.scene());
    group->onChange(
        [&](RadioBase* radio) { journal.push_back("radio " + std::to_string(group->getItemIndex(radio))); });
    RGTabView* view = put(RGTabView::create("", ""), {});
    view->addOnTabSelectedCallback([&](Ref*, int tab) { journal.push_back("tab " + std::to_string(tab)); });
    for (const int index : {0, 1}) {
        group->add(RadioGeneric::create(put(box(100, 100), {200 * index, 0}), {}, {}));
        view->createTab(index);
        view->getTabButton(index)->setPosition(400 + 500 * index, 400);
    }
    // The third round taps what is already chosen. Neither control may report that, so the journal
    // holds two entries for each and not three.
    for (const int index : {0, 1, 1}) {
        app.tap(group->getItemByIndex(index)->getNode());
        app.tap(view->getTabButton(index));
    }
    EXPECT_THAT(journal, ElementsAre("radio 0", "tab 0", "radio 1", "tab 1"));
    EXPECT_FALSE(group->getItemByIndex(0)->isChecked());
    EXPECT_TRUE(view->getTabButton(1)->isSelected());

    RGCheckBox* check = put(RGCheckBox::create(Picture::OnlineMark, Picture::OfflineMark, "Nhớ"), {800, 100});
    // As with the button, a drag that starts on the box must not tick it.
    app.drag(check, {0, 300});
    EXPECT_FALSE(check->isChecked());
    app.tap(check);
    EXPECT_TRUE(check->isChecked());

    EXPECT_EQ(RGCryptoUtil::decrypt(RGCryptoUtil::encrypt("Tiến lên")), "Tiến lên");
}

/// Serves one picture, but only once it is let go.
struct SlowPictures {
    SlowPictures()
    {
        const std::string file = Files::writableFolder() + "served.png";
        Image::filled(1, 1, Color::Red).savePng(file);
        // The handler blocks its request until release is set. Whatever the path, the answer is
        // the same 1 by 1 picture, so tests tell avatars apart by address alone.
        http.Get(".*", [this, picture = Files::readText(file)](const httplib::Request&, httplib::Response& response) {
            released.wait();
            response.set_content(picture, "image/png");
        });
        // The port is bound before the thread starts, so the address is known and connections can
        // queue even if listening begins a little later.
        url = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1")) + "/";
        thread = std::thread([this] { http.listen_after_bind(); });
    }

    // A request still waiting on released would keep the server thread from ending and join() from
    // returning, so release has to be set once a picture has been asked for.
    ~SlowPictures()
    {
        http.stop();
        thread.join();
    }

    httplib::Server http;
    std::promise<void> release;
    // Must come after release, from which it is initialised. It is shared because several requests
    // may wait on it at once.
    std::shared_future<void> released = release.get_future();
    std::string url;
    std::thread thread;
};

// SlowPictures comes first so that it is built before the client and destroyed after it; the
// address then stays served while the app shuts down.
struct Lifetimes : SlowPictures, Widgets, testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(Lifetimes, NothingIsUsedAfterItsEnd)
{
    AppSettings* settings = AppSettings::getInstance();
    settings->set(Setting::RefCounting, std::get<0>(GetParam()));
    settings->set(Setting::RefPool, std::get<1>(GetParam()));
    // A weak reference does not keep the scene alive, so it can show at the end whether leaving
    // the scene freed it.
    const Weak<TScene> first = app.scene();

    showAll();
    // This picture is still held back when the scene is left, so its answer comes for a frame of a
    // scene already gone.
    put(AvatarFrame::large(100, AvatarData::create(url + "gone")));
    Loadings::lockDialog(DialogNotice::alert("một", note("never")));
    app.runFor(0.1);
    app.dialog()->close();
    Toasts::top("hai");
    app.runFor(0.1);
    goTo(SceneId::Shop);

    // Flipped halfway, so objects made under one setting have to end under the other.
    settings->set(Setting::RefCounting, !std::get<0>(GetParam()));
    showAll();
    AvatarFrame* changed = put(AvatarFrame::large(100, AvatarData::create(url + "late")));
    // The avatar changes while the picture for "late" is still on its way. That picture must not
    // replace the chosen one when it arrives, which the texture kept here lets the end of the test
    // check.
    changed->setAvatar(AvatarData::create(int8_t{1}));
    const Texture* chosen = changed->getPicture()->getTexture();
    put(AvatarFrame::large(100, AvatarData::create(url + "removed")))->removeFromParent();
    AvatarFrame* waiting = put(AvatarFrame::large(100, AvatarData::create(url + "wanted")));
    app.step();
    // No download has finished before this point: the frames for "gone", "late" and "removed" have
    // all been left, changed or taken out by now, and only "wanted" still has a use for its
    // answer.
    release.set_value();
    app.waitUntil([&] { return waiting->getPicture()->getContentSize() == Size(1, 1); });
    // Once "late" is in the cache its download is really over, so the texture check below cannot
    // pass merely because the picture had not come yet.
    app.waitUntil([&] { return FileCache::getInstance()->exists(url + "late", FileCache::AVATAR); });
    app.runFor(10);

    // The screen still answers, and the journal shows this tap alone: the closed dialog's "never"
    // was not called.
    app.tap("yellow");
    EXPECT_EQ(changed->getPicture()->getTexture(), chosen);
    EXPECT_THAT(journal, ElementsAre("yellow"));
    EXPECT_FALSE(first);
}

INSTANTIATE_TEST_SUITE_P(Switches, Lifetimes, testing::Combine(testing::Bool(), testing::Bool()));

} // namespace
} // namespace tolvy
