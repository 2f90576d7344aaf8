// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package, built by scripts/make-deb.sh from this build folder,
// unpacked into a scratch root and its program run there.
#include "support/command.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <string>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::RunCommand;
using test::ShellQuoted;

TEST(DebianPackage, BuildsPassesLintianUnpacksAndItsProgramDraws)
{
    if (!test::HaveProgram("dpkg-deb") || !test::HaveProgram("dpkg-shlibdeps"))
        GTEST_SKIP() << "dpkg-dev is not installed";
    test::TempHome home;
    // make-deb.sh runs lintian when it is there and fails on its errors.
    const auto [built, log] = RunCommand(ShellQuoted(MORVENT_SOURCE_DIR "/scripts/make-deb.sh") + " " +
                                         ShellQuoted(MORVENT_BUILD_DIR));
    ASSERT_EQ(built, 0) << log;
    std::string last = log;
    while (!last.empty() && last.back() == '\n')
        last.pop_back();
    const fs::path package = last.substr(last.rfind('\n') + 1); // npos + 1: the only line
    EXPECT_EQ(package.filename(), "morvent_" MORVENT_VERSION "_amd64.deb");
    if (!test::HaveProgram("lintian")) {
        std::printf("lintian is not installed (scripts/setup.sh installs it); not checked\n");
    } else {
        // Pedantic and informational tags too: nothing but the missing contact
        // address of a build that was given none (make-deb.sh says so).
        // A sanitizer or debug build is packed without the hardening flags.
        const std::string hardening = MORVENT_HARDENED ? "" : ",hardening-no-bindnow,hardening-no-fortify-functions";
        const auto [linted, tags] = RunCommand("lintian --pedantic -I --suppress-tags "
                                               "malformed-contact,syntax-error-in-debian-changelog" +
                                               hardening + " " + ShellQuoted(package.string()) +
                                               " 2>&1 | grep -v 'root privileges'");
        EXPECT_EQ(tags, "") << "lintian --pedantic -I";
        (void)linted;
    }

    const auto [fields, control] = RunCommand("dpkg-deb -f " + ShellQuoted(package.string()) + " Depends");
    ASSERT_EQ(fields, 0) << control;
    for (const char* needed : {"libqt6widgets6", "libqt6gui6", "libc6", "fonts-liberation2", "fonts-wqy-microhei"})
        EXPECT_NE(control.find(needed), std::string::npos) << needed << " in " << control;

    const fs::path root = home.root() / "root";
    const auto [unpacked,
                why] = RunCommand("dpkg -x " + ShellQuoted(package.string()) + " " + ShellQuoted(root.string()));
    ASSERT_EQ(unpacked, 0) << why;
    for (const char* file :
         {"usr/bin/morvent", "usr/share/applications/" MORVENT_APP_ID ".desktop",
          "usr/share/metainfo/" MORVENT_APP_ID ".metainfo.xml", "usr/share/icons/hicolor/scalable/apps/morvent.svg",
          "usr/share/man/man1/morvent.1.gz", "usr/share/morvent/wallpapers/morvent-sample.png",
          "usr/lib/systemd/user/morvent-refresh.timer", "usr/lib/systemd/user/morvent-refresh.service",
          "usr/share/doc/morvent/copyright", "usr/share/doc/morvent/changelog.gz"})
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    EXPECT_NE(test::ReadFileText(root / "usr/lib/systemd/user/morvent-refresh.service")
                  .find("ExecStart=/usr/bin/morvent -OnlyDraw"),
              std::string::npos);

    const std::string program = ShellQuoted((root / "usr/bin/morvent").string());
    const auto [shown, version] = RunCommand(program + " --version");
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(version, "morvent " MORVENT_VERSION "\n");
    const auto [drawn, output] = RunCommand(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM MORVENT_DESKTOP=emulated " + program + " -OnlyDraw");
    EXPECT_EQ(drawn, 0) << output;
    EXPECT_TRUE(fs::exists(home.stateHome() / "morvent" / "desktop"));
}

} // namespace
} // namespace morvent
