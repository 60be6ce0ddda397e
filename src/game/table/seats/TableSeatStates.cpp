/*
 * Shows what has happened to a seat as panels over its avatar, and at the own seat with a banner
 * too. Panels and banners are built once, hidden, as children of the deck; showing a panel lays it
 * out, centres it on the avatar and raises it. A win or a loss returns an action in which the
 * amount, the word and then any banner slide in. Places of rest are worked out from where the
 * avatar or the seat now lies, so they hold after the screen changes shape.
 */
#include "game/table/seats/TableSeatStates.h"

#include "core/util/Log.h"
#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "ids/Clip.h"
#include "ui/layout/TSprite.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr Size kInstantWinSize{270, 95};
constexpr float kSlideSeconds = 0.5f;
constexpr float kOutcomeSlide = 100;
constexpr float kBannerSlide = 400;
constexpr float kBannerDelay = 0.2f;
/// Between the own banner and the own mark, and the edge of the screen.
constexpr float kBannerGap = 20;
constexpr float kMoneyRise = 50;
constexpr float kMoneySeconds = 2;
/// A wider amount would lie over the cards that are turned up beside the avatar.
constexpr float kAmountWidth = 230;

void setAmount(BitmapLabel* label, int64_t amount)
{
    // A number that fits keeps its size and a wider one shrinks to the limit: a width of 460 gives
    // 230 / 460 = 0.5, a width of 100 gives 230 / 230 = 1.
    label->setString(Formats::number(amount, true));
    label->setScale(kAmountWidth / std::max(kAmountWidth, label->getContentSize().width));
}

/// Takes the node to the right of where it rests now; the step brings it bouncing back.
ScriptAction* bounceIn(Node* node, float distance, float delay, Key name, std::function<Vec2()> home)
{
    // The node is moved at once, while the rest waits for the action to run. home gives the
    // starting point here and is then handed on as the goal of the move.
    node->setPosition(home() + Vec2(distance, 0));
    Action* back = act::moveTo(kSlideSeconds, std::move(home))->eased(ease::bounceOut);
    return NodeAction::create(node, act::sequence({act::show(), act::delay(delay), back}), R::text(name));
}

/// Where it is now.
ScriptAction* bounceIn(Node* node, float distance, float delay, Key name)
{
    // The position is copied before the other overload shifts the node; read later, it would be
    // the shifted one.
    return bounceIn(node, distance, delay, name, [home = node->getPosition()] { return home; });
}

} // namespace

OtherStates::OtherStates(TableSeat* seat) : TableSeatStates(seat)
{
    observe_ = createPanel("observing", {TSprite::sprite(Picture::ObservingMark)});
    pass_ = createPanel("passed", {createAnimation(Animation::Pass)});
    win_ = createOutcome("won", Labels::gold(""), Picture::WinMark);
    lose_ = createOutcome("lost", Labels::silver(""), Picture::LoseMark);

    gain_ = Labels::gold("");
    loss_ = Labels::silver("");
    moneyChange_ = createPanel("moneyChange", {gain_, loss_});

    instantWinTitle_ = createAnimation(Animation::HandName, R::text(Clip::InstantWin), false);
    // The callback holds a plain pointer, since a retained one would have the title keep itself
    // alive.
    instantWinTitle_->onCompleted([title = instantWinTitle_.get()] { title->play(R::text(Clip::InstantWinIdle)); });
    Node* box = Node::create();
    // The panel is laid out around this box, so its size does not hang on the animation's.
    box->setContentSize(kInstantWinSize);
    TUI::center(addTo(box, instantWinTitle_.get()));
    instantWin_ = createPanel("instantWin", {box});
}

Grid* OtherStates::createPanel(const std::string& name, const std::vector<Node*>& rows) const
{
    Grid* panel = named(name, Grid::create());
    panel->addCells(rows);
    addHidden(seat_->getTable()->getDeck(), panel->getNode());
    // The seats are placed before the deck's children, so the avatar is where it now lies.
    TUI::keepPlaced(panel->getNode(), [this, panel] { place(panel); });
    return panel;
}

Vec2 OtherStates::restingPlace(const Grid* panel) const
{
    Node* node = panel->getNode();
    // The panel's own position cancels out, so the answer is the same while it is moving. With the
    // avatar's centre at 160, a panel at 100 is 60 away and one at 130 is 30 away, and both come
    // to 160.
    return TUI::pos(node) + TUI::getOffset(node, Align::MiddleCenter, Align::MiddleCenter, seat_->getAvatar());
}

void OtherStates::place(Grid* panel) const
{
    panel->getNode()->setPosition(restingPlace(panel));
    // Comes after the centring, so near an edge the panel may end up off the avatar's centre.
    panel->ensureVisible({});
}

OtherStates::Outcome OtherStates::createOutcome(const std::string& name, BitmapLabel* amount, Picture mark) const
{
    Node* word = TSprite::sprite(mark);
    TUI::scaleToWidth(word, kAmountWidth);
    return {amount, word, createPanel(name, {amount, word})};
}

void OtherStates::show(Grid* panel, Vec2 offset) const
{
    panel->getNode()->setVisible(true);
    // A text may have changed since the last layout, and the centring needs the new size.
    panel->updateLayout();
    place(panel);
    // The offset counts downward while the node's y grows upward, so {0, 50} puts the panel 50
    // below its place.
    panel->getNode()->setPosition(panel->getNode()->getPosition() + Vec2(offset.x, -offset.y));
    TableDeck::raise(panel->getNode());
}

void OtherStates::showAlone(Grid* panel)
{
    // Has to come before the fade, because it also unfades the avatar. At the own seat the call
    // reaches the override, which takes the banners away as well.
    hideAll();
    show(panel);
    seat_->fade();
}

void OtherStates::hideAll()
{
    for (Grid* panel : marks())
        panel->getNode()->setVisible(false);
    seat_->unfade();
}

void OtherStates::hideMoneyChange()
{
    moneyChange_->getNode()->setVisible(false);
}

void OtherStates::raise()
{
    // The money change is not among the marks, so it is neither raised here nor hidden by
    // hideAll().
    for (Grid* panel : marks()) {
        if (panel->getNode()->isVisible())
            TableDeck::raise(panel->getNode());
    }
}

float OtherStates::marksRight() const
{
    float right = 0;
    for (Grid* panel : marks()) {
        Node* node = panel->getNode();
        // A panel may stand away from its place of rest, so its edge is shifted by the difference.
        // An edge at 400 on a panel at 300 that belongs at 200 counts as 300.
        if (node->isVisible())
            right = std::max(right, TUI::rightMost(node) + restingPlace(panel).x - TUI::posX(node));
    }
    return right;
}

void OtherStates::showToiTrang()
{
    // Unlike showAlone(), this leaves the other marks and the avatar's colour as they are.
    show(instantWin_);
    instantWinTitle_->play();
}

ScriptAction* OtherStates::showWin(int64_t amount)
{
    return showOutcome(win_, amount, Key::WinAmountStep, Key::WinMarkStep);
}

ScriptAction* OtherStates::showLose(int64_t amount)
{
    return showOutcome(lose_, amount, Key::LoseAmountStep, Key::LoseMarkStep);
}

ScriptAction* OtherStates::showOutcome(const Outcome& outcome, int64_t amount, Key amountStep, Key markStep)
{
    // The grid leaves no room for what is hidden.
    const auto setShown = [&outcome](bool shown) {
        outcome.amount->setVisible(shown);
        outcome.mark->setVisible(shown);
    };
    setAmount(outcome.amount, amount);
    // Both parts are shown while the panel is laid out, so that each gets its row. Then they are
    // hidden again, and each comes back when its own slide starts. The slides take the positions
    // from this layout as their goals.
    setShown(true);
    showAlone(outcome.panel);
    setShown(false);
    return step::inTurn(
        {bounceIn(outcome.amount, kOutcomeSlide, 0, amountStep), bounceIn(outcome.mark, kOutcomeSlide, 0, markStep)});
}

ScriptAction* OtherStates::showMoneyChange(int64_t amount)
{
    debug("OtherStates::showMoneyChange %d", amount);
    if (amount != 0) {
        setAmount(amount > 0 ? gain_ : loss_, amount);
        gain_->setVisible(amount > 0);
        loss_->setVisible(amount < 0);
    }
    show(moneyChange_, {0, kMoneyRise});
    // The panel starts 50 too low, rises for half a second, stays for two and then hides itself.
    Action* rise = act::moveTo(kSlideSeconds, [this] { return restingPlace(moneyChange_); })->eased(Effects::settle());
    return NodeAction::create(moneyChange_->getNode(), act::sequence({rise, act::delay(kMoneySeconds), act::hide()}));
}

MyStates::MyStates(TableSeat* seat)
    : OtherStates(seat),
      winBanner_(createBanner("winBanner", Picture::WinBanner, Picture::WinBannerWords)),
      loseBanner_(createBanner("loseBanner", Picture::LoseBanner, Picture::LoseBannerWords))
{}

Node* MyStates::createBanner(const std::string& name, Picture ground, Picture words) const
{
    Node* banner = addHidden(seat_->getTable()->getDeck(), named(name, TSprite::sprite(ground)));
    TUI::center(addTo(banner, TSprite::sprite(words)));
    TUI::keepPlaced(banner, [this, banner] { banner->setPosition(restingPlace(banner)); });
    return banner;
}

Vec2 MyStates::restingPlace(Node* banner) const
{
    // Centred on the seat where there is room. On a narrower screen it moves off the own mark, and shrinks to what is
    // left before the edge.
    const float left = marksRight() + kBannerGap;
    // With the marks ending at 300 and a parent 1000 wide, left is 320 and room is 660. A banner
    // 880 wide is scaled to 0.75, and with its anchor in the middle its x is at least 320 + 330 =
    // 650, so it ends at 980.
    const float room = TUI::width(banner->getParent()) - kBannerGap - left;
    banner->setScale(std::min(1.f, room / banner->getContentSize().width));
    Vec2 place = TUI::pos(banner) + TUI::getOffset(banner, Align::MiddleCenter, Align::MiddleCenter, seat_);
    place.x = std::max(place.x, left + TUI::fullWidth(banner) * TUI::anchorX(banner));
    return place;
}

void MyStates::hideAll()
{
    OtherStates::hideAll();
    winBanner_->setVisible(false);
    loseBanner_->setVisible(false);
}

ScriptAction* MyStates::showWin(int64_t amount)
{
    // The base call hides an earlier banner through hideAll() before the new one is lined up.
    return step::inTurn({OtherStates::showWin(amount), showBanner(winBanner_, Key::WinBannerStep)});
}

ScriptAction* MyStates::showLose(int64_t amount)
{
    return step::inTurn({OtherStates::showLose(amount), showBanner(loseBanner_, Key::LoseBannerStep)});
}

ScriptAction* MyStates::showBanner(Node* banner, Key name) const
{
    // Raising and placing wait for the step, so they go by the order of the nodes and the marks at
    // that moment and not by those at the time of the call.
    return step::later([this, banner, name] {
        TableDeck::raise(banner);
        return bounceIn(banner, kBannerSlide, kBannerDelay, name, [this, banner] { return restingPlace(banner); });
    });
}

} // namespace tolvy
