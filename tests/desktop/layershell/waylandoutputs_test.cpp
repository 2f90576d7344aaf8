// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/layershell/waylandoutputs.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace morvent {
namespace {

class WaylandOutputsTest : public test::TempHomeTest {};

TEST_F(WaylandOutputsTest, NoCompositorIsNoAnswer)
{
    EXPECT_EQ(AskWaylandCompositor((home.root() / "wayland-none").c_str()), std::nullopt);
}

// A compositor that takes the connection and never answers (hung at logon):
// the run goes on without it instead of hanging too.
TEST_F(WaylandOutputsTest, HungCompositorIsNoAnswer)
{
    const std::string path = (home.root() / "wayland-hung").string();
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listening, 4), 0);
    EXPECT_EQ(AskWaylandCompositor(path.c_str()), std::nullopt);
    close(listening);
}

} // namespace
} // namespace morvent
