/*
 * Drives labels, scroll views and edit boxes through a Driver as a user would, with drags, taps,
 * the wheel and keys, and checks the state they end in. The fixture is itself the delegate of the
 * widgets, and its one counter takes text changes, scrolls and, in one test, bounces. Each test
 * starts with a fresh counter. Many of the texts are Vietnamese, whose letters take up to three
 * bytes, so that bytes and characters cannot be confused.
 */
#include "platform/engine/nodes/Label.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/TableScrollView.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace tolvy {
namespace {

struct Widgets : testing::Test, EditBoxDelegate, ScrollDelegate {
    void editBoxTextChanged(EditBox*, const std::string&) override { ++changes; }
    void scrollViewDidScroll(TableScrollView*) override { ++changes; }

    // Gives back the node with its own type, so a test can create and place a widget in one line.
    // Widgets placed in the same test share a position and overlap.
    template <class T>
    T* place(T* node)
    {
        node->setPosition(500, 400);
        root->addChild(node);
        return node;
    }

    Driver app;
    Node* root = app.show(Layer::create());
    int changes = 0;
};

TEST_F(Widgets, LabelIsMeasuredAtOnceWithItsBlanks)
{
    Label* label = Label::create("Tứ quý", 40);
    const Size line = label->getContentSize();
    label->setText(" Tứ quý ");
    // No frame runs between the change and the measuring, so the size must be right at once, with
    // the outer blanks counted in it.
    EXPECT_GT(label->getContentSize().width, line.width + 15);
    // The width of one phrase breaks the text into two lines, and the line break starts a third,
    // which counts although its only byte is not valid UTF-8.
    label->setText("Tứ quý Tứ quý\n\xFF");
    label->setDimensions({line.width, 0});
    EXPECT_EQ(label->getContentSize(), Size(line.width, 3 * line.height));
    // Nothing fits into a width of 1, so each of the four characters gets its own line.
    label->setDimensions({1, 0});
    label->setText("Chặt");
    EXPECT_EQ(label->getLineCount(), 4);
}

TEST_F(Widgets, ScrollViewCoastsBouncesAndReportsItsEdgeForTheWheelToo)
{
    ScrollView* view = place(ScrollView::create());
    view->setBounce(true);
    view->setContentSize({300, 300});
    view->setInnerSize({10, 1000});
    // The inner width of 10 is raised to the view's 300. The offset starts at 300 - 1000 = -700,
    // and 0 is the other end.
    EXPECT_EQ(view->getInnerSize(), Size(300, 1000));
    EXPECT_EQ(view->getOffset(), Vec2(0, -700));
    // The comparison adds 1 for the bottom's event and 0 for any other.
    view->onEvent([&](ScrollEvent event) { changes += event == ScrollEvent::BounceBottom; });

    app.drag(view, {50, 100});
    const float released = view->getOffset().y;
    app.runFor(3);
    // The view goes on by itself after the finger has left, but does not reach the edge in these
    // three seconds.
    EXPECT_GT(view->getOffset().y, released + 50);
    EXPECT_EQ(changes, 0);

    app.turnWheel(view, {0, 5000});
    EXPECT_EQ(changes, 1);
    app.drag(view, {0, 140});
    // The drag pulls the content past its edge at 0, and within two seconds it must be back there.
    EXPECT_GT(view->getOffset().y, 10);
    app.runFor(2);
    EXPECT_EQ(view->getOffset(), Vec2());
}

TEST_F(Widgets, TableScrollViewKeepsChildrenInItsContainerAndTellsItsDelegate)
{
    TableScrollView* view = place(TableScrollView::create({300, 200}));
    view->setContentSize({300, 900});
    view->setScrollDelegate(this);
    view->addChild(TableCell::create());
    EXPECT_EQ(view->getContainer()->getChildren().size(), 1u);
    view->setOffset(view->getMinOffset());
    // The least offset is the view's height less the content's: 200 - 900.
    EXPECT_EQ(view->getOffset().y, -700);
    EXPECT_EQ(changes, 1);
}

TEST_F(Widgets, EditBoxEditsByCharacters)
{
    EditBox* box = place(EditBox::create({400, 80}));
    box->setEditDelegate(this);
    box->setText("set from code");
    // Only edits by the user are told to the delegate, not text set from code.
    EXPECT_EQ(changes, 0);

    box->setMaxLength(8);
    app.type(box, "Tiến\n lên miền");
    // The line break is dropped, and the 8 characters are used up by the end of the second word.
    EXPECT_EQ(box->getText(), "Tiến lên");
    app.press(EditKey::Left);
    app.press(EditKey::Backspace);
    // The caret stands before the last "n", and Backspace has taken the "ê". The "e" is unfinished
    // input, which the inserted "ệ" replaces instead of following.
    box->setComposition("e");
    box->insertText("ệ");
    EXPECT_EQ(box->getText(), "Tiến lện");

    // Selects from the caret back to the start, so Cut leaves just the "n" and Paste puts the rest
    // behind it.
    app.press(EditKey::Home, true);
    app.press(EditKey::Cut);
    app.press(EditKey::End);
    app.press(EditKey::Paste);
    EXPECT_EQ(box->getText(), "nTiến lệ");
    app.tapAt({5, 5});
    EXPECT_FALSE(box->isEditing());

    box->setInputMode(InputMode::Numeric);
    box->setInputFlag(InputFlag::Password);
    app.type(box, "1a2.3");
    app.press(EditKey::SelectAll);
    app.press(EditKey::Copy);
    EXPECT_EQ(box->getText(), "123");
    // Copying from a password field must leave the clipboard alone, so it still holds what was cut
    // before.
    EXPECT_EQ(Director::getInstance()->getView()->getClipboard(), "Tiến lệ");
}

TEST_F(Widgets, EditBoxLimitedInBytesStopsAtTheFirstCharacterThatWouldPassIt)
{
    EditBox* box = place(EditBox::create({400, 80}));
    box->setMaxLength(14, LengthUnit::Bytes);
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Nguyễn Thị Min", "Nguyễn Thị"},       // 14 bytes, 10 characters
        {"thanhtam12345678", "thanhtam123456"}, // plain letters count one byte each
        {"abcdefghijklễz", "abcdefghijkl"},     // "ễ" would end on the 15th byte, and nothing after it comes
    };
    for (const auto& each : cases) {
        app.type(box, each.typed);
        EXPECT_EQ(box->getText(), each.kept) << each.typed;
    }

    // What is already there counts, less what the typing replaces.
    app.type(box, "Nguyễn");
    app.press(EditKey::End);
    box->insertText(" Thị Min");
    EXPECT_EQ(box->getText(), "Nguyễn Thị");
    // Two steps select "hị", which is 4 bytes and leaves 10. Then "ạ" brings the text to 13 and
    // "n" to 14, so "h" finds no room.
    app.press(EditKey::Left, true);
    app.press(EditKey::Left, true);
    box->insertText("ạnh");
    EXPECT_EQ(box->getText(), "Nguyễn Tạn");
}

TEST_F(Widgets, EditBoxOfAnyTextTakesSeveralLines)
{
    // One unit too narrow for the phrase, so it breaks after its blank and the second paragraph
    // becomes the third line.
    const float narrow = TextLayout("Tứ quý", Font::get({}), 40).getWidth() - 1;
    const TextLayout layout("Tứ quý\nBa đôi", Font::get({}), 40, narrow);
    ASSERT_EQ(layout.getLineCount(), 3);
    EXPECT_EQ(layout.getLineStart(1), std::string("Tứ ").size());
    EXPECT_EQ(layout.getLineEnd(1), std::string("Tứ quý").size());
    // The end of a line stops before the line break, so one byte further on is the next line.
    EXPECT_EQ(layout.lineOf(layout.getLineEnd(1) + 1), 2);
    // A point far to the right of the text counts as the end of its line.
    EXPECT_EQ(layout.byteAt(2, 1000), layout.getLineEnd(2));

    EditBox* box = place(EditBox::create({400, 300}));
    box->setInputMode(InputMode::Any);
    // The pair "\r\n" is kept as a single "\n".
    app.type(box, "Tiến lên\r\nmiền Nam");
    app.press(EditKey::Return);
    EXPECT_TRUE(box->isEditing());
    box->insertText("Chặt");
    EXPECT_EQ(box->getText(), "Tiến lên\nmiền Nam\nChặt");

    // A touch finds its line: the first at the top, the second below it.
    app.tap(box, {0.01f, 0.97f});
    box->insertText("1");
    app.tap(box, {0.01f, 0.75f});
    box->insertText("2");
    EXPECT_EQ(box->getText(), "1Tiến lên\n2miền Nam\nChặt");

    // The same key that added a line above now ends the editing.
    box->setInputMode(InputMode::SingleLine);
    app.press(EditKey::Return);
    EXPECT_FALSE(box->isEditing());
}

TEST_F(Widgets, DriverRefusesWhatAFingerCouldNotReach)
{
    EditBox* box = place(EditBox::create({400, 80}));
    // Lies over the middle of the wider box, which the first tap aims at. A tenth of the way
    // across, the wider box is uncovered.
    place(EditBox::create({100, 80}));
    EXPECT_THROW(app.tap(box), std::runtime_error);
    EXPECT_NO_THROW(app.tap(box, {0.1f, 0.5f}));
    // Moves the box off the screen.
    box->setPositionX(-500);
    EXPECT_THROW(app.tap(box), std::runtime_error);
    EXPECT_THROW(app.tap("no such widget"), std::runtime_error);
}

} // namespace
} // namespace tolvy
