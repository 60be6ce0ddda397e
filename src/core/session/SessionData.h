#pragma once

#include <optional>

namespace tolvy {

/// Spares a player who has refused an invitation to a table from further ones for a while.
class SessionData {
public:
    static SessionData* getInstance();

    void rejectInvitation();
    void acceptInvitation() { rejectedAt_.reset(); }
    bool shouldRejectInvitation() const;

private:
    std::optional<float> rejectedAt_;
};

} // namespace tolvy
