// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcuts/refreshtimer.h"
#include "shortcuts/shortcuts.h"

#include "settings/catalogue.h"
#include "settings/store.h"
#include "support/casename.h"
#include "support/memorystore.h"
#include "support/scriptedprompts.h"
#include "support/temphome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using ::testing::ElementsAre;

using Call = std::vector<std::string>;

// A user manager's socket where systemctl looks for it; closed when it goes.
class ManagerSocket {
public:
    // Binding is enough to make the socket file appear; nothing listens on it or answers. It has
    // to be built before the call under test, because the presence of a manager decides whether
    // systemctl is run.
    explicit ManagerSocket(const fs::path& runtime)
    {
        const fs::path path = runtime / "systemd" / "private";
        fs::create_directories(path.parent_path());
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts zeroed and at most size - 1 bytes are copied, so the path keeps its
        // closing null byte. With the 108 bytes Linux gives sun_path, that leaves room for 107
        // characters.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    }
    ~ManagerSocket() { ::close(m_fd); }

private:
    int m_fd = -1;
};

// The settings after the first run; systemctl replaced by a recorder.
class RefreshTimerTest : public test::TempHomeTest {
protected:
    RefreshTimerTest()
    {
        // The first run fills in the defaults the tests rely on, such as the daily refresh being
        // on. What it showed is then dropped, so each test counts only its own messages.
        InitialiseSettings(store, prompts);
        prompts.shown.clear();
        shortcuts.executablePath = program;
        // Each call is recorded without the program name and reported as run with exit code 0, so
        // the code under test goes on to its next step. No real user manager is touched.
        shortcuts.refreshTimer.runCommand = [this](const std::string& name, const std::vector<std::string>& arguments) {
            EXPECT_EQ(name, "systemctl");
            calls.push_back(arguments);
            return CommandResult{true, 0};
        };
        // The session variables are saved and removed first, so that only the two set afterwards
        // exist, whatever desktop runs the tests. The desktop name holds shell characters on
        // purpose: it would do harm if its value were ever pasted into a command line.
        for (const char* name : kSession) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("DISPLAY", ":7", 1);
        ::setenv("XDG_CURRENT_DESKTOP", "XFCE; rm -rf ~", 1);
    }
    ~RefreshTimerTest() override
    {
        // A variable that was not set before is removed again instead of being set to an empty
        // text, which programs can tell apart.
        for (const auto& [name, value] : saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

    static constexpr const char* kSession[] = {"DISPLAY",          "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP",
                                               "XDG_SESSION_TYPE", "XAUTHORITY",      "DBUS_SESSION_BUS_ADDRESS"};
    // Name and former value of each session variable; nullopt means it was not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;

    fs::path units() const { return home.configHome() / "systemd" / "user"; }
    // systemd pulls in the units linked from this folder when it starts timers.target, so this
    // link is what keeps the timer enabled across logons.
    fs::path link() const { return units() / "timers.target.wants" / kRefreshTimerName; }

    // The blank, the percent sign and the dollar sign each need their own treatment in a unit
    // file.
    const fs::path program = home.root() / "my 100% $HOME" / "morvent";
    test::MemoryStore store;
    test::ScriptedPrompts prompts;
    // Declared after the store and the prompts because members are built in the order they are
    // declared.
    Shortcuts shortcuts{store, prompts};
    std::vector<Call> calls;
};

TEST_F(RefreshTimerTest, StartupWithoutAManagerWritesUnitsNamingThisProgramAndTheLink)
{
    shortcuts.CreateStartupShortcut();

    EXPECT_TRUE(fs::exists(home.configHome() / "autostart" / "Morvent       StartUp.desktop"));
    EXPECT_EQ(fs::read_symlink(link()), units() / kRefreshTimerName);
    const std::string service = ReadFileText(units() / kRefreshServiceName);
    // In a unit file % begins a specifier and $ a variable, so both are doubled: "my 100% $HOME"
    // is written as "my 100%% $$HOME". The quotes keep the blank from splitting the path.
    EXPECT_NE(service.find("ExecStart=\"" + (home.root() / "my 100%% $$HOME" / "morvent").string() + "\" -OnlyDraw\n"),
              std::string::npos)
        << service;
    EXPECT_NE(service.find("Environment=MORVENT_REFRESH=1"), std::string::npos);
    // With Persistent=true systemd catches up on a run that was missed while the timer was not
    // active.
    EXPECT_NE(ReadFileText(units() / kRefreshTimerName).find("Persistent=true"), std::string::npos);
    EXPECT_TRUE(calls.empty()) << "no manager, no systemctl";
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(RefreshTimerTest, StartupWithAManagerImportsTheSessionReloadsAndStarts)
{
    // The socket must be there before the shortcut is made; otherwise no call would be recorded.
    ManagerSocket manager(home.runtimeDir());
    shortcuts.CreateStartupShortcut();

    // Names only: the values never reach a command line.
    EXPECT_THAT(calls, ElementsAre(Call{"--user", "--quiet", "import-environment", "DISPLAY", "XDG_CURRENT_DESKTOP",
                                        "MORVENT_DESKTOP", "MORVENT_DESKTOP_DIR"},
                                   Call{"--user", "--quiet", "daemon-reload"},
                                   Call{"--user", "--quiet", "start", kRefreshTimerName}));
}

TEST_F(RefreshTimerTest, UnitsInstalledWhereTheManagerLooksAreLinkedNotCopied)
{
    const fs::path prefix = home.root() / "usr";
    fs::create_directories(prefix / "lib" / "systemd" / "user");
    test::WriteFileText(prefix / "lib" / "systemd" / "user" / kRefreshTimerName, "[Timer]\n");
    shortcuts.executablePath = prefix / "bin" / "morvent";
    // The timer lies in a folder the manager is said to search, below the same prefix as the
    // program. The link can then point straight at it, and no copy is needed in the user's own
    // folder.
    shortcuts.refreshTimer.managerFolders = {prefix / "lib" / "systemd" / "user"};

    shortcuts.CreateStartupShortcut();

    EXPECT_EQ(fs::read_symlink(link()), prefix / "lib" / "systemd" / "user" / kRefreshTimerName);
    EXPECT_FALSE(fs::exists(units() / kRefreshTimerName));
    EXPECT_FALSE(fs::exists(units() / kRefreshServiceName));
}

TEST_F(RefreshTimerTest, CheckBoxStoresTheChoiceAndSwitchesTheTimer)
{
    ManagerSocket manager(home.runtimeDir());
    // Switched off before registration, so the stored "0" has to hold back the link that
    // CreateStartupShortcut makes by default.
    shortcuts.RefreshDailyClick(false);
    EXPECT_EQ(ReadSetting(store, "RefreshDaily"), "0");
    shortcuts.CreateStartupShortcut();
    // symlink_status looks at the link itself. Plain exists would follow it and miss a link whose
    // target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link()))) << "registration leaves a switched-off timer off";

    shortcuts.RefreshDailyClick(true);
    EXPECT_EQ(ReadSetting(store, "RefreshDaily"), "1");
    EXPECT_TRUE(fs::is_symlink(link()));
    // Forgets the calls made by switching on, so that only stop and daemon-reload remain to be
    // compared.
    calls.clear();

    shortcuts.RefreshDailyClick(false);
    EXPECT_FALSE(fs::exists(fs::symlink_status(link())));
    EXPECT_THAT(calls, ElementsAre(Call{"--user", "--quiet", "stop", kRefreshTimerName},
                                   Call{"--user", "--quiet", "daemon-reload"}));
    EXPECT_TRUE(prompts.errors().empty());
}

TEST_F(RefreshTimerTest, StartupConfirmationSaysWhenTheCalendarIsRedrawn)
{
    struct Case {
        const char* description;
        bool refresh;
        bool manager;
        const char* text;
    };
    const Case cases[] = {
        {"refresh with a user manager", true, true,
         "已登錄到Startup！\n月曆會在登入時、過了午夜後及從休眠恢復後重新描繪。"},
        {"refresh without a user manager: only the logon", true, false,
         "已登錄到Startup！\n月曆會在登入時重新描繪。\n"
         "沒有執行中的systemd使用者管理程式，所以過了午夜後及從休眠恢復後不會重新描繪。"},
        {"no refresh", false, true, "已登錄到Startup！\n月曆會在登入時重新描繪。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // A closed socket leaves its file behind.
        fs::remove(home.runtimeDir() / "systemd" / "private");
        // Each row gets its own socket or none, and it is closed at the end of the pass. The old
        // file has to be gone by now, since bind fails on a path that exists.
        std::optional<ManagerSocket> manager;
        if (c.manager)
            manager.emplace(home.runtimeDir());
        WriteSetting(store, "RefreshDaily", c.refresh ? "1" : "0");
        prompts.shown.clear();
        shortcuts.StartUpButtonClick();
        // The question comes first and the confirmation second; the count is asserted because the
        // lines below index the second.
        ASSERT_EQ(prompts.texts().size(), 2u);
        EXPECT_EQ(prompts.texts()[1], c.text);
        EXPECT_EQ(prompts.shown[1].request.icon, MessageIcon::Information);
    }
}

TEST_F(RefreshTimerTest, AFolderThatTakesNoLinkIsShownAndTheSettingKept)
{
    fs::create_directories(units());
    // A plain file sits where the folder for links should be, so no link can be made in it.
    test::WriteFileText(units() / "timers.target.wants", "a file, not a folder");
    shortcuts.RefreshDailyClick(true);
    EXPECT_EQ(prompts.errors().size(), 1u);
    EXPECT_EQ(ReadSetting(store, "RefreshDaily"), "1");
}

TEST(RefreshTimerRealProgram, WithoutAManagerLinksAndAsksNothingAndRunsProgramsWithoutAShell)
{
    test::TempHome home;
    RefreshTimer timer;
    timer.executablePath = home.root() / "bin" / "morvent";
    // The real runner: without a manager systemctl is not asked at all.
    timer.Enable();
    EXPECT_TRUE(fs::is_symlink(timer.WantsLink()));
    // sh takes only the first argument after -c as its script, so the exit code is 3. Joined into
    // one shell line, the last argument would run "exit 0" and give 0 instead.
    const CommandResult result = RunProgram("/bin/sh", {"-c", "exit 3", "ignored; exit 0"});
    EXPECT_TRUE(result.ran);
    EXPECT_EQ(result.exitCode, 3);
    // A program that can't be started is reported through ran, not through an exit code.
    EXPECT_FALSE(RunProgram((home.root() / "missing").string(), {}).ran);
}

struct QuoteCase {
    const char* description;
    const char* path;
    const char* quoted;
};

void PrintTo(const QuoteCase& row, std::ostream* out)
{
    *out << row.description;
}

class SystemdQuotedTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(SystemdQuotedTest, ReadsBackAsThePath)
{
    // Compares the exact text of the unit file: /a"b\c gains a backslash before the quote and
    // before its own backslash, then quotes around the whole.
    EXPECT_EQ(SystemdQuoted(GetParam().path), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(Paths, SystemdQuotedTest,
                         ::testing::Values(QuoteCase{"plain", "/usr/bin/morvent", "\"/usr/bin/morvent\""},
                                           QuoteCase{"blank", "/my programs/morvent", "\"/my programs/morvent\""},
                                           QuoteCase{"specifier", "/a%h/morvent", "\"/a%%h/morvent\""},
                                           QuoteCase{"variable", "/a$HOME/morvent", "\"/a$$HOME/morvent\""},
                                           QuoteCase{"quote and backslash", "/a\"b\\c", "\"/a\\\"b\\\\c\""}),
                         test::CaseName{});

TEST(SystemdQuoted, RefusesALineBreak)
{
    // A line break would end the ExecStart line and turn the rest of the path into a directive of
    // its own, so such a path is refused, not quoted.
    EXPECT_THROW(SystemdQuoted("/a\nExecStartPre=/bin/evil"), std::exception);
}

} // namespace
} // namespace morvent
