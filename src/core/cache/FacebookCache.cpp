/*
 * Holds a map from friend id to invitation time and stores it as pairs of a string and a long,
 * read back in the order they were written. The first getInstance loads the file. addInvited
 * changes memory only, so an invitation outlives the process only if save follows it.
 */
#include "core/cache/FacebookCache.h"

#include "core/settings/AppSettings.h"
#include "core/storage/PathUtil.h"
#include "core/util/Log.h"
#include "ids/FileName.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/EngineLog.h"

namespace tolvy {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;

std::string filePath()
{
    return PathUtil::getDataFile(R::text(FileName::InvitedFriends));
}

int64_t now()
{
    return static_cast<int64_t>(Clock::epochSeconds());
}

} // namespace

FacebookCache* FacebookCache::getInstance()
{
    static FacebookCache* const instance = [] {
        auto* cache = new FacebookCache;
        cache->load();
        return cache;
    }();
    return instance;
}

void FacebookCache::load()
{
    // With an expiry of 7 days, a record up to 604800 seconds old is kept and an older one is
    // skipped. The age is checked only here, not in isInvited.
    const int64_t oldestKept = now() - AppSettings::getInstance()->getInt(Setting::InviteExpiryDays) * kSecondsPerDay;
    const std::unique_ptr<BufferReader> in = PathUtil::readBuffer(filePath());
    while (in && in->isReadable()) {
        const std::string friendId = in->readString();
        // The time is read even for a record that is then skipped, which leaves the reader at the
        // start of the next one.
        if (const int64_t time = in->readLong(); time >= oldestKept) {
            invitedAt_[friendId] = time;
            engineLog("FacebookCache::load " + friendId);
        }
    }
}

bool FacebookCache::save() const
{
    BufferWriter out;
    for (const auto& [friendId, time] : invitedAt_) {
        // A failure returns before the write below, so the existing file is left as it was.
        if (!out.writeString(friendId) || !out.writeLong(time))
            return false;
    }
    return PathUtil::write(filePath(), &out);
}

void FacebookCache::clear()
{
    PathUtil::deleteFile(filePath());
}

void FacebookCache::addInvited(const std::string& friendId)
{
    debug("FacebookCache::addInvited %s", friendId);
    invitedAt_[friendId] = now();
}

} // namespace tolvy
