/*
 * Feeds markup to the parser and to RichText and checks the elements, the line breaks and the
 * answers to taps. Line breaks are read back through labelsOf, one label a line for plain text,
 * and the widths to wrap at come from widthOf, so the expectations hold whatever the font
 * measures. Other tests cover the border between typed text and markup: encoding, sender names,
 * image paths and random broken input. The last one follows the running banner across a change of
 * scene.
 */
#include "ui/richtext/RichText.h"
#include "core/content/EmoticonMap.h"
#include "core/util/Formats.h"
#include "network/data/social/ChatRecords.h"
#include "platform/engine/base/Random.h"
#include "ui/UiFixture.h"
#include "ui/richtext/RichTextParser.h"
#include "ui/widgets/ChatView.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/RunningText.h"

namespace tolvy {
namespace {

using testing::ElementsAre;
using Rich = UiFixture;

// Looks only at direct children, in child order, and skips those that are not labels, such as
// pictures.
std::vector<std::string> labelsOf(RichText* text)
{
    std::vector<std::string> labels;
    for (Node* child : text->getNode()->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child))
            labels.push_back(label->getText());
    }
    return labels;
}

float widthOf(const std::string& text)
{
    return TUI::width(Labels::text(text, 40));
}

TEST_F(Rich, ParsesTagsAttributesAndNumbers)
{
    using enum RichElementType;
    // Two newlines in a row give a single BREAK, and the text after the nameless tag gives no
    // element.
    const auto elements =
        RichTextParser::parse("a b\n\n<text size=45 color='dark red' x=10.5 loose>c</text><img/></img><what><>lost");
    std::vector<RichElementType> kinds;
    kinds.reserve(elements.size());
    for (const RichElement& element : elements)
        kinds.push_back(element.kind);
    ASSERT_THAT(kinds, ElementsAre(TEXT, BREAK, TEXT, IMAGE, IMAGE, UNKNOWN));
    EXPECT_EQ(elements[2].text, "c");
    // Values stay strings without their quotes, and the attribute without a value is left out.
    EXPECT_EQ(elements[2].tag->attributes.getEntries(),
              (ValueStore::Entries{{"size", "45"}, {"color", "dark red"}, {"x", "10.5"}}));
    // The tokenizer makes three tokens of 5.5, yet the attribute x above comes out as the one
    // value 10.5.
    EXPECT_EQ(Tokenizer("5.5").parse().size(), 3u);
}

TEST_F(Rich, BreaksLinesBetweenWordsAndOnlyThenBetweenCharacters)
{
    // The extra point keeps a text that just fits from wrapping through rounding.
    const float twoWords = widthOf("tứ quý") + 1;
    EXPECT_THAT(labelsOf(RichText::create("tứ quý chặt", 40, twoWords)), ElementsAre("tứ quý", "chặt"));
    // A word wider than the line is cut between characters, never inside the several bytes of one.
    // Even at a width of 1 each line takes one character, or the wrapping could not end.
    EXPECT_THAT(labelsOf(RichText::create("ệệệệệ", 40, widthOf("ệệ") + 1)), ElementsAre("ệệ", "ệệ", "ệ"));
    EXPECT_THAT(labelsOf(RichText::create("ệệ", 40, 1)), ElementsAre("ệ", "ệ"));

    // The last argument limits the lines: the text needs three, and only two count towards the
    // height.
    RichText* limited = RichText::create("tứ quý tứ quý tứ quý", 40, twoWords, 2);
    EXPECT_EQ(TUI::height(limited->getNode()), 2 * TUI::height(Labels::text("a", 40)));

    // The space of 900 cannot fit in 200, so the b after it goes below the picture, which is 50
    // high.
    RichText* pictures = RichText::create("a<img src=gold/><space width=900/>b", 40, 200);
    EXPECT_THAT(TUI::child(pictures->getNode(), 1), LiesAt(widthOf("a"), 0, 50, 50));
    EXPECT_GT(TUI::top(TUI::lastChild(pictures->getNode())), 49);
}

TEST_F(Rich, NoLineStartsWithAPunctuationMark)
{
    struct Case {
        std::string text;
        std::string widest; ///< What just fits on a line.
        std::vector<std::string> lines;
    };
    // The widest text always stops short of the closing marks, which would therefore fall on the
    // next line. The word before them moves down too, as with "nhé?". A word standing alone gives
    // up only its last character, as in "ệệệ" and "ệ?!". An opening bracket belongs to the word
    // after it.
    const Case cases[] = {
        {"Tối nay làm vài ván nhé?", "Tối nay làm vài ván nhé", {"Tối nay làm vài ván", "nhé?"}},
        {"Đi đâu đó ?", "Đi đâu đó", {"Đi đâu", "đó ?"}},
        {"Ừ được, tám giờ", "Ừ được", {"Ừ", "được,", "tám", "giờ"}},
        {"Thắng rồi... Chơi", "Thắng rồi..", {"Thắng", "rồi... Chơi"}},
        {"ệệệệ?!", "ệệệệ?", {"ệệệ", "ệ?!"}},
        {"xem (vui)", "xem (vu", {"xem ", "(vui)"}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(labelsOf(RichText::create(each.text, 40, widthOf(each.widest) + 1)), each.lines) << each.text;

    // A mark in a piece of its own stays on the line of the word before it, which just fits.
    const float width = widthOf("Tối nay làm vài ván ") + widthOf("nhé") + 1;
    // The colour tag puts the word and its marks in separate labels, so the rule has to work
    // across elements as well.
    RichText* text = RichText::create("Tối nay làm vài ván <text color=\"#F2C14E\">nhé</text>?! Được", 40, width);
    // Finds the first label by how it starts, because the text that follows a mark may share its
    // label.
    const auto labelOf = [&](const std::string& start) -> Node* {
        for (Node* child : text->getNode()->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child); label && label->getText().starts_with(start))
                return label;
        }
        return nullptr;
    };
    Node* word = labelOf("nhé");
    Node* mark = labelOf("?!");
    ASSERT_TRUE(word && mark);
    EXPECT_EQ(TUI::top(mark), TUI::top(word));
    // Being level with each other is not enough: both must also be on the first line, not moved
    // down together.
    EXPECT_EQ(TUI::top(word), TUI::top(TUI::child(text->getNode(), 0)));
}

TEST_F(Rich, ShowsTypedTextAsItStandsAndLinksTheSender)
{
    // The name is itself valid markup with quotes in it, so it would turn into a picture if it
    // were inserted unencoded.
    const std::string name = "<img src=\"x\">'Tèo";
    RichTextEvents::showProfile = [&](int32_t id) { journal.push_back(std::to_string(id)); };
    ChatView* view = put(ChatView::create(), {200, 700});
    view->setContentSize({1400, 400});
    view->addChat(ChatData::create("1 < 2 \") " + EmoticonMap::getInstance()->getAll()[0].code, false, 42, name,
                                   ChatType::Lobby));
    // The emoticon's code is missing from the text because a picture stands in its place.
    EXPECT_EQ(app.textOf(view), name + ": 1 < 2 \") ");
    app.tap(name + ": ");
    EXPECT_THAT(journal, ElementsAre("42"));
}

TEST_F(Rich, ElementWithAClickValueAndAProfileLinkAnswersBoth)
{
    RichTextEvents::showProfile = [&](int32_t id) { journal.push_back("profile " + std::to_string(id)); };
    for (const std::string element : {"<text click=v {0}>Tèo</text>", "<img src=gold click=v {0}/>"}) {
        // The format puts the profile link's attributes in place of {0}, next to the element's own
        // click value.
        RichText* text = RichText::create(Formats::format(element, RichTextEvents::showProfileOnClick(9)), 40);
        text->onClick([&](const std::string& value) { journal.push_back("click " + value); });
        put(text->getNode());
        app.tap(TUI::firstChild(text->getNode()));
        // One tap gives both answers, the click value first.
        EXPECT_THAT(journal, ElementsAre("click v", "profile 9")) << element;
        // Removing the node and emptying the journal keeps one round from answering for the next.
        text->getNode()->removeFromParent();
        journal.clear();
    }
}

TEST_F(Rich, EncodedTextShowsExactlyAsTyped)
{
    // The ampersand has to be encoded without touching the entities just written, and decoding
    // must go over the text once. "&gt;" becomes "&amp;gt;" and comes back as "&gt;"; a second
    // pass would make it ">".
    const std::pair<std::string, std::string> cases[] = {
        {"a < b > c", "a &lt; b &gt; c"},
        {"&gt;", "&amp;gt;"},
        {"&amp;lt;", "&amp;amp;lt;"},
        {"Tom & Jerry", "Tom &amp; Jerry"},
        {"\"'&", "&quot;&apos;&amp;"},
        {"&&;", "&amp;&amp;;"},
        {"<text>x</text>", "&lt;text&gt;x&lt;/text&gt;"},
    };
    for (const auto& [typed, encoded] : cases) {
        EXPECT_EQ(RichText::encode(typed), encoded);
        EXPECT_EQ(RichText::decode(encoded), typed);
        EXPECT_THAT(labelsOf(RichText::create(RichText::encode(typed), 40)), ElementsAre(typed)) << typed;
    }
}

TEST_F(Rich, NamesNothingOutsideThePackagedAssets)
{
    // The first path is the one the screenshot returned, the second climbs out by relative steps.
    // A picture that loaded would have a width, so 0 means that neither was shown.
    const std::string file = app.screenshot("outside");
    for (const std::string& path : {file, std::string("../../../shots/outside.png")})
        EXPECT_EQ(TUI::width(RichText::create("<img src=\"" + path + "\"/>", 40)->getNode()), 0) << path;
}

TEST_F(Rich, SurvivesBrokenMarkup)
{
    // Fragments that are valid alone but rarely together, with numbers out of range or not finite,
    // and bytes that are not complete UTF-8.
    const char* pieces[] = {"<",
                            ">",
                            "/",
                            "=",
                            "\"",
                            "'",
                            " ",
                            "\n",
                            "<text ",
                            "<img ",
                            "<br ",
                            "<anim ",
                            "<emoticon ",
                            "<space ",
                            "size=",
                            "scale=",
                            "width=",
                            "font-size=",
                            "padding=",
                            "clip=",
                            "font=gold ",
                            "src=",
                            "0",
                            "-9",
                            "99999999999",
                            "nan",
                            "inf",
                            "ệ",
                            "\xC3",
                            "\xFF",
                            "words and words",
                            "click=1 "};
    // A fixed seed makes a failing round come back on the next run.
    Random::seed(1);
    for (int round = 0; round < 300; ++round) {
        std::string markup;
        for (int count = Random::between(1, 25); count > 0; --count)
            markup += pieces[Random::between(0, std::size(pieces) - 1)];
        // Widths may be negative, and the line limit goes through 0, 1 and 2. Surviving is the
        // whole test, so no result is compared.
        Node* node = put(RichText::create(markup, 40, Random::real(-50, 300), round % 3)->getNode());
        Director::getInstance()->collect({1280, 720});
        node->removeFromParent();
        // One more frame runs after the removal, for anything that the text left scheduled.
        app.step();
    }
}

TEST_F(Rich, BannerFollowsThePlayerAndShowsALaterTextNext)
{
    RunningText::show("một");
    RunningText::show("hai");
    // The first text must outlive the change of scene, and the second waits until the first has
    // run through.
    goTo(SceneId::Shop);
    EXPECT_EQ(app.textOf("runningText"), "một");
    app.waitForText("hai", 40);
    app.waitUntilGone("runningText", 40);
}

} // namespace
} // namespace tolvy
