#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tolvy::loopback {

/// A player's conversation with the administrators.
struct MailThread {
    struct Entry {
        bool isFromPlayer;
        std::string text;
        int64_t time;
    };

    int owner = 0;
    std::string title;
    std::vector<Entry> entries;
    bool isRead = false;
    int rating = -1;
};

struct Mailboxes {
    /// Starts a conversation, which an administrator answers at once, and gives its id.
    int start(int owner, const std::string& title, const std::string& text);

    std::map<int, MailThread> threads;
    int lastId = 0;
};

} // namespace tolvy::loopback
