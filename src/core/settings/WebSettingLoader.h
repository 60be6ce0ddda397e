#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tolvy {

/// Tries URLs one after the other until one answers. It has to outlive its requests.
class WebSettingLoader {
public:
    WebSettingLoader(std::function<void(const std::string& body)> onSuccess, std::function<void()> onFailure);

    void load(std::vector<std::string> urls);

private:
    void loadFrom(size_t index);

    std::function<void(const std::string&)> onSuccess_;
    std::function<void()> onFailure_;
    std::vector<std::string> urls_;
};

} // namespace tolvy
