// Any byte stream from the server, cut into frames by the client's own socket and each frame read by a record.
//
// The first byte chooses the frame form, how the stream is split into writes and how often the rest is doubled (so
// that frames near the largest length are reached from small inputs). The frames must be exactly the ones the
// stream spells out, up to the first frame that is cut off or has a length of 0.

#include "core/settings/AppSettings.h"
#include "network/connection/transport/SocketClient.h"
#include "protocol/RecordCase.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace tolvy;

namespace {

constexpr size_t kWriteSizes[] = {1, 2, 3, 5, 64, 1500, 65536, SIZE_MAX};
/// Room for a few frames of the largest length.
constexpr size_t kMostStreamBytes = 2 * wire::kMaxFrameBytes;
constexpr size_t kMostPieces = 512;
/// A doubled stream of tiny frames holds tens of thousands; the first ones show as much.
constexpr size_t kMostFrames = 32;

/// The server's end: a listener on the loopback interface.
class Listener {
public:
    Listener() : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof local;
        if (bind(descriptor_, reinterpret_cast<sockaddr*>(&local), size) != 0 || ::listen(descriptor_, 16) != 0)
            __builtin_trap();
        getsockname(descriptor_, reinterpret_cast<sockaddr*>(&local), &size);
        port_ = ntohs(local.sin_port);
    }

    int port() const { return port_; }
    int accept() const { return accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC); }

private:
    int descriptor_;
    int port_ = 0;
};

/// Writes the stream in pieces of `pieceSize`, then ends it, so that the reader sees frames split anywhere.
void serve(int connection, const Bytes& stream, size_t pieceSize)
{
    const int enabled = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &enabled, sizeof enabled);
    for (size_t done = 0; done < stream.size();) {
        const ssize_t sent =
            send(connection, stream.data() + done, std::min(pieceSize, stream.size() - done), MSG_NOSIGNAL);
        if (sent <= 0)
            break;
        done += static_cast<size_t>(sent);
    }
    shutdown(connection, SHUT_WR);
}

/// The frames that the stream holds, worked out apart from the client's reader.
std::vector<Bytes> framesOf(const Bytes& stream)
{
    std::vector<Bytes> frames;
    for (size_t at = 0; at + wire::kLengthBytes <= stream.size();) {
        const size_t length = stream[at] << 8 | stream[at + 1];
        if (length == 0 || at + wire::kLengthBytes + length > stream.size())
            break;
        const auto start = stream.begin() + static_cast<ptrdiff_t>(at);
        frames.emplace_back(start, start + static_cast<ptrdiff_t>(wire::kLengthBytes + length));
        at += wire::kLengthBytes + length;
    }
    return frames;
}

/// The record that reads a frame: one of those whose samples travel under its code, or any other.
const RecordCase& recordFor(const std::vector<RecordCase>& records, uint8_t code, size_t frameNumber)
{
    std::vector<const RecordCase*> sameCode;
    for (const RecordCase& record : records) {
        if (record.code == code)
            sameCode.push_back(&record);
    }
    return sameCode.empty() ? records[code % records.size()] : *sameCode[frameNumber % sameCode.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Listener listener;
    static const std::vector<RecordCase> records = wellFormedRecords();
    if (size < 1)
        return 0;
    // Otherwise every record would be kept for good.
    AppSettings::getInstance()->set(Setting::RefCounting, true);
    AppSettings::getInstance()->set(Setting::RefPool, false);

    const bool isIndexed = (data[0] & 1) != 0;
    Bytes stream(data + 1, data + size);
    for (int doubling = 0; doubling < data[0] >> 4 && stream.size() < kMostStreamBytes; ++doubling) {
        const size_t half = stream.size();
        stream.resize(2 * half);
        std::copy_n(stream.begin(), half, stream.begin() + static_cast<ptrdiff_t>(half));
    }
    // A long stream in tiny pieces would take all the time there is.
    const size_t pieceSize = std::max(kWriteSizes[data[0] >> 1 & 7], stream.size() / kMostPieces);
    const std::vector<Bytes> expected = framesOf(stream);

    SocketClient client;
    if (!client.connect({{"127.0.0.1"}, listener.port(), std::chrono::seconds(5)}))
        __builtin_trap();
    const int connection = listener.accept();
    std::thread server(serve, connection, std::cref(stream), pieceSize);

    size_t count = 0;
    while (const Retained<BKEvent> event = client.readMessage()) {
        const Bytes& frame = event->getSource()->getFrame();
        if (count >= expected.size() || frame != expected[count])
            __builtin_trap();
        BufferReader in(frame, isIndexed ? wire::kIndexedHeaderBytes : wire::kShortHeaderBytes);
        BufferWriter out;
        recordFor(records, static_cast<uint8_t>(event->getType()), count).run(&in, &out);
        event->getIndex();
        AutoreleasePool::drain();
        if (++count == kMostFrames)
            break;
    }
    if (count != std::min(expected.size(), kMostFrames))
        __builtin_trap();

    // After a length of 0, or the last frame looked at, the rest of the stream may still be on its way.
    shutdown(connection, SHUT_RDWR);
    server.join();
    // A reset, so that no closed connection is left waiting on either side.
    const linger abort{1, 0};
    setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close(connection);
    client.close();
    return 0;
}
