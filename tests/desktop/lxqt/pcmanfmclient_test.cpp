// SPDX-License-Identifier: GPL-3.0-or-later
// The client against the real pcmanfm-qt under Xvfb on a private session bus.
#include "desktop/desktop.h"
#include "desktop/lxqt/pcmanfmclient.h"
#include "pcmanfmshell.h"
#include "support/temphome.h"

#include <QImage>

#include <gtest/gtest.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::PcmanfmShell;

class PcmanfmClientTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        if (!PcmanfmShell::Installed())
            GTEST_SKIP() << "pcmanfm-qt, Xvfb or dbus-daemon is missing; scripts/setup-desktops.sh installs them";
        m_shell.emplace(home, 320, 240);
        // A name with a space and letters beyond ASCII, and one that looks like an option.
        m_picture = (home.root() / "-w \u684c\u9762.png").string();
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor(10, 120, 200));
        ASSERT_TRUE(picture.save(QString::fromStdString(m_picture), "PNG"));
    }

    std::optional<PcmanfmShell> m_shell;
    std::string m_picture;
};

TEST_F(PcmanfmClientTest, HandsThePictureToTheRunningDesktop)
{
    ASSERT_TRUE(m_shell->startDesktop());
    PcmanfmClient client(m_shell->display());
    ASSERT_TRUE(client.instance());

    // A new profile shows no picture: the picture needs a mode.
    client.show(m_picture, "stretch");
    // The profile is the one the desktop was started with, whatever the session says.
    EXPECT_EQ(client.settingsFile(), m_shell->settingsFile());
    EXPECT_EQ(client.read().picture, m_picture);
    EXPECT_TRUE(m_shell->waitForScreen(
        [](const QImage& screen) { return screen.pixelColor(160, 120) == QColor(10, 120, 200); }));
    EXPECT_EQ(m_shell->runningInstances(), 1);

    EXPECT_THROW(client.show((home.root() / "gone.png").string(), ""), DesktopError);
    EXPECT_EQ(client.read().picture, m_picture);
}

TEST_F(PcmanfmClientTest, RefusesWithoutARunningDesktopAndStartsNone)
{
    PcmanfmClient client(m_shell->display());
    EXPECT_FALSE(client.instance());
    try {
        client.show(m_picture, "stretch");
        ADD_FAILURE() << "no desktop runs, yet the picture was taken";
    } catch (const DesktopError& e) {
        EXPECT_NE(std::string(e.what()).find("not running"), std::string::npos) << e.what();
    }
    EXPECT_EQ(m_shell->runningInstances(), 0);
    EXPECT_FALSE(fs::exists(m_shell->settingsFile()));

    // A file manager in the background is not a desktop: it is not asked either.
    ASSERT_TRUE(m_shell->startDesktop({"--daemon-mode"}));
    ASSERT_TRUE(client.instance());
    EXPECT_THROW(client.show(m_picture, "stretch"), DesktopError);
    m_shell->stopDesktop();
    EXPECT_NE(PcmanfmClient(m_shell->display()).read().picture, m_picture);
}

} // namespace
} // namespace morvent
