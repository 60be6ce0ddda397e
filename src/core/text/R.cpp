#include "core/text/R.h"

#include "core/text/TextMap.h"
#include "platform/engine/base/EngineLog.h"

#include <mutex>
#include <optional>

namespace tolvy {
namespace {

/// Replaced on the main thread while the connect thread may be looking up a key.
struct ServerTexts {
    std::mutex mutex;
    std::map<std::string, std::string> byId;

    static ServerTexts& get()
    {
        static auto* texts = new ServerTexts;
        return *texts;
    }

    std::optional<std::string> find(int id)
    {
        const std::scoped_lock lock(mutex);
        const auto found = byId.empty() ? byId.end() : byId.find(std::to_string(id));
        return found == byId.end() ? std::nullopt : std::optional(found->second);
    }
};

} // namespace

std::string R::text(int id, bool localOnly)
{
    if (auto replaced = localOnly ? std::nullopt : ServerTexts::get().find(id)) {
        engineLog("R::text server " + std::to_string(id));
        return std::move(*replaced);
    }
    return TextMap::getInstance()->get(id);
}

void R::setServerTexts(std::map<std::string, std::string> texts)
{
    ServerTexts& server = ServerTexts::get();
    const std::scoped_lock lock(server.mutex);
    server.byId = std::move(texts);
}

} // namespace tolvy
