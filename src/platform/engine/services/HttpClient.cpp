/*
 * Runs HTTP transfers with curl on one worker thread and hands the results back on the main
 * thread. `send` files the callback under a new id and gives the worker a transfer that knows only
 * that id. When curl reports its end, the answer is posted to the main thread, where the id finds
 * the callback. The list of added transfers and the stop flag are shared by both threads under one
 * lock. Stopping joins the thread, and the next `send` starts another.
 */
#include "platform/engine/services/HttpClient.h"

#include "platform/engine/base/MainThread.h"

#include <cstdlib>
#include <curl/curl.h>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace tolvy {
namespace {

constexpr long kConnectTimeoutMs = 10'000;
/// For the whole of a transfer, until `setTimeout` says otherwise.
constexpr long kDefaultTimeoutMs = 30'000;
constexpr long kMaxRedirects = 5;
constexpr long kConnectionsPerHost = 6;
constexpr int kIdleWaitMs = 60'000;
// Redirects are held to these too, so an answer can't lead on to a `file:` address.
constexpr const char* kProtocols = "http,https";

using RequestId = uint64_t;

/// What only the main thread touches. Callbacks stay here, since what they capture is not safe on another thread.
struct Requests {
    std::map<RequestId, HttpClient::Callback> callbacks;
    RequestId lastId = 0;
    long timeoutMs = kDefaultTimeoutMs;
};

Requests& requests()
{
    static auto* shared = new Requests;
    return *shared;
}

// Takes the callback out of the map before running it, so it runs at most once and may itself send
// or abort. An id whose callback `abortAll` has dropped finds nothing, and its answer is ignored.
void answer(RequestId id, HttpResponse response)
{
    MainThread::post([id, response = std::move(response)] {
        if (const auto waiting = requests().callbacks.extract(id); waiting && waiting.mapped())
            waiting.mapped()(response);
    });
}

/// One request and as much of its answer as has arrived.
class Transfer {
public:
    Transfer(RequestId id, HttpMethod method, const std::string& url, long timeoutMs) : id_(id)
    {
        // An address with a zero byte would be cut short there; with none at all the transfer fails.
        if (url.find('\0') == std::string::npos)
            set(CURLOPT_URL, url.c_str());
        // The empty string makes it a POST with a body of length zero. Curl keeps only the
        // pointer, which a literal allows.
        if (method == HttpMethod::Post)
            set(CURLOPT_POSTFIELDS, "");
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
        set(CURLOPT_TIMEOUT_MS, timeoutMs);
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up a transfer waits for its name lookup.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    CURL* handle() const { return handle_.get(); }

    void finish(CURLcode result)
    {
        if (result != CURLE_OK)
            return answer(id_, {.error = curl_easy_strerror(result)});
        // A status such as 404 also gets here, since only a failed transfer gives an error code.
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        const char* url = nullptr;
        curl_easy_getinfo(handle(), CURLINFO_EFFECTIVE_URL, &url);
        answer(
            id_,
            {.completed = true, .status = static_cast<int>(status), .body = std::move(body_), .url = url ? url : ""});
    }

private:
    template <class Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(handle(), option, value);
    }

    static size_t receive(char* bytes, size_t, size_t count, void* transfer)
    {
        auto& body = static_cast<Transfer*>(transfer)->body_;
        // `body_` never exceeds the limit, so the subtraction can't wrap. With 16,777,000 bytes
        // held, 216 more fit and 217 end the transfer with an error.
        if (count > HttpClient::kMaxBodyBytes - body.size())
            return CURL_WRITEFUNC_ERROR;
        body.insert(body.end(), bytes, bytes + count);
        return count;
    }

    RequestId id_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
    std::vector<uint8_t> body_;
};

/// The thread that drives all transfers. Destroying it drops them at once.
class Worker {
public:
    Worker()
    {
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
        thread_ = std::thread(&Worker::run, this);
    }

    ~Worker()
    {
        tell([this] { stopping_ = true; });
        // The thread must be gone before the handles are touched, and each leaves `multi_` before
        // its transfer frees it.
        thread_.join();
        for (const auto& [handle, transfer] : running_)
            curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    void add(std::unique_ptr<Transfer> transfer)
    {
        // Captured by reference, since `std::function` needs a copyable callable and the transfer
        // can't be copied. `tell` runs it before returning.
        tell([&] { added_.push_back(std::move(transfer)); });
    }

private:
    void tell(const std::function<void()>& change)
    {
        const std::lock_guard guard(lock_);
        change();
        // A wake-up sent before the worker reaches its poll makes that poll return at once, so an
        // added transfer doesn't wait out the idle time.
        curl_multi_wakeup(multi_);
    }

    void run()
    {
        while (startAdded()) {
            int active = 0;
            curl_multi_perform(multi_, &active);
            reportFinished();
            curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    /// False once the worker has to stop.
    bool startAdded()
    {
        const std::lock_guard guard(lock_);
        for (auto& transfer : std::exchange(added_, {})) {
            CURL* handle = transfer->handle();
            if (curl_multi_add_handle(multi_, handle) == CURLM_OK)
                running_[handle] = std::move(transfer);
            else
                transfer->finish(CURLE_FAILED_INIT);
        }
        return !stopping_;
    }

    void reportFinished()
    {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            const auto finished = running_.extract(message->easy_handle);
            // The result is read first, since removing the handle invalidates the message.
            // `finished` keeps the transfer, and so the handle, alive until after the removal.
            finished.mapped()->finish(message->data.result);
            curl_multi_remove_handle(multi_, finished.key());
        }
    }

    CURLM* multi_ = curl_multi_init();
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::mutex lock_;
    std::vector<std::unique_ptr<Transfer>> added_;
    bool stopping_ = false;
    std::thread thread_;
};

Worker* worker = nullptr;

void stopWorker()
{
    delete std::exchange(worker, nullptr);
}

Worker& startedWorker()
{
    // Registered after the TLS library's own clean-up, so that at exit the worker stops before that runs.
    [[maybe_unused]] static const int prepared = (curl_global_init(CURL_GLOBAL_DEFAULT), std::atexit(stopWorker));
    if (!worker)
        worker = new Worker;
    return *worker;
}

} // namespace

void HttpClient::send(HttpMethod method, const std::string& url, Callback done)
{
    const RequestId id = ++requests().lastId;
    requests().callbacks[id] = std::move(done);
    Worker& started = startedWorker();
    started.add(std::make_unique<Transfer>(id, method, url, requests().timeoutMs));
}

void HttpClient::abortAll()
{
    stopWorker();
    // Answers already posted may still arrive, but ids are not reused, so they can't reach a later
    // request's callback.
    requests().callbacks.clear();
}

void HttpClient::setTimeout(double seconds)
{
    requests().timeoutMs = static_cast<long>(seconds * 1000);
}

} // namespace tolvy
