// SPDX-License-Identifier: GPL-3.0-or-later
// The IPC client against a real headless sway: the monitor, and picture
// paths that would run commands or expand if they reached sway unquoted.
#include "desktop/desktop.h"
#include "desktop/sway/swaybackground.h"
#include "support/casename.h"
#include "support/temphome.h"
#include "swaysession.h"

#include <QImage>

#include <gtest/gtest.h>

#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// Starts a headless sway for each test and talks to it over its IPC socket: it asks for the
// outputs, sends commands that sway refuses, and stops sway to leave a dead socket. The path test
// sends what BackgroundCommand builds and reads the arguments of the swaybg that results, so a
// picture's name is checked after sway has parsed it.
class RealSway : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        if (!test::SwaySession::Installed())
            GTEST_SKIP() << "sway, swaybg or grim is missing; scripts/setup-desktops.sh installs them";
        // A sway variable that a path must never pick up.
        sway.emplace(home.root(), QSize(320, 200), "set $pic /nowhere.png");
    }

    // Empty until SetUp fills it. When SetUp skips, the test's body does not run, so the bodies
    // use it unchecked.
    std::optional<test::SwaySession> sway;
};

TEST_F(RealSway, TheOneMonitorIsTheOutputsMode)
{
    const std::vector<SwayOutput> outputs = ActiveOutputs(sway->ipc().request(SwayIpc::Message::GetOutputs));
    // Has to stop the test on failure, since the next line reads the first entry.
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].monitor, (Monitor{"HEADLESS-1", {0, 0, 320, 200}, true}));
}

TEST_F(RealSway, RefusedCommandIsAnError)
{
    EXPECT_THROW(sway->ipc().runCommand("output * bg /picture.png sideways"), DesktopError);
    EXPECT_THROW(sway->ipc().runCommand("no-such-command"), DesktopError);
}

TEST_F(RealSway, GoneSocketIsAnError)
{
    // Taken while sway runs, so that the request meets a socket that has gone.
    const SwayIpc ipc = sway->ipc();
    sway->stop();
    EXPECT_THROW(ipc.request(SwayIpc::Message::GetOutputs), DesktopError);
}

TEST_F(RealSway, PathsReachSwaybgAsTheyAre)
{
    const char* const names[] = {
        "two words.png",
        "it's.png",
        "\"quoted\".png",
        "semi;exec touch marker-semicolon;.png",
        "comma,exec touch marker-comma.png",
        "$(touch marker-substitution).png",
        "`touch marker-backquote`.png",
        "${HOME}$HOME.png",
        "$pic.png",
        "$$pic.png",
        "two  spaces.png",
        "back\\slash.png",
        "back\\ slash and 'quote\\'.png",
        "star*.png",
        "[criteria].png",
        "~tilde {brace} #hash.png",
    };
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const fs::path folder = home.root() / "pictures";
    fs::create_directories(folder);
    for (const char* name : names) {
        const std::string path = (folder / name).string();
        ASSERT_TRUE(picture.save(QString::fromStdString(path), "PNG")) << name;
        // The test creates the file, but the sway session's user has to be able to read it.
        ASSERT_EQ(chown(path.c_str(), sway->user().uid, sway->user().gid), 0) << name;
        EXPECT_NO_THROW(sway->ipc().runCommand(BackgroundCommand({"*", path, "fit", "#102030"}))) << name;
        const std::vector<SwayBackground> expected{{"*", path, "fit", "#102030"}};
        // The new swaybg may appear only after the command has returned. Each name gives a
        // different path, so the arguments of the round before cannot pass for this one's.
        EXPECT_TRUE(test::SwaySession::WaitFor([&] {
            return ParseSwaybgArguments(sway->swaybgArguments()) == expected;
        })) << name;
    }
    // Nothing any name could have run has left a file behind.
    sway->ipc().runCommand("exec touch marker-end");
    // Proves that exec works and leaves its files in this folder; otherwise finding no other
    // marker would mean nothing.
    ASSERT_TRUE(test::SwaySession::WaitFor([&] { return fs::exists(home.root() / "marker-end"); }));
    for (const auto& entry : fs::directory_iterator(home.root())) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 tests for the prefix only.
        EXPECT_FALSE(name.rfind("marker-", 0) == 0 && name != "marker-end") << name;
    }
}

} // namespace
} // namespace morvent
