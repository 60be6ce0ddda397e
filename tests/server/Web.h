#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvy::loopback {

struct Page {
    std::string body;
    std::string type = "text/html; charset=utf-8";
    int status = 200;

    static Page html(const std::string& title, const std::string& content);
    /// A square picture; `colour` gives 0xRRGGBBAA for a point, both coordinates running from -1 to 1.
    static Page png(int size, const std::function<uint32_t(double x, double y)>& colour);
};

/// The HTTP side. It answers on threads of its own, so a page's function must not touch the rest of the server.
class Web {
public:
    using Maker = std::function<Page(const std::string& path)>;

    explicit Web(int port);
    ~Web();

    int port() const;
    std::string url(const std::string& path) const;
    /// Adds or replaces the page at a path.
    void serve(const std::string& path, Page page);
    /// The same for every path that starts so.
    void serveBelow(const std::string& prefix, Maker maker);
    /// The paths asked for so far, with their queries.
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tolvy::loopback
