/*
 * Builds two football bet dialogs, one for a listed bet and one for an exact score, from the
 * pieces they share in DialogBet: the match header, the gold fields and the sending of the bet.
 * Typing a stake updates the winnings at once. Confirming an exact score checks the scores and
 * passes them on to place, which checks the stake, locks the dialog and sends the bet. keo_, the
 * bet on offer, supplies the teams, the ratio and the winnings throughout.
 */
#include "minigames/football/BetDialogs.h"

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "ids/Token.h"
#include "minigames/Pieces.h"
#include "minigames/football/FootballBetUtil.h"
#include "minigames/football/FootballTeamLogo.h"
#include "network/commands/MiniGameCommands.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/GeneralErrorMessages.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

using namespace pieces;
using enum Align;

constexpr float kFontSize = 40;
constexpr float kGap = 15;
constexpr float kWideGap = 40;

constexpr Size kDash{46, 8};
constexpr float kDashTop = 52;
constexpr float kCloseButtonRoom = 150;
/// The favourite's red would be hard to read on the header itself.
constexpr Size kHeadPlate{1130, 96};
constexpr float kHeadPlateTop = 9;
constexpr Margins kHeadPlateCaps{24, 24, 24, 24};

constexpr float kWinningsShift = 20;
constexpr float kIconShare = 0.7f;
constexpr float kFieldPadding = 5;
constexpr Color kStakeTint{222, 179, 226};
// Twelve digits are too many for an int but fit easily in the int64_t that parseStake's result is
// kept in.
constexpr int kStakeDigits = 12;

namespace odds {
constexpr Vec2 kPickAt{50, 160};
constexpr float kRatioX = 990;
constexpr float kPanelTop = 245;
constexpr float kFieldsTop = 40;
constexpr float kFieldGap = 5;
constexpr float kNoteFontSize = 36;
constexpr Size kNoteSize{545, 170};
// This figure appears in the hint alone; the amount itself is checked against
// Setting::FootballMinBet in objectionTo.
constexpr int64_t kAdvertisedMinimum = 100'000;
constexpr float kConfirmRise = 25;
} // namespace odds

namespace score {
constexpr float kTitleFontSize = 60;
constexpr float kTitleTop = 130;
constexpr float kPanelTop = 200;
constexpr float kDashTop = 85;
constexpr float kBoxShift = 110;
constexpr float kBoxFontSize = 55;
constexpr int kDigits = 3;
constexpr float kFieldsTop = 200;
constexpr float kFieldGap = 3;
constexpr float kDividerHeight = 160;
constexpr float kDividerRise = 60;
constexpr float kPayoutRise = 5;
constexpr float kConfirmRise = 35;
} // namespace score

TextboxBase* numberBox(Node* field, float left, Text placeholder, float fontSize, int digits)
{
    // The left margin is the caller's, because the stake's text has to start after the gold icon,
    // while a score box has no icon and passes the plain gap.
    TextboxBase* textbox = Textboxes::create(field, {left, kFieldPadding, kGap, kFieldPadding}, placeholder);
    EditBox* box = textbox->getEditBox();
    box->setFontSize(fontSize);
    box->setPlaceholderFontSize(fontSize);
    box->setInputMode(InputMode::Numeric);
    box->setMaxLength(digits);
    return textbox;
}

/// Returns the field's gold icon.
Node* addGoldField(Node* panel, Text caption, Vec2 at, float gap)
{
    Node* label = put(panel, line(caption, kFontSize), TopLeft, at);
    Node* field = putUnder(label, TSprite::sprite(Picture::FootballAmountField), gap);
    // The icon's parent is the field, so callers get both from this one result: the field to put
    // things in or under, the icon to line them up after.
    return put(field, goldIcon(TUI::height(field) * kIconShare), MiddleLeft, {kGap, 0});
}

void addDivider(Node* panel, float height, float rise)
{
    Sprite* divider = TSprite::sprite(Picture::Divider);
    TUI::scaleToHeight(divider, height, false);
    put(panel, divider, BottomCenter, {0, -rise});
}

/// A divider at `x`, level with `first`, and after it a caption and a value.
void addTerm(Node* first, float x, Text caption, const std::string& value, Color color)
{
    // putAfter sets the divider level with `first`; the next line then replaces its x, so the
    // columns keep their places however wide the pick's name is.
    Node* divider = putAfter(first, TSprite::sprite(Picture::Divider), 0);
    TUI::anchorPosX(divider, Center, x);
    Node* label = putAfter(divider, line(caption, kFontSize), kGap);
    putAfter(label, Labels::text(value, kFontSize, FontStyle::Bold), kWideGap)->setColor(color);
}

Label* note(const std::string& text)
{
    return Labels::text(text, odds::kNoteFontSize, FontStyle::Regular, odds::kNoteSize, TextAlign::Left,
                        TextVAlign::Top);
}

/// Empty when the amount can be staked.
Words objectionTo(const std::string& amountText)
{
    const int minimum = AppSettings::getInstance()->getInt(Setting::FootballMinBet);
    const int64_t amount = FootballBetUtil::parseStake(amountText);
    // An empty text and one of nothing but dots both count as no stake, so the player is asked for
    // one and not told that 0 is too small.
    if (amountText.find_first_not_of('.') == std::string::npos)
        return Text::StakeRequired;
    // Both limits are themselves allowed. With a minimum of 1,000 and 5,000 gold, 999 is too
    // small, 1,000 and 5,000 pass, and 5,001 is above the gold.
    if (amount < minimum)
        return Formats::format(Text::StakeTooSmall, Formats::number(minimum));
    return amount > Global::getInstance()->getPlayerInfo()->getGold() ? Words(Text::StakeAboveGold) : Words();
}

} // namespace

void DialogBet::addMatchHead(Node* frame)
{
    NineSlice* plate = TSprite::scaleSprite(kHeadPlateCaps, Picture::FootballAmountField);
    TUI::size(plate, kHeadPlate);
    put(frame, plate, TopCenter, {0, kHeadPlateTop});
    Node* dash = put(frame, TUI::rect(Color::White, kDash), TopCenter, {0, kDashTop});
    // What one team's name and logo may take up: half of the frame beside the dash, less the gap
    // and the room for the close button. A frame 1,200 wide leaves 577 - 40 - 150 = 387. Both
    // teams get the same, which keeps the header even.
    const float room = (TUI::width(frame) - kDash.width) / 2 - kWideGap - kCloseButtonRoom;
    // True asks for team 1 and false for the other, as in addTerms.
    TUI::onLeft(put(frame, FootballTeamLogo::of(keo_->match, true, room)), dash, {-kWideGap, 0});
    putAfter(dash, FootballTeamLogo::of(keo_->match, false, room), kWideGap);
}

Node* DialogBet::addStakeField(Node* panel, float top, float gap)
{
    Node* icon = addGoldField(panel, Text::StakeLabel, {kGap, top}, gap);
    stakeBox_ = numberBox(icon->getParent(), TUI::rightMost(icon), Text::StakePlaceholder, kFontSize, kStakeDigits);
    stakeBox_->getEditBox()->setFontColor(kStakeTint);
    // This writes into winningsLabel_, so an initContent that calls addStakeField must call
    // addWinningsField as well, before the player can type.
    stakeBox_->onChange([this](const std::string& text) { showWinnings(text); });
    return named("stake", icon->getParent());
}

Node* DialogBet::addWinningsField(Node* panel, float top, float gap)
{
    Node* icon = addGoldField(panel, Text::WinningsLabel, {TUI::width(panel) / 2 + kWinningsShift, top}, gap);
    winningsLabel_ = putAfter(icon, named("winnings", line("", kFontSize)), kGap);
    return icon->getParent();
}

void DialogBet::showWinnings(const std::string& amountText)
{
    // Read before the text changes, since the new number has another width; aligning to the old
    // edge makes the label grow to the right, away from the icon.
    const float left = TUI::left(winningsLabel_);
    // Nothing is checked here, so an amount that place would refuse still shows what it would win.
    winningsLabel_->setText(
        Formats::number(FootballBetUtil::getWinnings(keo_, FootballBetUtil::parseStake(amountText))));
    TUI::alignMiddleLeft(winningsLabel_, {left, 0});
}

void DialogBet::addConfirmButton(Node* frame, float rise, Callback onClick)
{
    put(frame, Buttons::confirm(Text::Confirm, std::move(onClick))->getNode(), BottomCenter, {0, -rise});
}

void DialogBet::place(const std::string& amountText, int score1, int score2)
{
    // A refused amount leaves the dialog open and unlocked, so the player can correct it.
    if (const Words objection = objectionTo(amountText); !objection.empty()) {
        Toasts::top(objection);
        return;
    }
    // Keeps a second press of Confirm from sending the bet again. Each ending that finds the
    // dialog open has to unlock the content.
    Loadings::lockNode(getContent());
    // The part of a success that touches the dialog, kept apart from the part that must happen
    // even when the dialog is gone.
    const auto shown = whileOpen([this](PlaceCuocData*) {
        Loadings::unlockNode(getContent());
        close();
    });
    FootballPlaceCuocCommand::send(
        keo_->match->matchId, keo_->kind, FootballBetUtil::parseStake(amountText), score1, score2,
        // The server has taken the stake whether or not the dialog, or its scene, is still there.
        settled(
            [onPlaced = onPlaced_](PlaceCuocData* placed) {
                // onPlaced is a copy of the member, and this lambda does not capture the dialog,
                // so it can run after the dialog has been destroyed.
                callIfSet(onPlaced, placed->amount);
                SceneManager::getInstance()->addPendingAction([] { DialogNotice::alert(Text::BetPlaced); });
            },
            shown),
        whileOpenOr(
            [this](PlaceCuocFailureData* refusal) {
                // The dialog stays open after a refusal, with the amount still in its box for
                // another try.
                Loadings::unlockNode(getContent());
                DialogNotice::alert(GeneralErrorMessages::get(refusal));
            },
            [](PlaceCuocFailureData* refusal) {
                // The message is made now and captured as a string, because the action runs later,
                // when `refusal` may no longer exist.
                const std::string message = GeneralErrorMessages::get(refusal);
                SceneManager::getInstance()->addPendingAction([message] { DialogNotice::alert(message); });
            }),
        // The balances now say whether the stake was taken; left open, the dialog would invite the same bet again.
        whileOpen([this] {
            Loadings::unlockNode(getContent());
            close();
        }));
}

void DialogPlaceCuoc::initContent(Node* frame)
{
    addMatchHead(frame);
    addTerms(frame);

    Node* panel = put(frame, Picture::FootballBetPanel, TopCenter, {0, odds::kPanelTop});
    putUnder(addStakeField(panel, odds::kFieldsTop, odds::kFieldGap),
             note(Formats::sprintf(Text::MinimumStakeHint, Formats::number(odds::kAdvertisedMinimum))), kGap);
    addDivider(panel, TUI::height(panel), 0);
    putUnder(addWinningsField(panel, odds::kFieldsTop, odds::kFieldGap), note(FootballBetUtil::getKeoDes(keo_)), kGap);
    // The box is read when the button is pressed, so the bet carries the amount as it stands then.
    addConfirmButton(frame, odds::kConfirmRise, [this] { onProcessCuoc(stakeBox_->val()); });
}

void DialogPlaceCuoc::addTerms(Node* frame)
{
    const float middle = TUI::width(frame) / 2;
    Node* pick = put(frame, line(Text::BetPickLabel, kFontSize), TopLeft, odds::kPickAt);
    // Holds for the over and under bets; a handicap replaces it below, along with the plain name
    // of the pick.
    Text valueCaption = keo_->kind == KeoKind::Over ? Text::OverLineLabel : Text::UnderLineLabel;
    if (FootballBetUtil::isHandicap(keo_)) {
        // The team has to fit between the caption and the divider at the middle, with a gap on
        // either side. With the middle at 600 and the caption ending at 200, that leaves 600 - 200
        // - 30 = 370.
        const float room = middle - TUI::rightMost(pick) - 2 * kGap;
        putAfter(pick, FootballTeamLogo::of(keo_->match, keo_->kind == KeoKind::Team1, room), kGap);
        valueCaption = Text::HandicapLabel;
    } else {
        putAfter(pick, line(FootballBetUtil::getKeoName(keo_), kFontSize), kGap);
    }
    addTerm(pick, middle, valueCaption, FootballBetUtil::getKeoValue(keo_, true), Color::White);
    // Starts from the pick again, not from the term before it, so both terms sit at the same
    // height and a long value does not move the ratio.
    addTerm(pick, odds::kRatioX, Text::RatioLabel, Formats::toString(FootballBetUtil::getKeoRatio(keo_)),
            FootballBetUtil::getRatioColor(keo_));
}

void DialogInputTyso::initContent(Node* frame)
{
    addMatchHead(frame);
    put(frame, line(Text::ExactScoreTitle, score::kTitleFontSize, FootballBetUtil::kBlue), TopCenter,
        {0, score::kTitleTop});

    Node* panel = put(frame, Picture::FootballBetPanel, TopCenter, {0, score::kPanelTop});
    // The dash is the fixed point of the score row: the two boxes are placed from it, so it has to
    // be there first.
    Node* dash = put(panel, line(R::text(Token::Minus), kFontSize), TopCenter, {0, score::kDashTop});
    const auto addScoreBox = [&](const std::string& name, const TUI::Beside& side, float shift) {
        Node* field = named(name, put(panel, Picture::FootballScoreField));
        side(field, dash, {shift, 0});
        return numberBox(field, kGap, Text::ScorePlaceholder, score::kBoxFontSize, score::kDigits);
    };
    // The shifts have opposite signs because each box moves away from the dash, 110 to its own
    // side.
    score1Box_ = addScoreBox("score1", TUI::onLeft, -score::kBoxShift);
    score2Box_ = addScoreBox("score2", TUI::onRight, score::kBoxShift);

    addStakeField(panel, score::kFieldsTop, score::kFieldGap);
    addDivider(panel, score::kDividerHeight, score::kDividerRise);
    addWinningsField(panel, score::kFieldsTop, score::kFieldGap);
    const std::string times = Formats::number(keo_->match->getRatio(KeoKind::ExactScore).whole());
    put(panel, line(Formats::format(Text::ExactScorePayout, times), kFontSize), BottomCenter, {0, -score::kPayoutRise});
    // All three boxes are read at the press, and the scores are checked before the stake.
    addConfirmButton(frame, score::kConfirmRise,
                     [this] { onProcessCuoc(score1Box_->val(), score2Box_->val(), stakeBox_->val()); });
}

void DialogInputTyso::onProcessCuoc(const std::string& score1Text, const std::string& score2Text,
                                    const std::string& amountText)
{
    // 0 is a real score, so an empty box is marked by -1 instead. A bet on 0 to 0 goes through,
    // while a 2 beside an empty box brings the message.
    const int score1 = score1Text.empty() ? -1 : Formats::toInt(score1Text);
    const int score2 = score2Text.empty() ? -1 : Formats::toInt(score2Text);
    if (score1 < 0 || score2 < 0)
        Toasts::top(Text::ScoreRequired);
    else
        place(amountText, score1, score2);
}

} // namespace tolvy
