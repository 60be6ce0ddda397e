#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tolvy {

enum class Notification : int8_t { News, GiftCode, Shop, VipMail, Football };

/// The badges that say "something new here". They are kept for each player, across restarts.
class NotificationManager {
public:
    using Listener = std::function<void(Notification type, bool on)>;

    static NotificationManager* getInstance();

    /// The listener stays its owner's, who clears it before it ends.
    void registCallback(Notification type, const Listener* listener);
    void clearCallback(Notification type, const Listener* listener);
    /// Forgets the listeners; the badges stay.
    void reset() { listeners_.clear(); }

    bool getNotification(Notification type) const;
    int64_t getNotificationTime(Notification type) const;
    void set(Notification type, bool on, int64_t time);
    /// The time stays, so that the same news does not light the badge again.
    void clear(Notification type) { set(type, false, -1); }
    void notify(Notification type);
    /// Lights the badges for which the server has something newer.
    void sync(const std::map<int8_t, int64_t>& times);

private:
    std::map<Notification, std::vector<const Listener*>> listeners_;
};

/// Compares dotted version numbers.
class VersionManager {
public:
    enum class Update { None, Minor, Major };

    static std::vector<int> getVersionInfos(const std::string& version);
    static Update compareVersion(const std::string& current, const std::string& minor, const std::string& major);
};

} // namespace tolvy
