/*
 * Drives checkboxes, radio groups, toasts, loading overlays, notification badges and dialogs
 * through a running app, and checks what they show and report. Callbacks append strings to the
 * fixture's journal, so one comparison covers which callbacks ran, how often and in what order.
 * Time moves only when a test runs or steps the app, or waits for a dialog. Tests with a second
 * phase clear the journal first.
 */
#include "ui/UiFixture.h"
#include "ui/components/CheckboxBase.h"
#include "ui/components/LoadingBase.h"
#include "ui/components/RadioBase.h"
#include "ui/components/ToastBase.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/NotificationManager.h"

namespace tolvy {
namespace {

using testing::ElementsAre;
using Components = UiFixture;

TEST_F(Components, CheckBoxAlwaysShowsItsStateButReportsOnlyAChange)
{
    Node* node = put(box(100, 100));
    Node* on = box(10, 10);
    Node* off = box(10, 10);
    node->addChild(on);
    node->addChild(off);
    CheckboxSprite* check = CheckboxSprite::create(node, on, off, false);
    check->onChange([this](bool checked) { journal.emplace_back(checked ? "on" : "off"); });

    check->set(true);
    // Spoils the picture behind the checkbox's back: the repeated set must hide this node again,
    // yet add no second "on" to the journal.
    off->setVisible(true);
    check->set(true);
    EXPECT_FALSE(off->isVisible());

    // Muting stops the report, not the change: the tap still unchecks the box and leaves no "off"
    // in the journal.
    check->disableEvent();
    app.tap(node);
    EXPECT_FALSE(check->isChecked());
    EXPECT_TRUE(off->isVisible());
    check->enableEvent();

    check->disable();
    // A disabled box makes the tap itself throw, so the state stays unchecked and the last tap
    // yields the second "on".
    EXPECT_THROW(app.tap(node), std::runtime_error);
    check->enable();
    app.tap(node);
    EXPECT_THAT(journal, ElementsAre("on", "on"));
}

TEST_F(Components, GroupTakesTheNewestCheckedRadioAndUnchecksTheOldSilently)
{
    const Retained<RadioGroupBase> group = RadioGroupBase::create(app.scene());
    EXPECT_EQ(group->getSelectedIndex(), -1);
    group->onChange(
        [&](RadioBase* radio) { journal.push_back("group " + std::to_string(group->getItemIndex(radio))); });
    RadioBase* first = RadioGeneric::create(put(box(100, 100), {0, 0}), note("shows 0 on"), note("shows 0 off"));
    RadioBase* second = RadioGeneric::create(put(box(100, 100), {300, 0}), note("shows 1 on"), note("shows 1 off"));
    first->check();
    group->add(first);
    first->disableEvent();
    second->check();
    group->add(second);
    app.tap(second->getNode());
    // Adding the checked second radio unchecks the first, which shows its off state but causes no
    // group report of its own. Tapping the radio already chosen shows it again without a second
    // "group 1".
    EXPECT_THAT(journal, ElementsAre("shows 0 on", "group 0", "shows 1 on", "shows 0 off", "group 1", "shows 1 on"));
    EXPECT_FALSE(first->isChecked());
    EXPECT_EQ(group->getSelectedIndex(), 1);

    // The radio that was silenced while it held the choice speaks again once it has lost it.
    journal.clear();
    app.tap(first->getNode());
    EXPECT_THAT(journal, ElementsAre("shows 0 off", "shows 0 on", "shows 1 off", "group 0"));
}

TEST_F(Components, StickyToastsGoThreeSecondsAfterTheyCameAndTimedOnesAreLeftAlone)
{
    const auto toast = [&](float seconds) {
        ToastBase* made = ToastBase::create(box(10, 10), seconds);
        app.scene()->getToastManager()->add(made);
        return made;
    };
    ToastBase* early = toast(0);
    app.runFor(5);
    ToastBase* late = toast(0);
    ToastBase* timed = toast(30);
    // At this tap early is 5 seconds old and goes at once, while late has just come and stays.
    app.tapAt({10, 10});
    EXPECT_TRUE(early->isHidden());
    EXPECT_FALSE(late->isHidden());
    app.runFor(2.5);
    // Showing it again must not restart its time: at the last checks late is 3.5 seconds old, but
    // only 1 second past this call.
    late->show();
    app.runFor(1);
    EXPECT_TRUE(late->isHidden());
    EXPECT_FALSE(timed->isHidden());
}

TEST_F(Components, LoadingCountsItsStartsAndTimesOutFromTheFirst)
{
    const auto overlay = [&](float timeout) {
        LoadingBase* loading = LoadingBase::create(box(10, 10), nullptr);
        loading->onFinish(note("finished"));
        loading->onTimeout(note("timed out"), timeout);
        put(loading);
        return loading;
    };
    // Retained keeps the overlay alive after it leaves its parent, so getParent can still be
    // asked.
    const Retained<LoadingBase> counting = overlay(8);
    counting->start();
    counting->start();
    // Two starts need two stops; after this one a start is still outstanding.
    counting->stop();
    app.step();
    EXPECT_TRUE(counting->isLoading());
    counting->stop();
    app.step();
    EXPECT_FALSE(counting->getParent());
    EXPECT_THAT(journal, ElementsAre("finished"));

    journal.clear();
    // A timeout of zero does not mean waiting forever. The overlay is gone 8.1 seconds after the
    // first start, though only 1.1 after the second, and a timeout also reports the finish.
    const Retained<LoadingBase> slow = overlay(0);
    slow->start();
    app.runFor(7);
    slow->start();
    app.runFor(1.1);
    EXPECT_FALSE(slow->getParent());
    EXPECT_THAT(journal, ElementsAre("timed out", "finished"));
}

TEST_F(Components, BadgeLightsOnlyForNewerNewsAndKeepsItsTime)
{
    NotificationManager* badges = NotificationManager::getInstance();
    const NotificationManager::Listener listener = [this](Notification type, bool on) {
        journal.push_back(std::to_string(static_cast<int>(type)) + (on ? " on" : " off"));
    };
    badges->registCallback(Notification::VipMail, &listener);
    // Registering the same listener twice must still give one call per change, or each journal
    // entry would be doubled.
    badges->registCallback(Notification::VipMail, &listener);

    badges->set(Notification::VipMail, true, 0);
    EXPECT_EQ(badges->getNotificationTime(Notification::VipMail), 0);
    badges->sync({{3, 50}});
    badges->clear(Notification::VipMail);
    // Clearing keeps the time 50, so the same news stays silent here; 51 lights the badge again.
    // Type 5 has no listener and adds nothing.
    badges->sync({{3, 50}});
    EXPECT_EQ(badges->getNotificationTime(Notification::VipMail), 50);
    badges->sync({{3, 51}, {5, 99}});
    badges->notify(static_cast<Notification>(5));
    EXPECT_THAT(journal, ElementsAre("3 on", "3 on", "3 off", "3 on"));
    // The listener is a local registered by address, so it is removed before it goes out of scope.
    badges->clearCallback(Notification::VipMail, &listener);
}

TEST_F(Components, LongMessageShrinksBetweenTheTitleAndTheButtons)
{
    std::string announcement;
    for (int sentence = 0; sentence < 40; ++sentence)
        announcement += "Máy chủ sẽ bảo trì từ 2 giờ đến 4 giờ sáng để nâng cấp hệ thống. ";
    const std::function<DialogCommon*(const std::string&)> kinds[] = {
        [](const std::string& text) { return DialogNotice::confirm(text, {}, {}); },
        [](const std::string& text) {
            auto* alert = make<DialogAlert>(text, Callback(), Callback());
            alert->open();
            return alert;
        },
    };
    for (const auto& open : kinds) {
        for (const std::string& text : {std::string("Ngắn"), announcement}) {
            DialogCommon* dialog = open(text);
            app.waitForDialog();
            const Rect message = app.find("message")->getWorldBox();
            EXPECT_LE(message.maxY(), dialog->getHeader()->getWorldBox().minY());
            EXPECT_GE(message.minY(), app.find("confirm")->getWorldBox().maxY());
            // Only the long text may be scaled. The size is in bytes: the short word takes 6, as
            // one of its letters needs three in UTF-8.
            EXPECT_EQ(app.find("message")->getScaleX() == 1, text.size() < 10);
            dialog->forceClose(true);
            // Waits until the dialog is gone, so the next round's lookups by name cannot find the
            // old one's nodes.
            app.waitForNoDialog();
        }
    }
}

} // namespace
} // namespace tolvy
