/*
 * Keeps an on/off flag and a time for each notification type in the preferences, and tells
 * listeners when a flag is set. sync and clear both go through set, which writes first and then
 * calls notify, so listeners get the stored value. VersionManager, at the end, turns dotted
 * versions into numbers and ranks them.
 */
#include "ui/scene/NotificationManager.h"

#include "core/session/Global.h"
#include "core/text/R.h"
#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "ids/Token.h"
#include "platform/engine/services/Preferences.h"

namespace tolvy {
namespace {

constexpr const char* kFlagKey = "__notification_cache_{0}__{1}_";
constexpr const char* kTimeKey = "__notification_time_{0}__{1}_";

// The id is read at each call, so a change of player changes the keys. For player 7, Shop has the
// flag key "__notification_cache_7__2_".
std::string keyOf(const char* pattern, Notification type)
{
    return Formats::format(pattern, Global::getInstance()->getPlayerInfo()->getId(), static_cast<int>(type));
}

} // namespace

NotificationManager* NotificationManager::getInstance()
{
    static auto* instance = new NotificationManager;
    return instance;
}

void NotificationManager::registCallback(Notification type, const Listener* listener)
{
    // Registering again moves the listener to the end instead of listing it twice, which would
    // call it twice.
    clearCallback(type, listener);
    if (type <= Notification::Football)
        listeners_[type].push_back(listener);
}

void NotificationManager::clearCallback(Notification type, const Listener* listener)
{
    std::erase(listeners_[type], listener);
}

bool NotificationManager::getNotification(Notification type) const
{
    return Preferences::getBool(keyOf(kFlagKey, type));
}

int64_t NotificationManager::getNotificationTime(Notification type) const
{
    return Formats::toLong(Preferences::getString(keyOf(kTimeKey, type)));
}

void NotificationManager::set(Notification type, bool on, int64_t time)
{
    Preferences::setBool(keyOf(kFlagKey, type), on);
    // A time of zero or less, such as the -1 from clear, leaves the stored time alone.
    if (time > 0)
        Preferences::setString(keyOf(kTimeKey, type), std::to_string(time));
    notify(type);
}

void NotificationManager::notify(Notification type)
{
    // A listener may register or clear others while it runs, so the loop walks a copy, and the
    // count skips those cleared meanwhile.
    for (const Listener* listener : std::vector(listeners_[type])) {
        if (std::ranges::count(listeners_[type], listener) > 0 && *listener)
            (*listener)(type, getNotification(type));
    }
}

void NotificationManager::sync(const std::map<int8_t, int64_t>& times)
{
    for (const auto& [number, time] : times) {
        // Only a strictly newer time counts: with 100 stored, 100 does nothing, while 101 lights
        // the badge and is stored.
        if (const auto type = static_cast<Notification>(number); getNotificationTime(type) < time)
            set(type, true, time);
    }
}

std::vector<int> VersionManager::getVersionInfos(const std::string& version)
{
    std::vector<std::string> pieces = split(version, R::text(Token::Dot));
    pieces.resize(3);
    return {Formats::toInt(pieces[0]), Formats::toInt(pieces[1]), Formats::toInt(pieces[2])};
}

VersionManager::Update VersionManager::compareVersion(const std::string& current, const std::string& minor,
                                                      const std::string& major)
{
    const std::vector<int> own = getVersionInfos(current);
    // Vectors compare number by number, so 1.10.0 is newer than 1.9.5. Major is tested first and
    // wins when both apply; an equal version needs no update.
    return own < getVersionInfos(major) ? Update::Major : own < getVersionInfos(minor) ? Update::Minor : Update::None;
}

} // namespace tolvy
