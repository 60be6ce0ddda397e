#pragma once

#include "platform/engine/base/Ref.h"

#include <functional>
#include <string>

namespace tolvy {

/// The position of the device, as the host reports it. The last one survives a restart.
class LocationBridge : public Ref {
public:
    using Callback = std::function<void(float longitude, float latitude)>;

    static LocationBridge* getInstance();

    bool isLocationServiceEnabled() const;
    bool isLocationAvailable() const;
    void openServiceSettings() const;
    /// Asks for the position. The callback gets every update until the next call replaces it; it may be empty.
    void getLocation(Callback callback);
    /// The host's answer.
    void getLocationDone(float latitude, float longitude);

    /// Empty while no position is known.
    const std::string& getPositionText() const { return positionText_; }

private:
    LocationBridge();

    std::string positionText_;
    Callback callback_;
};

} // namespace tolvy
