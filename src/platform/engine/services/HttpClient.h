#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tolvy {

enum class HttpMethod { Get, Post };

/// What came back for a request, or why nothing did.
struct HttpResponse {
    /// Whether a whole answer arrived, with whatever status. If not, `error` says why and the body is empty.
    bool completed = false;
    int status = 0;
    std::vector<uint8_t> body;
    std::string error;
    /// The address that answered, after any redirects.
    std::string url;
};

/// Fetches http and https addresses on a worker thread, several at a time. Main thread only.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr size_t kMaxBodyBytes = 16 << 20;

    /// `done` runs once, on the main thread, on a later frame. A POST is sent empty.
    static void send(HttpMethod method, const std::string& url, Callback done);
    /// Drops every request in flight without calling back.
    static void abortAll();
    /// Real seconds that a request sent from now on may take in all; 30 at the start.
    static void setTimeout(double seconds);
};

} // namespace tolvy
