// SPDX-License-Identifier: GPL-3.0-or-later
// The xfconf client against the real xfconfd on a private session bus.
#include "desktop/desktop.h"
#include "desktop/xfce/xfconfchannel.h"
#include "support/temphome.h"
#include "xfceshell.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// Held as a string in xfconf, while kStyle is an integer; the tests use the pair to ask for one
// type where the other is stored.
constexpr char kPicture[] = "/backdrop/screen0/monitorscreen/workspace0/last-image";
constexpr char kStyle[] = "/backdrop/screen0/monitorscreen/workspace0/image-style";

class XfconfChannelTest : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        if (!test::XfceShell::Installed())
            GTEST_SKIP() << "xfconf, dbus-daemon or Xvfb is missing; scripts/setup-desktops.sh installs them";
    }

    // XfconfChannel is given only a channel name and finds its bus through the environment, so
    // this must run before a channel is built.
    void start(test::XfceShell::Bus bus = test::XfceShell::Bus::WithXfconf)
    {
        m_shell.emplace(home.root() / "shell", 160, 100, bus);
        m_address.emplace("DBUS_SESSION_BUS_ADDRESS", m_shell->busAddress());
    }

    // Uses EXPECT_EQ because ASSERT_EQ works only in functions that return nothing. The line break
    // after the value is cut off.
    std::string query(const std::string& property)
    {
        const auto [status, output] = m_shell->xfconfQuery({"-p", property});
        EXPECT_EQ(status, 0) << output;
        return output.substr(0, output.find('\n'));
    }

    // The variable is restored before the shell ends, as the later member is destroyed first.
    std::optional<test::XfceShell> m_shell;
    std::optional<test::ScopedVariable> m_address;
};

// The values are written with xfconf-query, not with the channel, so a mistake made alike in its
// reading and writing cannot hide here.
TEST_F(XfconfChannelTest, ReadsEachTypeAsXfconfKeepsIt)
{
    start();
    ASSERT_EQ(m_shell->xfconfQuery({"-p", kPicture, "-n", "-t", "string", "-s", "/pictures/a b.png"}).first, 0);
    ASSERT_EQ(m_shell->xfconfQuery({"-p", kStyle, "-n", "-t", "int", "-s", "4"}).first, 0);
    ASSERT_EQ(m_shell->xfconfQuery({"-p", "/backdrop/single-workspace-mode", "-n", "-t", "bool", "-s", "false"}).first,
              0);
    // Several -t and -s pairs make an array; the first type belongs to the first value and so on.
    ASSERT_EQ(m_shell
                  ->xfconfQuery({"-p", "/rgba", "-n", "-t", "double", "-t", "double", "-t", "double", "-t", "double",
                                 "-s", "0.25", "-s", "0.5", "-s", "1", "-s", "1"})
                  .first,
              0);
    ASSERT_EQ(m_shell
                  ->xfconfQuery({"-p", "/color", "-n", "-t", "uint", "-t", "uint", "-t", "uint", "-t", "uint", "-s",
                                 "65535", "-s", "0", "-s", "32768", "-s", "65535"})
                  .first,
              0);

    const XfconfChannel channel("xfce4-desktop");
    EXPECT_EQ(channel.string(kPicture), "/pictures/a b.png");
    EXPECT_EQ(channel.integer(kStyle), 4);
    EXPECT_EQ(channel.boolean("/backdrop/single-workspace-mode"), false);
    EXPECT_EQ(channel.numbers("/rgba"), (std::vector<double>{0.25, 0.5, 1, 1}));
    // Unsigned integers come back as doubles with their value unchanged: 65535 stays 65535 and is
    // not scaled to 1.
    EXPECT_EQ(channel.numbers("/color"), (std::vector<double>{65535, 0, 32768, 65535}));
    // An unset property is an ordinary answer and gives nullopt; only a value of the wrong type
    // throws.
    EXPECT_EQ(channel.string("/not/set"), std::nullopt);
    EXPECT_EQ(channel.integer("/not/set"), std::nullopt);
    // A value of another type is no value of the asked one.
    EXPECT_THROW(channel.integer(kPicture), DesktopError);
    EXPECT_THROW(channel.string(kStyle), DesktopError);
    // A single integer is not taken for a list of one.
    EXPECT_THROW(channel.numbers(kStyle), DesktopError);
}

// Neither property exists beforehand, so the setters must create them as well as give them a
// value.
TEST_F(XfconfChannelTest, WritesValuesOfTheirOwnType)
{
    start();
    XfconfChannel channel("xfce4-desktop");
    channel.setString(kPicture, "/pictures/ünïcode.png");
    channel.setInteger(kStyle, 3);
    // Read back by xfconf's own tool, which names the types it finds.
    const auto [status, listing] = m_shell->xfconfQuery({"-p", "/backdrop", "-lv"});
    ASSERT_EQ(status, 0) << listing;
    EXPECT_NE(listing.find("/pictures/ünïcode.png"), std::string::npos) << listing;
    EXPECT_EQ(query(kStyle), "3");
    EXPECT_EQ(channel.integer(kStyle), 3);
}

TEST_F(XfconfChannelTest, SaysWhoHoldsABusName)
{
    start();
    const XfconfChannel channel("xfce4-desktop");
    EXPECT_TRUE(channel.nameHasOwner("org.freedesktop.DBus"));
    // No test in this fixture starts xfdesktop, so its name has no owner, whereas the bus always
    // owns its own.
    EXPECT_FALSE(channel.nameHasOwner("org.xfce.xfdesktop"));
}

TEST_F(XfconfChannelTest, ALockedPropertyIsRefused)
{
    // A system-wide setting locked for this user, as an administrator's kiosk
    // set-up does.
    const fs::path system = home.root() / "system";
    // The locked attribute takes user names, so the file must name whoever runs the test for the
    // lock to apply.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    test::WriteFileText(system / "xfce4" / "xfconf" / "xfce-perchannel-xml" / "xfce4-desktop.xml",
                        std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-desktop" version="1.0">
  <property name="backdrop" type="empty"><property name="screen0" type="empty">
    <property name="monitorscreen" type="empty"><property name="workspace0" type="empty">
      <property name="last-image" type="string" value="/srv/company.png" locked=")") +
                            user->pw_name + R"("/>
    </property></property>
  </property></property>
</channel>
)");
    // Has to come before start: the variable must be in place when the bus is launched, because
    // xfconfd is started from there and reads the system-wide settings by it.
    const test::ScopedVariable dirs("XDG_CONFIG_DIRS", system.string());
    start();
    XfconfChannel channel("xfce4-desktop");
    // A lock forbids writing only; reading gives the system's value.
    EXPECT_EQ(channel.string(kPicture), "/srv/company.png");
    try {
        channel.setString(kPicture, "/pictures/mine.png");
        ADD_FAILURE() << "a locked property was written";
    } catch (const DesktopError& e) {
        // The message must name the property, so that the user can tell which setting was refused.
        EXPECT_NE(std::string(e.what()).find("last-image"), std::string::npos) << e.what();
    }
    // The refused write must leave the old value in place.
    EXPECT_EQ(channel.string(kPicture), "/srv/company.png");
}

TEST_F(XfconfChannelTest, NoXfconfOnTheBusIsAnError)
{
    start(test::XfceShell::Bus::WithoutXfconf);
    // Building the channel succeeds because the bus itself is there. The missing service shows
    // only when a property is read or written.
    XfconfChannel channel("xfce4-desktop");
    EXPECT_THROW(channel.string(kPicture), DesktopError);
    EXPECT_THROW(channel.setInteger(kStyle, 3), DesktopError);
}

TEST_F(XfconfChannelTest, NoSessionBusIsAnError)
{
    // No shell is started, and nothing listens at this path. Unlike with a bus that lacks xfconf,
    // the constructor itself must throw.
    const test::ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home.root() / "no-bus").string());
    EXPECT_THROW(XfconfChannel("xfce4-desktop"), DesktopError);
}

} // namespace
} // namespace morvent
