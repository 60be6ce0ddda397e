/*
 * Shows an amount as twelve separate labels, padded with zeros, and rolls them to a new amount one
 * digit at a time. The labels themselves hold the state: rollTo reads them back to know where to
 * start. Both show and rollTo stop the running actions first, so that an earlier roll cannot write
 * over the new digits.
 */
#include "game/table/panels/JackpotCounter.h"

#include "game/table/Steps.h"
#include "ui/grid/Grid.h"
#include "ui/layout/TSprite.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr int64_t kMostShown = 999'999'999'999;
constexpr float kFontSize = 30;
constexpr Color kDigitColor{210, 179, 60};
constexpr float kSideInset = 7;
constexpr Margins kPanelCaps{30, 0, 30, 0};
constexpr float kLineWidth = 3;
constexpr float kDigitsTop = 33;
constexpr float kDigitsHeight = 34;
constexpr float kStepSeconds = 0.05f;

std::string digitsOf(int64_t amount)
{
    // The clamp keeps the text at exactly kDigits characters, which the loops below index: 1234
    // becomes 000000001234, and a negative amount becomes all zeros.
    return Formats::format("{0:012d}", std::clamp<int64_t>(amount, 0, kMostShown));
}

} // namespace

JackpotCounter::JackpotCounter()
{
    Node* panel = addTo(this, TSprite::scaleSprite(kPanelCaps, Picture::JackpotPanel));
    setContentSize(panel->getContentSize());
    TUI::center(panel);

    // What the two insets and the 11 lines leave is shared by 12 digits: a width of 407 gives (407
    // - 14 - 33) / 12 = 30.
    const float digitWidth = (TUI::width(this) - 2 * kSideInset - (kDigits - 1) * kLineWidth) / kDigits;
    std::vector<Node*> cells;
    std::vector<float> widths;
    for (int i = 0; i < kDigits; ++i) {
        if (i > 0) {
            // Before digits 3, 6 and 9 the other line is used, which sets off groups of three.
            cells.push_back(
                TSprite::sprite(i % 3 == 0 ? "game_table/line_jackpot_2.png" : "game_table/line_jackpot.png"));
            widths.push_back(kLineWidth);
        }
        digits_[i] = Labels::number("0", kFontSize);
        digits_[i]->setTextColor(kDigitColor);
        cells.push_back(digits_[i]);
        widths.push_back(digitWidth);
    }
    Grid* grid = Grid::create(nullptr, GridFormat::create()->setColumns(widths)->setRowHeight(kDigitsHeight));
    grid->addCells(cells);
    grid->updateLayout();
    TUI::alignTopCenter(addTo(this, grid->getNode()), {0, kDigitsTop});
}

void JackpotCounter::show(int64_t amount)
{
    stopAllActions();
    const std::string wanted = digitsOf(amount);
    for (int i = 0; i < kDigits; ++i)
        digits_[i]->setText({wanted[i]});
}

void JackpotCounter::rollTo(int64_t amount, bool upward)
{
    stopAllActions();
    const std::string shown = getDigits();
    const std::string wanted = digitsOf(amount);
    std::vector<Action*> steps;
    for (int turn = 0; turn < kDigits; ++turn) {
        // Upward the last digit rolls first, downward the first one.
        const int i = upward ? kDigits - 1 - turn : turn;
        for (int digit = shown[i] - '0'; digit != wanted[i] - '0';) {
            // Adding 9 modulo 10 is one step back. Upward, 8 reaches 1 through 9 and 0, in three
            // steps or 0.15 seconds; the neighbouring digit is not carried to. A digit that is
            // already right adds no steps.
            digit = (digit + (upward ? 1 : 9)) % 10;
            steps.push_back(act::delay(kStepSeconds));
            steps.push_back(act::call([label = digits_[i], digit] { label->setText(std::to_string(digit)); }));
        }
    }
    runAction(act::sequence(steps));
}

std::string JackpotCounter::getDigits() const
{
    std::string shown;
    for (const Label* digit : digits_)
        shown += digit->getText();
    return shown;
}

} // namespace tolvy
