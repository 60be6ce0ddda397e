/*
 * Builds the settings panel as one column of rows and ties each row to what it changes. A table
 * describes the switches. A row starts from its stored value, and a tap flips the slide, stores
 * the new value, runs the entry's own effect if it has one, and then saves. A last, taller row
 * holds the links for the support phone and the privacy page. The state lives in AppSettings, not
 * in the dialog.
 */
#include "dialogs/account/DialogSettings.h"

#include "core/content/TAudioEngine.h"
#include "core/session/Features.h"
#include "core/session/SessionData.h"
#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "host/Native.h"
#include "ids/Key.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "ui/grid/Grid.h"
#include "ui/layout/Placing.h"
#include "ui/richtext/RichText.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kTop = 30;
constexpr float kRowMargins = 100;
constexpr float kRowGap = 5;
constexpr float kInset = 50;
constexpr float kFontSize = 50;
constexpr Margins kRowCaps = allRound(15);

// Music follows the sound switch, so MusicOn is written here as well, before the music starts.
// change() has stored SoundOn by then, and its save() comes after this returns, so one save covers
// both.
void applySound(bool on)
{
    AppSettings::getInstance()->set(Setting::MusicOn, on);
    if (on) {
        SceneManager::getInstance()->getActiveScene()->playMusic();
    } else {
        TAudioEngine::stopMusic();
        TAudioEngine::stopEffects();
    }
}

void applyVibration(bool on)
{
    if (on)
        Native::getInstance()->vibrate();
}

// The setting is a refusal, so off is the state that lets invitations in. Turning it on needs no
// step beyond the stored setting.
void applyRejection(bool on)
{
    if (!on)
        SessionData::getInstance()->acceptInvitation();
}

struct Switch {
    const char* name;
    Text label;
    Setting setting;
    // Null for a switch that needs nothing but its stored value, as muteChat does. change() tests
    // for it.
    void (*apply)(bool on) = nullptr;
};

constexpr Switch kSwitches[] = {
    {"sound", Text::SoundSetting, Setting::SoundOn, applySound},
    {"vibration", Text::VibrationSetting, Setting::VibrationOn, applyVibration},
    {"rejectInvitations", Text::RejectInvitationsSetting, Setting::RejectInvitations, applyRejection},
    {"muteChat", Text::MuteChatSetting, Setting::ChatNotificationsOff},
};

void change(const Switch& which, bool on)
{
    AppSettings::getInstance()->set(which.setting, on);
    if (which.apply)
        which.apply(on);
    AppSettings::getInstance()->save();
}

void openPrivacyPage()
{
    SceneState* state = SceneState::create(SceneId::WebView);
    state->getParams()->set(Key::PageUrl, AppSettings::getInstance()->getString(Setting::PrivacyUrl));
    SceneManager::getInstance()->switchScene(state);
}

NineSlice* createRow(float width)
{
    NineSlice* row = TSprite::scaleSprite(kRowCaps, Picture::SettingsRow);
    TUI::width(row, width);
    return row;
}

Node* createLink(const std::string& markup, Callback onClick)
{
    return Buttons::simple(RichText::create(markup, kFontSize)->getNode(), std::move(onClick))->getNode();
}

} // namespace

void DialogSettings::initContent(Node*)
{
    const AppSettings* settings = AppSettings::getInstance();
    // The rows are centred, so the margin is split between the sides: a body 1000 wide gives rows
    // of 900, with 50 left and right.
    const float width = TUI::width(getBody()) - kRowMargins;
    Grid* rows =
        Grid::create(nullptr, GridFormat::create()->setColumnCount(1, Align::Left)->setCellSpacing({0, kRowGap}));
    // The rows stand in the order of the table. std::bind_front copies the entry into the
    // callback.
    for (const Switch& which : kSwitches)
        rows->add(named(which.name, createItem(which.label, settings->getBool(which.setting), width,
                                               std::bind_front(change, which))));
    const std::string phone = settings->getString(Setting::SupportPhone);
    rows->add(createContactAndPrivacy(
        Text::SupportLabel, phone, width, [phone] { Native::getInstance()->goiDien(phone); }, openPrivacyPage));
    rows->updateLayout();
    place(getBody(), rows->getNode(), Align::TopCenter, {0, kTop});
}

Node* DialogSettings::createItem(const Words& label, bool checked, float width, std::function<void(bool)> onChange)
{
    NineSlice* row = createRow(width);
    place(row, Labels::text(label, kFontSize), Align::MiddleLeft, {kInset, 0});
    CheckboxBase* slide = Checkboxes::slide(checked, {});
    // The whole row is the button. The slide only shows the state, and the row's handler turns it.
    slide->disable();
    place(row, slide->getNode(), Align::MiddleRight, {-kInset, 0});
    Buttons::simple(row, [slide, onChange = std::move(onChange)] {
        // Toggled first, so that isChecked() gives the new state.
        slide->toggle();
        onChange(slide->isChecked());
    });
    return row;
}

Node* DialogSettings::createContactAndPrivacy(const Words& label, const std::string& phone, float width,
                                              Callback onCall, Callback onPrivacy)
{
    NineSlice* row = createRow(width);
    // Twice the height of a switch's row. The row keeps it even where the simple theme leaves the
    // support link out.
    TUI::height(row, 2 * TUI::height(row));
    if (!Features::isSimpleTheme()) {
        // The phone number goes into markup, so it is encoded to be shown as plain text.
        const std::string support = Formats::format(Text::SupportLine, std::string(label), RichText::encode(phone));
        place(row, named("callSupport", createLink(support, std::move(onCall))), Align::MiddleLeft, {kInset, 0});
    }
    const std::string privacy = Formats::format(Text::PrivacyLink, R::text(Text::PrivacyPolicy));
    place(row, named("privacy", createLink(privacy, std::move(onPrivacy))), Align::MiddleRight, {-kInset, 0});
    return row;
}

} // namespace tolvy
