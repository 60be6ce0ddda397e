/*
 * Lays out a label on the left and two ratio buttons stacked on the right, and sizes the node from
 * these pieces.
 */
#include "minigames/football/FootballKeo.h"

#include "core/util/Formats.h"
#include "minigames/Pieces.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

constexpr float kNameFontSize = 40;
constexpr float kRatioFontSize = 45;
constexpr float kGap = 5;
constexpr float kUpperRise = 110;
constexpr float kSpareHeight = 20;

Node* ratioButton(Picture picture, float ratio)
{
    return Buttons::create(picture, Formats::toString(ratio), {}, {}, kRatioFontSize, {})->getNode();
}

} // namespace

bool FootballKeo::init(int /*id*/, const std::string& name, float ratio1, float ratio2)
{
    Label* label = pieces::line(name, kNameFontSize);
    Node* upper = ratioButton(Picture::FootballNegativeOddsButton, ratio1);
    Node* lower = ratioButton(Picture::FootballOddsButton, ratio2);
    // The width counts the label, the gap and the upper button only, so a wider lower button would
    // not enlarge the node. The height is both buttons plus the spare.
    setContentSize(
        {TUI::width(label) + kGap + TUI::width(upper), TUI::height(upper) + TUI::height(lower) + kSpareHeight});
    pieces::put(this, label, Align::MiddleLeft);
    pieces::put(this, upper, Align::BottomRight, {0, -kUpperRise});
    // The lower button hangs from the upper one, so changing kUpperRise moves both.
    pieces::putUnder(upper, lower, kGap);
    return true;
}

} // namespace tolvy
