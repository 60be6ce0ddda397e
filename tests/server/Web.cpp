#include "server/Web.h"

#include "server/Message.h"

#include <httplib.h>
#include <zlib.h>

namespace tolvy::loopback {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kThreads = 4;

std::string bigEndian(uint32_t value)
{
    return Message({}).i32(value).payload;
}

const Bytef* bytesOf(const std::string& text)
{
    return reinterpret_cast<const Bytef*>(text.data());
}

std::string pngChunk(const std::string& name, const std::string& data)
{
    const std::string body = name + data;
    // PNG counts the data alone in the length, but the checksum covers the name as well. IEND thus
    // has length 0 and a checksum over its four letters.
    return bigEndian(data.size()) + body + bigEndian(crc32_z(0, bytesOf(body), body.size()));
}

} // namespace

Page Page::html(const std::string& title, const std::string& content)
{
    return {R"(<!doctype html><html lang="vi"><head><meta charset="utf-8"><title>)" + title +
            R"(</title><link rel="stylesheet" href="/style.css"></head><body>)" + content + "</body></html>"};
}

Page Page::png(int size, const std::function<uint32_t(double x, double y)>& colour)
{
    std::string rows;
    for (int y = 0; y < size; ++y) {
        // Each PNG row begins with its filter type; 0 means that the pixels follow unfiltered.
        rows += '\0';
        // Points are pixel centres: with a size of 4 they lie at -0.75, -0.25, 0.25 and 0.75.
        for (int x = 0; x < size; ++x)
            rows += bigEndian(colour((2.0 * x + 1) / size - 1, (2.0 * y + 1) / size - 1));
    }
    // compress needs room for the worst case and then sets packedSize to the length it used.
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, bytesOf(rows), rows.size());
    packed.resize(packedSize);
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return {"\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(size) + bigEndian(size) + eightBitRgba) +
                pngChunk("IDAT", packed) + pngChunk("IEND", ""),
            "image/png"};
}

struct Web::State {
    httplib::Server http;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::map<std::string, Page> pages;
    /// Descending, so that the longest prefix comes first.
    std::map<std::string, Maker, std::greater<>> makers;
    std::vector<std::string> requests;

    Page pageFor(const httplib::Request& request)
    {
        const std::scoped_lock lock(mutex);
        requests.push_back(request.target);
        if (pages.contains(request.path))
            return pages[request.path];
        for (const auto& [prefix, maker] : makers) {
            if (request.path.starts_with(prefix))
                return maker(request.path);
        }
        return {.status = 404};
    }
};

Web::Web(int port) : state_(new State)
{
    httplib::Server& http = state_->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // One request per connection, so an idle client cannot hold on to one of the four threads.
    http.set_keep_alive_max_count(1);
    // By default the library would share the port with a server that is already running.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const Page page = state_->pageFor(request);
        response.status = page.status;
        response.set_content(page.body, page.type);
    });
    state_->port = port == 0 ? http.bind_to_any_port(kHost) : http.bind_to_port(kHost, port) ? port : -1;
    // This must come before the thread starts, since destroying state_ with a thread not yet
    // joined would end the process.
    if (state_->port < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": it is in use");
    state_->thread = std::thread([&http] { http.listen_after_bind(); });
    // Until then, stopping would do nothing.
    while (!http.is_running())
        std::this_thread::yield();
}

Web::~Web()
{
    state_->http.stop();
    state_->thread.join();
}

int Web::port() const
{
    return state_->port;
}

std::string Web::url(const std::string& path) const
{
    return std::string("http://") + kHost + ":" + std::to_string(port()) + path;
}

void Web::serve(const std::string& path, Page page)
{
    const std::scoped_lock lock(state_->mutex);
    state_->pages[path] = std::move(page);
}

void Web::serveBelow(const std::string& prefix, Maker maker)
{
    const std::scoped_lock lock(state_->mutex);
    state_->makers[prefix] = std::move(maker);
}

std::vector<std::string> Web::requests() const
{
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

} // namespace tolvy::loopback
