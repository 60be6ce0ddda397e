#include "core/util/Convert.h"
#include "core/util/ExVector.h"
#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "devtools/selftest/Suites.h"
#include "game/logic/CardData.h"
#include "ui/richtext/RichTextParser.h"

namespace tolvy {
namespace {

std::vector<RichElement> parse(const std::string& markup)
{
    debug("RichTextTest::parse %s", markup);
    return RichTextParser::parse(markup);
}

std::string attributeOf(const RichElement& element, const char* name)
{
    return element.tag ? element.tag->attributes.get(name) : "";
}

} // namespace

ExVectorTest::ExVectorTest() : TestSuite("ExVector")
{
    addNumbered({texts, cards, numbers});
}

void ExVectorTest::texts()
{
    std::vector<std::string> items{"item1", "item2", "item3"};
    isTrue(ExVector::findIndex(items, "item1") >= 0);
    areEqual(1, ExVector::findIndex(items, "item2"));
    ExVector::remove(items, "item3");
    areEqual(2, std::ssize(items));
}

void ExVectorTest::cards()
{
    CardList list = CardData::parseCards("Ab An 2r 2k 8b 7b 10k Kr");
    ExVector::remove(list, list.front());
    areEqual("An 2r 2k 8b 7b 10k Kr", CardData::toString(list));
    ExVector::removeAt(list, 3);
    areEqual("An 2r 2k 7b 10k Kr", CardData::toString(list));
    for (int index = static_cast<int>(list.size()) - 1; index >= 0; --index) {
        areEqual(index, ExVector::findIndex(list, list[index]));
        ExVector::remove(list, list[index]);
        areEqual(index, std::ssize(list));
    }
}

void ExVectorTest::numbers()
{
    std::vector list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const char* rest : {"1,2,3,4,5,6,7,8,9,10", "2,3,4,5,6,7,8,9,10", "3,4,5,6,7,8,9,10", "4,5,6,7,8,9,10"}) {
        ExVector::removeAt(list, 0);
        areEqual(rest, Convert::toString(list, ","));
    }
}

FormatTest::FormatTest() : TestSuite("FormatTest")
{
    addNumbered({money, numbers});
}

void FormatTest::money()
{
    areEqual("1B", Formats::money(1'009'999'999));
    areEqual("1.2B", Formats::money(1'209'999'999));
    areEqual("1.23B", Formats::money(1'239'999'999));
    areEqual("2M", Formats::money(2'099'999));
    areEqual("2.3M", Formats::money(2'300'000));
    areEqual("2.3M", Formats::money(2'390'000));
    areEqual("207K", Formats::money(207'975));
}

void FormatTest::numbers()
{
    areEqual("9999", Formats::number(9'999));
    areEqual("1.000.005", Formats::number(1'000'005));
    areEqual("-12.345", Formats::number(-12'345));
    areEqual("+12.345", Formats::number(12'345, true));
}

RichTextTest::RichTextTest(std::string name) : TestSuite(std::move(name))
{
    addNumbered({mixedElements, styledText});
}

void RichTextTest::mixedElements()
{
    using enum RichElementType;
    const auto elements = parse(
        R"(Xin chào<img src="smile"/>mời bạn vào bàn<anim path="xxx" name="yyy" clip="zzz"/><text>Chúc may mắn</text>)");
    isTrue(std::ranges::equal(elements, std::array{TEXT, IMAGE, TEXT, ANIMATION, TEXT}, {}, &RichElement::kind));
    areEqual("smile", attributeOf(elements[1], "src"));
    areEqual("xxx", attributeOf(elements[3], "path"));
}

void RichTextTest::styledText()
{
    const auto elements = parse(R"(<text size=50 color="red">Tới trắng rồi</text>)");
    areEqual(1, std::ssize(elements));
    isTrue(elements[0].kind == RichElementType::TEXT);
    areEqual("Tới trắng rồi", elements[0].text);
    areEqual(50, Convert::toInt(attributeOf(elements[0], "size")));
}

} // namespace tolvy
