#pragma once

#include "network/data/MoneyKind.h"
#include "network/data/Record.h"

#include <map>

namespace tolvy {

/// The server's latest value for each kind of notification.
struct NotificationData : Record<NotificationData> {
    void describe(Fields& wire) override;

    std::map<int8_t, int64_t> counters;
};

/// A notice for the scrolling banner.
struct InformPlayerData : Record<InformPlayerData> {
    void describe(Fields& wire) override;

    std::string text;
};

/// A web page that the server wants shown in a dialog.
struct DialogWebviewData : Record<DialogWebviewData> {
    void describe(Fields& wire) override;

    std::string title;
    std::string url;
};

/// An administrator's change to the player's money. It has no wire form.
struct AdminMoneyChangeData : Creatable<AdminMoneyChangeData> {
    AdminMoneyChangeData(std::string title, std::string message, int64_t amount, MoneyKind kind)
        : title(std::move(title)), message(std::move(message)), amount(amount), kind(kind)
    {}

    std::string title;
    std::string message;
    int64_t amount;
    MoneyKind kind;
};

} // namespace tolvy
