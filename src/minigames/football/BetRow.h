#pragma once

#include "minigames/Pieces.h"
#include "network/data/minigames/FootballMatchData.h"
#include "ui/grid/Grid.h"

namespace tolvy {

/// Fills one two-line row of a football list, cell by cell. A cell over both lines is left out of the second.
class BetRow {
public:
    struct Column {
        float width;
        Align alignment = Align::Center;
    };
    /// What the rows of one kind of list have in common.
    struct Style {
        float lineHeight;
        float fontSize;
        Picture divider;
    };
    struct Span {
        int lines = 1;
        int columns = 1;
    };

    static constexpr Span kBothLines{2, 1};
    static constexpr Column kRule{4, Align::Center};
    /// How far a cell that is not centred keeps from its edge.
    static constexpr float kPadding = 30;

    BetRow(Picture background, const Style& style, const std::vector<Column>& columns);

    void add(Node* node, Span span = {1, 1}) { addCell({node}, span); }
    /// Side by side in one cell; none leaves it empty.
    void addCell(const std::vector<Node*>& nodes = {}, Span span = {1, 1});
    void addDivider() { add(TSprite::sprite(style_.divider), kBothLines); }
    /// These two open the first line and the second.
    void addDate(const FootballMatchData* match);
    void addTime(const FootballMatchData* match);
    /// Over both lines.
    void addAmount(const std::string& amount, Color color = Color::Yellow);
    void addKeoName(const KeoData* keo, float maxWidth);
    void addKeoValue(const KeoData* keo);

    Label* text(const Words& words, Color color = Color::White, float maxWidth = 0) const
    {
        return pieces::line(words, style_.fontSize, color, maxWidth);
    }
    Grid* getGrid() const { return grid_; }
    /// Lays the row out and scales it to the width.
    Node* finish(float width);

    /// A line of column titles on a picture, with a divider between each two.
    static Node* createHeader(Picture background, const std::vector<std::pair<Text, float>>& titles, float fontSize,
                              const std::function<Node*()>& divider);

private:
    Style style_;
    Retained<Sprite> background_;
    Retained<Grid> grid_;
};

} // namespace tolvy
