#pragma once

#include "ui/actions/ScriptAction.h"
#include "ui/components/BitmapLabel.h"
#include "ui/grid/Grid.h"

namespace tolvy {

class DBNode;
class TableSeat;
enum class Key;
enum class Picture;

/// The marks that are shown over a seat. As it stands it shows none.
class TableSeatStates : public Ref {
public:
    explicit TableSeatStates(TableSeat* seat) : seat_(seat) {}

    /// All but the money change.
    virtual void hideAll() {}
    virtual void hideMoneyChange() {}
    virtual void showObserve() {}
    virtual void showPass() {}
    /// The mark of an instant win.
    virtual void showToiTrang() {}
    virtual ScriptAction* showWin(int64_t /*amount*/) { return ScriptAction::create(); }
    virtual ScriptAction* showLose(int64_t /*amount*/) { return ScriptAction::create(); }
    virtual ScriptAction* showMoneyChange(int64_t /*amount*/) { return ScriptAction::create(); }
    /// Keeps the mark that is showing above the cards.
    virtual void raise() {}

protected:
    TableSeat* seat_;
};

/// Small panels over the seat's avatar.
class OtherStates : public TableSeatStates {
public:
    static OtherStates* create(TableSeat* seat) { return make<OtherStates>(seat); }
    explicit OtherStates(TableSeat* seat);

    void hideAll() override;
    void hideMoneyChange() override;
    void showObserve() override { showAlone(observe_); }
    void showPass() override { showAlone(pass_); }
    void showToiTrang() override;
    ScriptAction* showWin(int64_t amount) override;
    ScriptAction* showLose(int64_t amount) override;
    ScriptAction* showMoneyChange(int64_t amount) override;
    void raise() override;

protected:
    /// The right edge of the marks that show over the avatar, where they rest, in the deck's space; 0 when none shows.
    float marksRight() const;

private:
    /// An amount above the word for a win or a loss.
    struct Outcome {
        Retained<BitmapLabel> amount;
        Retained<Node> mark;
        Retained<Grid> panel;
    };

    Grid* createPanel(const std::string& name, const std::vector<Node*>& rows) const;
    /// Where a mark rests: centred on the avatar, wherever the seat now lies. The showing and the placing again for a
    /// new shape of the screen both ask here.
    Vec2 restingPlace(const Grid* panel) const;
    void place(Grid* panel) const;
    Outcome createOutcome(const std::string& name, BitmapLabel* amount, Picture mark) const;
    void show(Grid* panel, Vec2 offset = {}) const;
    void showAlone(Grid* panel);
    ScriptAction* showOutcome(const Outcome& outcome, int64_t amount, Key amountStep, Key markStep);
    auto marks() const { return std::array{observe_, pass_, win_.panel, lose_.panel, instantWin_}; }

    Retained<Grid> observe_;
    Retained<Grid> pass_;
    Outcome win_;
    Outcome lose_;
    Retained<Grid> moneyChange_;
    Retained<BitmapLabel> gain_;
    Retained<BitmapLabel> loss_;
    Retained<Grid> instantWin_;
    Retained<DBNode> instantWinTitle_;
};

/// The own seat also gets a large banner for a win or a loss.
class MyStates : public OtherStates {
public:
    static MyStates* create(TableSeat* seat) { return make<MyStates>(seat); }
    explicit MyStates(TableSeat* seat);

    void hideAll() override;
    ScriptAction* showWin(int64_t amount) override;
    ScriptAction* showLose(int64_t amount) override;

private:
    Node* createBanner(const std::string& name, Picture ground, Picture words) const;
    /// Where a banner rests, and the size that it has there.
    Vec2 restingPlace(Node* banner) const;
    ScriptAction* showBanner(Node* banner, Key name) const;

    Retained<Node> winBanner_;
    Retained<Node> loseBanner_;
};

} // namespace tolvy
