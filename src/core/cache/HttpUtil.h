#pragma once

#include "platform/engine/services/HttpClient.h"

namespace tolvy {

/// One-call HTTP requests. Exactly one of the two callbacks runs, later, on the main thread.
class HttpUtil {
public:
    using OnData = std::function<void(const std::vector<uint8_t>& body)>;
    using OnText = std::function<void(const std::string& body)>;
    /// Gets the HTTP status, or `kTransferFailed`.
    using OnFail = std::function<void(int code)>;

    static constexpr int kTransferFailed = -1;

    static void requestData(const std::string& url, HttpMethod method, OnData onData, OnFail onFail);
    static void requestText(const std::string& url, HttpMethod method, OnText onText, OnFail onFail);

    static void get(const std::string& url, OnText onText, OnFail onFail);
    static void post(const std::string& url, OnText onText, OnFail onFail);
    static void getData(const std::string& url, OnData onData, OnFail onFail);
    static void postData(const std::string& url, OnData onData, OnFail onFail);
};

/// Downloads a picture and keeps it as a PNG file in the writable folder.
class HttpResourceLoader {
public:
    enum class Status { Loaded = 0, Failed = 1 };
    using Done = std::function<void(const std::string& url, Status status, const std::string& path)>;

    static void loadImage(const std::string& url, Done done);
    /// Drops every HTTP request in flight, without calling back.
    static void abort();
};

} // namespace tolvy
