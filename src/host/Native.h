#pragma once

#include "platform/engine/base/Geometry.h"

#include <string>

namespace tolvy {

/// What the host's main activity does for the game. A method that the host lacks, or that throws, gives an empty
/// text, zero or false.
class Native {
public:
    static Native* getInstance();

    bool isInternetAvailable() const;
    bool isInstalled(const std::string& package) const;

    int getContentProviderId() const;
    std::string getSubContentProvider() const;
    std::string getAppId() const;
    std::string getAppVersion() const;
    std::string getMacAddress() const;
    std::string getClientId() const;
    std::string getClientInfo(int deviceSettings, int networkVersion, const std::string& appVersion) const;

    std::string getTelcoName() const;
    std::string getTelcoMCCMNC() const;
    std::string getTelcoMNC() const;
    std::string getTelcoMCC() const;
    std::string getTelcoIsoMCC() const;

    /// Both in megabytes.
    double getFreeMem() const;
    double getTotalMem() const;
    /// How far the host has shifted the view, as it does to make room for a keyboard.
    Vec2 getCoordinateRoot() const;

    void vibrate() const;
    void playSystemNotifySound() const;

    void openUrl(const std::string& url) const;
    void openMarket(const std::string& link) const;
    void navigateMarket(const std::string& link) const;
    void sendMail(const std::string& address) const;
    /// Dials the number.
    void goiDien(const std::string& number) const;
    /// Sends an SMS.
    void guiTin(const std::string& number, const std::string& text) const;

    std::string getExternalStoragePath() const;
    void exportLogs(const std::string& path) const;
    bool deleteFolder(const std::string& path) const;
    bool copyFile(const std::string& from, const std::string& to) const;
};

} // namespace tolvy
