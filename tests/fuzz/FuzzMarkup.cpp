// Any markup, laid out at any width.

#include "core/settings/AppSettings.h"
#include "support/Driver.h"
#include "ui/richtext/RichText.h"
#include "ui/richtext/RichTextParser.h"

using namespace tolvy;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    [[maybe_unused]] static const auto* const engine = new Driver;
    if (size < 2)
        return 0;
    AppSettings::getInstance()->set(Setting::RefCounting, true);
    AppSettings::getInstance()->set(Setting::RefPool, false);

    const std::string text(data + 2, data + size);
    RichText::create(text, 40, data[0] * 4.f, data[1] % 4);
    // What a person typed must never come out as a tag, and must show exactly as it was typed.
    std::string shown;
    for (const RichElement& element : RichTextParser::parse(RichText::encode(text))) {
        if (element.tag && element.kind != RichElementType::EMOTICON)
            std::abort();
        shown += element.kind == RichElementType::TEXT ? RichText::decode(element.text) : element.text;
    }
    if (shown != text)
        std::abort();
    AutoreleasePool::drain();
    return 0;
}
