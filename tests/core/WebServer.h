#pragma once

#include "platform/engine/base/MainThread.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace tolvy {

/// A real HTTP server on a free loopback port. It serves the pages that it is given, and 404 for any other; "/stall"
/// doesn't answer while the server runs.
class WebServer {
public:
    /// Nothing listens there.
    static constexpr const char* kRefusingUrl = "http://127.0.0.1:1/";

    explicit WebServer(std::map<std::string, std::string> pages) : pages_(std::move(pages))
    {
        server_.set_keep_alive_max_count(1);
        server_.Get(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        waitUntil([this] { return server_.is_running(); });
    }

    ~WebServer()
    {
        stopping_ = true;
        stopping_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return "http://" + host() + path; }

    /// The paths asked for, with their queries, as they came over the wire.
    std::vector<std::string> requests()
    {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

    /// Delivers answers, as the frames would, until the condition holds.
    static void waitUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "no answer came";
            MainThread::runPosted();
        }
    }

private:
    void answer(const httplib::Request& request, httplib::Response& response)
    {
        if (request.path == "/stall")
            return stopping_.wait(false);
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request.target);
        if (pages_.contains(request.path))
            response.set_content(pages_[request.path], "application/octet-stream");
        else
            response.status = 404;
    }

    std::map<std::string, std::string> pages_;
    std::vector<std::string> requests_;
    std::mutex mutex_;
    std::atomic<bool> stopping_ = false;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace tolvy
