// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/sway/swayipc.h"
#include "desktop/desktop.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace morvent {
namespace {

// Carries one request at a time to sway and turns the reply into a JSON document. Each request
// opens its own Socket, sends a header with the payload joined on, reads a fixed-size header back,
// and only then reads as many bytes as that header announces. Running a command is such a request
// followed by a check of each result in the reply. Failures on the way surface as DesktopError,
// and no connection state is kept between calls.
constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
// Six letters and two 32-bit numbers make 14 bytes; the array has no terminating zero that would
// be counted.
constexpr std::size_t kHeader = sizeof(kMagic) + 2 * sizeof(std::uint32_t);
// Outputs and trees are small; a larger answer is not sway's.
constexpr std::uint32_t kLargestAnswer = 64U << 20;
constexpr int kTimeoutMs = 10000;

// Owns one connected descriptor for the length of a request; copying is deleted because two owners
// would close the same descriptor.
class Socket {
public:
    explicit Socket(const std::string& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // A path as long as the array is refused too, so that a zero byte from the cleared address
        // still ends it.
        if (path.empty() || path.size() >= sizeof(address.sun_path))
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway's socket \"%1\" is not a usable socket path"),
                               {path});
        std::memcpy(address.sun_path, path.data(), path.size());
        m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0 || connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway cannot be reached at %1: %2"),
                               {path, std::strerror(errno)});
    }
    ~Socket() { close(m_fd); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    void send(const QByteArray& bytes) const
    {
        // The kernel may take only part of the bytes, so the loop goes on from what was accepted.
        // MSG_NOSIGNAL turns a closed peer into an error here instead of a SIGPIPE that would end
        // the program.
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::send(m_fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done),
                                     MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway closed its socket: %1"), {std::strerror(errno)});
            done += n;
        }
    }

    // Returns exactly the size asked for or throws. The timeout applies to each wait, not to the
    // whole answer, and a size of 0 returns at once without waiting.
    QByteArray receive(std::size_t size) const
    {
        QByteArray bytes(static_cast<qsizetype>(size), '\0');
        for (std::size_t done = 0; done < size;) {
            pollfd waiting{m_fd, POLLIN, 0};
            const int ready = poll(&waiting, 1, kTimeoutMs);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0)
                throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway did not answer"));
            const ssize_t n = recv(m_fd, bytes.data() + done, size - done, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway closed its socket before it answered"));
            done += static_cast<std::size_t>(n);
        }
        return bytes;
    }

private:
    int m_fd = -1;
};

QByteArray Header(std::uint32_t length, std::uint32_t type)
{
    QByteArray bytes(kMagic, sizeof(kMagic));
    bytes.append(reinterpret_cast<const char*>(&length), sizeof(length));
    bytes.append(reinterpret_cast<const char*>(&type), sizeof(type));
    return bytes;
}

} // namespace

SwayIpc::SwayIpc(std::string socketPath) : m_path(std::move(socketPath)) {}

QJsonDocument SwayIpc::request(Message type, const QByteArray& payload) const
{
    const Socket socket(m_path);
    socket.send(Header(static_cast<std::uint32_t>(payload.size()), static_cast<std::uint32_t>(type)) + payload);
    const QByteArray header = socket.receive(kHeader);
    std::uint32_t length = 0;
    std::uint32_t answered = 0;
    // Copied out because the numbers start at offsets 6 and 10, which are not aligned for 32-bit
    // reads.
    std::memcpy(&length, header.constData() + sizeof(kMagic), sizeof(length));
    std::memcpy(&answered, header.constData() + sizeof(kMagic) + sizeof(length), sizeof(answered));
    // Checked before the body is read, since receive allocates the whole announced length up
    // front.
    if (std::memcmp(header.constData(), kMagic, sizeof(kMagic)) != 0 || answered != static_cast<std::uint32_t>(type) ||
        length > kLargestAnswer)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "the program at %1 does not answer as sway does"), {m_path});
    QJsonParseError error{};
    const QJsonDocument answer = QJsonDocument::fromJson(socket.receive(length), &error);
    if (error.error != QJsonParseError::NoError)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway's answer is not JSON: %1"),
                           {error.errorString().toStdString()});
    return answer;
}

void SwayIpc::runCommand(const std::string& command) const
{
    const QJsonDocument answer = request(Message::RunCommand, QByteArray::fromStdString(command));
    if (!answer.isArray() || answer.array().isEmpty())
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway gave no result for the command %1"), {command});
    // One string can hold several commands, each with its own result. The first refusal throws,
    // though commands before it may already have taken effect; a result without "success" counts
    // as refused.
    for (const QJsonValue result : answer.array()) {
        const QJsonObject object = result.toObject();
        if (!object.value(QStringLiteral("success")).toBool())
            throw DesktopError(QT_TRANSLATE_NOOP("Messages", "sway refused \"%1\": %2"),
                               {command, object.value(QStringLiteral("error")).toString().toStdString()});
    }
}

} // namespace morvent
