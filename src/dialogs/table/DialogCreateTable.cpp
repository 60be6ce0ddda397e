/*
 * Collects the bet, the number of seats, the mode and a password for a new table and hands them
 * over in one CreateTableData. initContent builds the three rows and sets the starting bet last,
 * because setBetMoneyIndex works on the icons and the fill that addBetRow makes. A press on an
 * icon updates bet_ at once, whereas seats, mode and password are read from their controls only in
 * confirm. Levels passed between the methods count from 1, the indexes of icons and bets from 0.
 */
#include "dialogs/table/DialogCreateTable.h"

#include "core/session/Global.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "network/entities/ServerEntities.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr int kLevels = 4;
constexpr int kBetsToCover = 3;

constexpr float kLabelLeft = 75;
constexpr float kLabelFontSize = 50;
constexpr float kBarLeft = 345;
constexpr float kBetTop = 230;
constexpr float kSeatsTop = 410;
constexpr float kModeTop = 555;
constexpr float kConfirmRise = 30;

// The levels stand on the bar from this far inside its one end to this far inside the other.
constexpr float kLevelInset = 20;
constexpr float kIconHeight = 200;
constexpr float kFillLeft = 6;
constexpr Size kFills[kLevels] = {{23, 24}, {279, 24}, {558, 24}, {838, 24}};

// The seat tabs go by the number of seats.
constexpr int kSeatChoices = 3;
// Must be one of the tab numbers that addSeatsRow creates, 2 to 4.
constexpr int kDefaultSeats = 4;
constexpr int kModeChoices = 2;

constexpr float kPasswordGap = 40;
constexpr Margins kPasswordInsets{10, 5, 10, 5};
constexpr int kLongestPassword = 10;
constexpr float kPasswordFontSize = 40;
constexpr float kModeFontSize = 45;
constexpr float kModeIconGap = 10;

/// A channel without four bets of its own gets the built-in ones.
std::vector<int64_t> betsOf(int channel)
{
    const auto& sent = ServerEntities::getInstance()->betOptions()->bets;
    // addBetRow reads kLevels bets from the result, so a shorter list sent for the channel is
    // passed over as a whole.
    if (channel >= 1 && channel <= std::ssize(sent) && sent[channel - 1].amounts.size() >= kLevels)
        return sent[channel - 1].amounts;
    const auto& builtIn = TableBetOptions::createDefault()->bets;
    // std::max comes before the conversion to size_t, in which a negative channel would become a
    // huge number and pick the last list. Channels 0 and -1 give the first list; with five lists,
    // channel 9 gives the fifth.
    return builtIn[std::clamp<size_t>(std::max(channel, 1), 1, builtIn.size()) - 1].amounts;
}

Sprite* addRow(Node* panel, Text title, float top, Picture barPicture)
{
    Label* label = Labels::text(title, kLabelFontSize);
    Sprite* bar = TSprite::sprite(barPicture);
    panel->addChild(label);
    panel->addChild(bar);
    TUI::alignTopLeft(label, {kLabelLeft, top});
    // The offset counts from the label, which stands at 75: 345 - 75 = 270 brings the bar to 345.
    TUI::alignMiddleLeft(bar, label, {kBarLeft - kLabelLeft, 0});
    return bar;
}

RGTabView* addTabs(Node* bar, int count)
{
    for (int i = 1; i < count; ++i) {
        Sprite* separator = TSprite::sprite(Picture::TabSeparator);
        bar->addChild(separator);
        separator->setPosition(TUI::width(bar) * i / count, TUI::height(bar) / 2);
    }
    RGTabView* tabs = RGTabView::create(Picture::Blank, Picture::Blank, Picture::Blank);
    bar->addChild(tabs);
    // addTab places its buttons by the size of tabs, so the fit has to come first.
    TUI::fit(tabs);
    return tabs;
}

/// `share` says where along the bar the tab's middle lies.
void addTab(RGTabView* tabs, int tab, Picture normal, Picture selected, float share, const std::vector<Node*>& face)
{
    tabs->createTab(tab, normal, selected);
    RGButton* button = tabs->getTabButton(tab);
    button->setPosition(TUI::width(tabs) * share, TUI::height(tabs) / 2);
    Grid* row = Grid::create();
    row->add(face, row->getCellFormat()->setSpacing(kModeIconGap));
    row->updateLayout();
    button->addChild(row->getNode(), 1);
    TUI::center(row->getNode());
}

} // namespace

DialogCreateTable::DialogCreateTable(int8_t channel, std::function<void(CreateTableData*)> onCreate)
    : DialogCommon(Text::CreateTableTitle), bets_(betsOf(channel)), onCreate_(std::move(onCreate))
{}

void DialogCreateTable::initContent(Node* panel)
{
    addBetRow(panel);
    addSeatsRow(panel);
    addModeRow(panel);
    Node* button = Buttons::confirm({}, [this] { confirm(); })->getNode();
    panel->addChild(button);
    TUI::alignBottomCenter(button, {0, -kConfirmRise});
    setBetMoneyIndex(getRecommendBetIndex());
}

void DialogCreateTable::addBetRow(Node* panel)
{
    Sprite* bar = addRow(panel, Text::CreateTableBetLabel, kBetTop, Picture::BetBar);
    bar->addChild(fill_ = TSprite::sprite(Picture::BetBarFill));
    // Four icons have three gaps: a bar 850 wide gives (850 - 40) / 3 = 270, so the icons stand at
    // 20, 290, 560 and 830.
    const float step = (TUI::width(bar) - 2 * kLevelInset) / (kLevels - 1);
    for (int index = 0; index < kLevels; ++index) {
        MoneyIcon* icon =
            named("bet" + std::to_string(index + 1), MoneyIcon::create({step, kIconHeight}, index, bets_[index]));
        icon->setTouchEvent([this, index](Node*, Touch*) { setBetMoneyIndex(index + 1); });
        bar->addChild(icons_.emplace_back(icon));
        TUI::relative(icon, Align::MiddleCenter, Align::MiddleLeft, {kLevelInset + step * index, 0});
    }
}

void DialogCreateTable::addSeatsRow(Node* panel)
{
    Sprite* bar = addRow(panel, Text::CreateTableSeatsLabel, kSeatsTop, Picture::SeatsBar);
    seats_ = addTabs(bar, kSeatChoices);
    // The middles of three equal tabs lie at 1/6, 3/6 and 5/6 of the bar. The tab numbers are the
    // seat counts themselves, which confirm stores unchanged in maxSize.
    addTab(seats_, 2, Picture::SeatsTab, Picture::SeatsTab2Selected, 1 / 6.f,
           {named("seats2", TSprite::sprite(Picture::SeatsIcon2))});
    addTab(seats_, 3, Picture::SeatsTab, Picture::SeatsTab3Selected, 3 / 6.f,
           {named("seats3", TSprite::sprite(Picture::SeatsIcon3))});
    addTab(seats_, 4, Picture::SeatsTab, Picture::SeatsTab4Selected, 5 / 6.f,
           {named("seats4", TSprite::sprite(Picture::SeatsIcon4))});
    seats_->selectTab(kDefaultSeats);

    password_ = named("password", Textboxes::create(TSprite::sprite(Picture::NewPasswordField), kPasswordInsets,
                                                    Text::CreateTablePasswordPlaceholder));
    password_->getEditBox()->setMaxLength(kLongestPassword);
    password_->getEditBox()->setInputFlag(InputFlag::LowerCase);
    password_->setFontSize(kPasswordFontSize);
    panel->addChild(password_->getNode());
    TUI::onRight(password_->getNode(), bar, {kPasswordGap, 0});
}

void DialogCreateTable::addModeRow(Node* panel)
{
    mode_ = addTabs(addRow(panel, Text::CreateTableModeLabel, kModeTop, Picture::ModeBar), kModeChoices);
    addTab(mode_, 0, Picture::ModeTab, Picture::ModeTabCountSelected, 1 / 4.f,
           {TSprite::sprite(Picture::ModeCountIcon), Labels::text(Text::ModeCount, kModeFontSize)});
    addTab(mode_, 1, Picture::ModeTab, Picture::ModeTabWinnerSelected, 3 / 4.f,
           {TSprite::sprite(Picture::ModeWinnerIcon), Labels::text(Text::ModeWinner, kModeFontSize)});
    mode_->selectTab(0);
}

int DialogCreateTable::getRecommendBetIndex() const
{
    int level = static_cast<int>(bets_.size());
    // Dividing the gold, rather than multiplying the bet, cannot overflow. With 2000 gold and bets
    // of 100, 500, 1000 and 5000, 2000 / 3 = 666 rules out the upper two and gives level 2. The
    // loop stops at level 1 even if that bet is not covered.
    while (level > 1 && bets_[level - 1] > Global::getInstance()->getPlayerInfo()->getGold() / kBetsToCover)
        --level;
    return level;
}

void DialogCreateTable::setBetMoneyIndex(int level)
{
    const int chosen = level >= 1 && level <= kLevels ? level - 1 : 0;
    for (int index = 0; index < kLevels; ++index)
        icons_[index]->setActive(index <= chosen, index == chosen);
    TUI::size(fill_, kFills[chosen]);
    // Aligned again after the resize, so that the left end stays at 6 while the right end moves.
    TUI::alignMiddleLeft(fill_, {kFillLeft, 0});
    bet_ = icons_[chosen]->getMoney();
}

void DialogCreateTable::confirm()
{
    CreateTableData* table = CreateTableData::create();
    table->bet = bet_;
    // Seat tabs are numbered 2 to 4 and mode tabs 0 and 1, so the casts to int8_t lose nothing.
    table->maxSize = static_cast<int8_t>(seats_->getSelectedTab());
    table->mode = static_cast<int8_t>(mode_->getSelectedTab());
    table->password = password_->val();
    // This method itself neither sends the record nor closes the dialog.
    callIfSet(onCreate_, table);
}

} // namespace tolvy
