// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonDocument>

#include <cstdint>
#include <string>

namespace morvent {

// A client of sway's IPC socket ($SWAYSOCK): "i3-ipc", the payload's length and the
// message type as 32-bit numbers in the machine's byte order, then the payload;
// the answer comes back the same way as JSON. One connection per request, so a
// sway that was restarted meanwhile is simply found again.
class SwayIpc {
public:
    enum class Message : std::uint32_t { RunCommand = 0, GetOutputs = 3, GetTree = 4, GetVersion = 7, GetConfig = 9 };

    explicit SwayIpc(std::string socketPath);

    // The answer to one message; DesktopError when the socket cannot be reached or
    // the answer is not what sway sends.
    QJsonDocument request(Message type, const QByteArray& payload = {}) const;
    // Runs sway commands; DesktopError with sway's own message when one fails.
    void runCommand(const std::string& command) const;

    const std::string& socketPath() const { return m_path; }

private:
    std::string m_path;
};

} // namespace morvent
