// Any markup, laid out at any width.

#include "core/settings/AppSettings.h"
#include "support/Driver.h"
#include "ui/richtext/RichText.h"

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
    if (RichText::decode(RichText::encode(text)) != text)
        std::abort();
    AutoreleasePool::drain();
    return 0;
}
