// Any frame, in either form, through any record's reader and back through its writer.

#include "core/settings/AppSettings.h"
#include "network/wire/BKEvent.h"
#include "protocol/RecordCase.h"

using namespace tolvy;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<RecordCase> records = wellFormedRecords();
    if (size < 2)
        return 0;
    // Otherwise every record would be kept for good.
    AppSettings::getInstance()->set(Setting::RefCounting, true);
    AppSettings::getInstance()->set(Setting::RefPool, false);

    const Retained<BKEvent> event = BKEvent::fromFrame({data + 2, data + size});
    BufferReader in(event->getSource()->getFrame(), wire::kShortHeaderBytes + data[1] % 2);
    BufferWriter out;
    records[data[0] % records.size()].run(&in, &out);
    event->getIndex();
    AutoreleasePool::drain();
    return 0;
}
