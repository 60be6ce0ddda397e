/*
 * Runs the football betting scene: four tabs with a list each, a footer with the player's
 * standing, and the claiming of wins. The summary is asked for first; its reply selects the match
 * tab, and each selection then loads that tab's list from the server through loadTab and showList.
 * All lists share listArea_, which is locked while a request runs, and one label for an empty
 * list. summary_ and unclaimed_ hold the figures that bets and claims adjust between replies.
 */
#include "minigames/football/FootballBetScene.h"

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "dialogs/Dialogs.h"
#include "ids/Key.h"
#include "minigames/football/BetRow.h"
#include "minigames/football/FootballColumns.h"
#include "network/commands/MiniGameCommands.h"
#include "network/connection/ServerAPI.h"
#include "ui/chrome/SubScene.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/GeneralErrorMessages.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

using namespace pieces;
using namespace footballColumns;
using enum Align;

constexpr const char* kHeaderPicture = "base_assets/bg_header.png";
constexpr float kHelpInset = 10;
constexpr float kTabFontSize = 50;
constexpr float kColumnFontSize = 45;
constexpr float kEmptyFontSize = 50;
constexpr float kFooterFontSize = 40;
constexpr float kRowGap = 10;
constexpr float kBadgeInset = 15;
constexpr float kBadgeFontSize = 40;
constexpr Vec2 kBadgeLabelOffset{-2, 0};
/// A selected tab's button rises to 1.
constexpr int kCaptionZOrder = 2;

} // namespace

std::string FootballBetScene::getRankText(int rank)
{
    // The limit itself still counts as shown: with a limit of 100, rank 100 is written out and
    // rank 101 becomes the text for ranks beyond 100. Zero and negative ranks mean unranked.
    const int limit = AppSettings::getInstance()->getInt(Setting::FootballMaxShownRank);
    if (rank <= 0)
        return Formats::format(Text::Unranked);
    return rank > limit ? Formats::format(Text::FootballRankBeyond, limit) : Formats::format(Text::Rank, rank);
}

ButtonBase* FootballBetScene::createFooterButton(const Words& text, const PictureName& icon, float width)
{
    Sprite* bar = TSprite::sprite(Picture::FootballFooterBar);
    Sprite* emblem = TSprite::sprite(icon);
    Sprite* arrow = TSprite::sprite(Picture::FootballFooterArrow);
    // Half of the emblem and half of the arrow stick out past the bar. With an emblem of 80, an
    // arrow of 40 and a width of 500, the overhang is 60 and the bar is 440 wide, running from 40
    // to 480, so each picture is centred on an end of the bar.
    const float overhang = (TUI::width(emblem) + TUI::width(arrow)) / 2;
    Node* node = box({width > 0 ? width : TUI::width(bar) + overhang, TUI::height(bar)});
    TUI::scaleToWidth(bar, TUI::width(node) - overhang, false);
    put(node, bar, MiddleLeft, {TUI::width(emblem) / 2, 0});
    put(node, emblem, MiddleLeft);
    put(node, arrow, MiddleRight);
    put(node, line(text, kFooterFontSize, Color::Yellow));
    return ButtonDarken::create(node, bar);
}

void FootballBetScene::initBackground(Node*)
{
    setBackground(Picture::FootballBackdrop);
}

void FootballBetScene::initContent(Node*)
{
    // The header comes before the main part, which hangs the list area under tabStrip_ and passes
    // the strip to the tabs.
    initHeader();
    initFooter();
    initMain();
}

void FootballBetScene::initHeader()
{
    Node* content = getContent();
    header_ =
        put(content, SceneHeader::create(Text::FootballTitle, TUI::width(content), false, kHeaderPicture), TopLeft);

    ButtonBase* help = Buttons::simple(Picture::FootballHelpButton, [this] {
        // The page address is read from the settings at the press, not when the scene is built.
        SceneState* page = SceneState::create(SceneId::WebView);
        page->getParams()->set(Key::PageUrl, AppSettings::getInstance()->getString(Setting::FootballHelpUrl));
        switchScene(page);
    });
    Node* helpButton = put(content, named("help", help)->getNode(), TopRight, {-kHelpInset, kHelpInset});
    TUI::keepPlaced(helpButton, [helpButton] { TUI::alignTopRight(helpButton, {-kHelpInset, kHelpInset}); });

    Sprite* strip = TSprite::sprite(Picture::FootballTabStrip);
    tabStrip_ = putUnder(header_, strip, 0);
    TUI::keepPlaced(strip, [this, strip, content] {
        TUI::scaleToWidth(strip, TUI::width(content), false);
        TUI::onBottom(strip, header_, Align::Left);
    });
}

void FootballBetScene::initFooter()
{
    NineSlice* footer = TSprite::scaleSprite(Picture::Footer);
    put(getContent(), footer, BottomLeft);
    TUI::keepPlaced(footer, [this, footer] {
        TUI::size(footer, TUI::width(getContent()), StandingBar::kHeight);
        TUI::alignBottomLeft(footer);
    });
    // The two labels are in the order in which updateBetInfo passes the totals, firstTotal and
    // then secondTotal. The rank shows a pending text until the summary arrives.
    standing_ =
        put(footer, make<StandingBar>(TUI::width(footer), std::vector{Text::TotalStakeLabel, Text::NetWinningsLabel},
                                      Text::RankPending, [this] { switchScene(SceneId::Shop); }));
}

void FootballBetScene::initMain()
{
    Node* content = getContent();
    tabs_ = RGTabView::create(Picture::FootballTab, Picture::FootballTabSelected);
    put(content, tabs_.get());
    TUI::keepPlaced(tabs_, [this, content] {
        tabs_->setContentSize(TUI::size(content));
        TUI::center(tabs_);
    });

    // Heights count from the bottom, so the area reaches from the top of the standing bar to the
    // lower edge of the strip: an edge at 900 and a bar of 120 leave 780.
    listArea_ = putUnder(tabStrip_, box({TUI::width(content), TUI::bottom(tabStrip_) - StandingBar::kHeight}), 0);
    TUI::keepPlaced(listArea_, [this, content] {
        TUI::size(listArea_, TUI::width(content), TUI::bottom(tabStrip_) - StandingBar::kHeight);
        TUI::onBottom(listArea_, tabStrip_, Align::Left);
    });
    emptyLabel_ = put(listArea_, named("empty", line(Text::NoData, kEmptyFontSize)));
    emptyLabel_->setVisible(false);
    TUI::keepPlaced(emptyLabel_, [this] { TUI::center(emptyLabel_); });

    createMatchTab(tabStrip_);
    createOwnerCuocTab(tabStrip_);
    createSysCuocTab(tabStrip_);
    createWinCuocTab(tabStrip_);
    // Added once all four tabs and their lists exist, since loadTab leads to showList, which looks
    // up lists_ by tab.
    tabs_->addOnTabSelectedCallback([this](Ref*, int tab) { loadTab(tab); });
}

// Builds what the tabs have in common: button, caption, title line and scrolling list. The list is
// stored in lists_ under its tab, where showList finds it, and the caption is returned so that a
// caller can still move it.
Label* FootballBetScene::createTab(Tab tab, Node* strip, const std::string& name, Text caption,
                                   const std::vector<std::pair<Text, float>>& columns)
{
    tabs_->createTab(tab);
    Node* button = named(name, tabs_->getTabButton(tab));
    Label* label = line(caption, kTabFontSize);
    // The caption is a child of the tab view and not of the button, so scaling the button does not
    // stretch the text.
    tabs_->addChild(label, kCaptionZOrder);

    Node* header = BetRow::createHeader(Picture::FootballListHeader, columns, kColumnFontSize,
                                        [] { return TSprite::sprite(Picture::FootballHeaderDivider); });
    tabs_->addTabChild(tab, put(listArea_, header, TopLeft));

    GridView* list = lists_[tab] = named("list", GridView::create());
    list->setVScroll();
    list->getGrid()->getFormat()->setCellSpacing({0, kRowGap});
    tabs_->addTabChild(tab, put(listArea_, list, BottomLeft));
    // The list comes after the area that holds it, so the area has its width by then.
    TUI::keepPlaced(list, [this, tab, strip, button, label, header, list] {
        const float width = TUI::width(listArea_);
        // The tabs share the width equally and the tab's value is its position: four tabs on a
        // width of 1920 get 480 each, and the one with value 2 starts at 960.
        const float tabWidth = width / static_cast<float>(TabCount);
        TUI::scaleTo(button, tabWidth, TUI::height(strip));
        TUI::anchorPos(button, BottomLeft, {tabWidth * static_cast<float>(tab), TUI::bottom(strip)});
        TUI::alignCenter(label, button);
        TUI::scaleToWidth(header, width);
        TUI::alignTopLeft(header);
        // The rows are drawn for the whole width, and scaled to it.
        list->getGrid()->getFormat()->setColumns({width});
        for (Node* row : list->getGrid()->getNode()->getChildren())
            TUI::scaleToWidth(row, width);
        // The list gets the height left below the title line, so the header has to be scaled and
        // placed before its lower edge is read.
        list->setContentSize({width, TUI::bottom(header)});
        list->updateLayout();
        TUI::alignBottomLeft(list);
    });
    return label;
}

void FootballBetScene::createMatchTab(Node* strip)
{
    using enum Text;
    // Handicap and over/under have one title each over two columns of the row, the line and the
    // odds, so their widths are added up.
    createTab(Matches, strip, "matchesTab", MatchesTab,
              {{TimeColumn, kTime},
               {MatchColumn, kMatch},
               {HandicapColumn, kHandicapLine + kOdds},
               {OverUnderColumn, kHandicapLine + kOdds},
               {BetExactScore, kExactScore}});
}

void FootballBetScene::createOwnerCuocTab(Node* strip)
{
    using enum Text;
    createTab(OwnBets, strip, "ownBetsTab", OwnBetsTab,
              {{TimeColumn, kTime},
               {MatchColumn, kOwnMatch},
               {PickColumn, kOwnPickName + kPickValue},
               {BetAmountColumn, kStake},
               {OutcomeColumn, kOutcome},
               {FinalScoreColumn, kFinalScore}});
}

void FootballBetScene::createSysCuocTab(Node* strip)
{
    // The match title covers three columns of the row, team, dash and team, so kPairedMatch has to
    // match their sum for the titles to stand over their cells.
    createTab(LatestBets, strip, "latestBetsTab", Text::LatestBets,
              {{Text::TimeColumn, kTime},
               {Text::MatchColumn, kPairedMatch},
               {Text::BettorColumn, kLatestPickName + kPickValue},
               {Text::StakeColumn, kLatestStake}});
}

void FootballBetScene::createWinCuocTab(Node* strip)
{
    using enum Text;
    Label* caption = createTab(Winnings, strip, "winningsTab", WinningsTab,
                               {{TimeColumn, kTime},
                                {MatchColumn, kPairedMatch},
                                {AmountWonColumn, kAmountWon},
                                {WinNoteColumn, kWinNote},
                                {ClaimColumn, kClaim}});

    // The badge sits inside the tab, beside its caption: above it, it would cover the help button and the caption.
    Node* button = tabs_->getTabButton(Winnings);
    badge_ = named("unclaimed", TSprite::sprite(Picture::FootballUnclaimedBadge));
    put(getContent(), badge_.get());
    TUI::keepPlaced(badge_, [this, button] {
        TUI::relative(badge_, MiddleRight, MiddleRight, button, {-kBadgeInset, 0});
    });
    badgeLabel_ = put(badge_, line("", kBadgeFontSize));
    // A caption that would reach the badge moves to the left of it, smaller if need be.
    const float badgeRoom = TUI::fullWidth(badge_) + kBadgeInset;
    // With a button of 480, a badge of 60 and the inset of 15, badgeRoom is 75 and a centred
    // caption may be 300 wide. One of 320 only moves 37.5 to the left; one of 400 is first shrunk
    // to 480 - 75 - 30 = 375.
    if (TUI::width(caption) / 2 > TUI::fullWidth(button) / 2 - badgeRoom - kBadgeInset) {
        const float captionRoom = TUI::fullWidth(button) - badgeRoom - 2 * kBadgeInset;
        if (TUI::width(caption) > captionRoom)
            Labels::shrinkToFit(caption, captionRoom);
        TUI::alignCenter(caption, button, {-badgeRoom / 2, 0});
    }
    // Hides the badge until the summary brings the real count. It needs both the badge and its
    // label, so it comes last.
    showUnclaimed(0);
}

void FootballBetScene::onInit()
{
    Loadings::lockNode(listArea_);
    FootballBetInfoCommand::send(guarded(this, [this](FootballBetInfoData* summary) { whenSummary(summary); }));
}

void FootballBetScene::whenSummary(FootballBetInfoData* summary)
{
    // Stored first because updateBetInfo works on summary_. The lock is lifted before the tab is
    // selected, since loadTab takes it again for the list.
    summary_ = summary;
    Loadings::unlockNode(listArea_);
    updateBetInfo(0, 0, 0);
    showUnclaimed(summary->unclaimedCount);
    tabs_->selectTab(Matches);
}

// Adds to the totals kept in summary_ and shows them again, so zeros only refresh the display. A
// rank of 0 or less means no news and leaves the old rank: a new bet of 5000 raises firstTotal by
// 5000 and changes nothing else.
void FootballBetScene::updateBetInfo(int64_t firstDelta, int64_t secondDelta, int rank)
{
    summary_->firstTotal += firstDelta;
    summary_->secondTotal += secondDelta;
    if (rank > 0)
        summary_->rank = rank;
    standing_->showStanding({summary_->firstTotal, summary_->secondTotal}, getRankText(summary_->rank));
}

void FootballBetScene::showUnclaimed(int count)
{
    // Never falls below zero, even when a claim is counted off after the count has reached 0.
    unclaimed_ = std::max(0, count);
    badge_->setVisible(unclaimed_ > 0);
    badgeLabel_->setText(std::to_string(unclaimed_));
    // Centred again after each change, as the width of the text depends on the number.
    TUI::alignCenter(badgeLabel_, kBadgeLabelOffset);
}

// Replaces the list of one tab with the entries of a reply, each turned into a row by the given
// member function. A late reply still fills its own list, but the shared lock and the label for an
// empty list are touched only if its tab is the selected one.
template <class Entry>
void FootballBetScene::showList(Tab tab, const RecordList<Entry>& entries,
                                Node* (FootballBetScene::*createItem)(Entry*))
{
    // The player may have moved on to another tab, which then waits for a reply of its own.
    if (tabs_->getSelectedTab() == tab) {
        Loadings::unlockNode(listArea_);
        emptyLabel_->setVisible(entries.empty());
    }
    GridView* list = lists_[tab];
    // Every selection of a tab loads it again, so the old rows have to go or they would be listed
    // twice.
    list->getGrid()->clear();
    for (Entry* entry : entries)
        list->getGrid()->add((this->*createItem)(entry));
    list->updateLayout();
    list->scrollToTop();
}

void FootballBetScene::loadTab(int tab)
{
    Loadings::lockNode(listArea_);
    // Hidden while loading, so the last tab's empty note does not stand in for a list still to
    // come.
    emptyLabel_->setVisible(false);
    switch (tab) {
    case Matches:
        return FootballAllTranDauCommand::send(guarded(this, [this](FootballMatchListData* reply) {
            showList(Matches, reply->matches, &FootballBetScene::createMatchItem);
        }));
    case OwnBets:
        return FootballAllPlayerCuocCommand::send(guarded(this, [this](PlayerCuocListData* reply) {
            showList(OwnBets, reply->cuocs, &FootballBetScene::createOwnerCuocItem);
        }));
    case LatestBets:
        return FootballLastedCuocCommand::send(guarded(this, [this](SystermCuocListData* reply) {
            showList(LatestBets, reply->cuocs, &FootballBetScene::createSysCuocItem);
        }));
    case Winnings:
        return FootballAllWinningCommand::send(guarded(this, [this](WinCuocListData* reply) {
            showList(Winnings, reply->cuocs, &FootballBetScene::createWinCuocItem);
            const auto isUnclaimed = [](const WinCuocData* win) { return win->claimed == 0; };
            // The full list is at hand here, so the count is taken afresh and replaces the one
            // kept by subtraction: claimed values of 0, 1 and 0 give 2.
            showUnclaimed(static_cast<int>(std::ranges::count_if(reply->cuocs, isUnclaimed)));
        }));
    }
}

void FootballBetScene::openBet(KeoKind kind, FootballMatchData* match)
{
    // Both dialogs are opened with the same arguments, so only the function differs. The amount
    // they report back is added to the first total without asking the server for a new summary.
    const auto open = kind == KeoKind::ExactScore ? Dialogs::inputTySo : Dialogs::placeCuoc;
    open(KeoData::create(kind, match), guarded(this, [this](int64_t amount) { updateBetInfo(amount, 0, 0); }));
}

void FootballBetScene::claim(int32_t cuocId, Callback markRow)
{
    // Locks the whole list area while the claim is under way. Success and refusal each lift the
    // lock; the last handler loads the winnings again instead.
    Loadings::lockNode(listArea_);
    const auto shown = guarded(this, [this, markRow = std::move(markRow)](ClaimWinCuocData* paid) {
        markRow();
        whenClaimed(paid);
    });
    // Told wherever the player is by then, as the win would be.
    const auto refused = [unlock = guarded(this, [this] { Loadings::unlockNode(listArea_); })](
                             ClaimWinCuocFailureData* refusal) mutable {
        unlock();
        Toasts::answer(GeneralErrorMessages::get(refusal));
    };
    // settleClaim uses nothing of the scene, while shown is tied to it, so the notice of the win
    // does not depend on the list still being there.
    FootballClaimWinCuocCommand::send(cuocId, settled(settleClaim, shown), refused,
                                      // Whether the win was paid is for the list to say again.
                                      guarded(this, [this] { loadTab(Winnings); }));
}

void FootballBetScene::settleClaim(const ClaimWinCuocData* paid)
{
    // The text is made now and copied into the action, which may run later and so holds no pointer
    // to the reply.
    const std::string amount = Formats::number(paid->golds);
    SceneManager::getInstance()->addPendingAction([amount] {
        DialogNotice::alert(Text::WinClaimedTitle, Formats::format(Text::WinClaimed, amount, amount), {}, {}, {});
    });
}

void FootballBetScene::whenClaimed(const ClaimWinCuocData* paid)
{
    Loadings::unlockNode(listArea_);
    // A claim brings a new rank but leaves both totals as they are. One win fewer is left to
    // claim, so a badge of 3 becomes 2 and a badge of 1 disappears.
    updateBetInfo(0, 0, paid->rank);
    showUnclaimed(unclaimed_ - 1);
}

} // namespace tolvy
