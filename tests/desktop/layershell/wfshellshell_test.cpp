// SPDX-License-Identifier: GPL-3.0-or-later
// wf-shell's real wf-background showing the user's picture, and the program
// in a session that names itself wayfire: the calendar goes into
// wf-background's own setting, and Restore gives the settings file back.
// wayfire itself does not start on machines without a DRM render node, so
// the compositor is a headless labwc; wf-background needs no more of wayfire
// than the layer shell.
#include "desktop/layershell/backgroundprocess.h"
#include "desktop/layershell/wfshellconfig.h"
#include "support/launcher.h"
#include "support/pictures.h"
#include "swayprogram.h"
#include "virtualkeyboard.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <iterator>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::DifferingPixels;

const QSize kScreen(320, 200);

class LayerShellWfShell : public test::SwayProgramTest {
protected:
    void SetUp() override
    {
        if (!test::LabwcSession::Installed() || FindProgram("wf-background").empty())
            GTEST_SKIP() << "labwc, grim or wf-shell's wf-background is missing (Debian 13 has them)";
        if (const std::string missing = Missing(); !missing.empty())
            GTEST_SKIP() << missing;
    }

    // What wayfire's session tells its programs.
    static test::Environment Wayfire() { return {{"XDG_CURRENT_DESKTOP", "Wayfire"}, {"NO_AT_BRIDGE", "1"}}; }

    fs::path settings() const { return home.configHome() / "wf-shell.ini"; }
    QImage shot() { return session().screenshot(); }

    static bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s)
    {
        return test::HeadlessCompositor::WaitFor(condition, limit);
    }

    // wf-background started on the user's file, showing what shows(screen) accepts.
    void startBackground(const std::string& users, const std::function<bool(const QImage&)>& shows)
    {
        labwc.emplace(home.root(), kScreen, 1);
        answerFirstStart();
        test::WriteFileText(settings(), users);
        session().giveHome();
        test::Environment environment = session().clientEnvironment();
        for (const auto& [name, value] : Wayfire())
            environment[name] = value;
        background.emplace(std::vector<std::string>{"wf-background"}, environment, session().user(), home.root());
        ASSERT_TRUE(WaitFor([&] {
            before = shot();
            return !before.isNull() && shows(before);
        })) << background->err();
    }

    // The calendar drawn: only the picture's value changed in the user's
    // file, which is the same file, and wf-background shows the copy. The copy
    // drawn, or a null image.
    QImage drawAndSee(const std::string& users)
    {
        struct stat file {};
        EXPECT_EQ(::stat(settings().c_str(), &file), 0);
        std::string err;
        EXPECT_EQ(morvent({"-OnlyDraw"}, Wayfire(), &err), 0) << err;
        const auto copy = WfConfigValue(test::ReadFileText(settings()), "background", "image");
        if (!copy) {
            ADD_FAILURE() << "no picture in the file: " << test::ReadFileText(settings());
            return {};
        }
        EXPECT_EQ(fs::path(*copy).parent_path(), copiesFolder());
        EXPECT_EQ(test::ReadFileText(settings()), *WithWfConfigValue(users, "background", "image", *copy));
        struct stat after {};
        EXPECT_EQ(::stat(settings().c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, file.st_ino);
        // No background program of the program's own.
        EXPECT_FALSE(fs::exists(home.root() / "runtime" / "morvent-backgrounds.ini"));

        const QImage drawn = QImage(QString::fromStdString(*copy)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(drawn.size(), kScreen);
        EXPECT_GT(DifferingPixels(drawn, before, 24), 500) << "no calendar was drawn";
        QImage now;
        EXPECT_TRUE(WaitFor([&] { return DifferingPixels(now = shot(), drawn, 2) == 0; }))
            << "wf-background does not show the calendar: " << DifferingPixels(now, drawn, 2) << " pixels differ; "
            << background->err();
        now.save(QString::fromStdString((home.root() / "wf-background-calendar.png").string()));
        return drawn;
    }

    // Restore in the settings window, pressed (Alt+R) until the file is
    // back; then wf-background shows what it showed before.
    void restoreInWindow(const std::string& users)
    {
        std::optional<test::SessionProcess> window;
        launchWindow(window, Wayfire());
        test::VirtualKeyboard keyboard(session().waylandSocket());
        bool restored = false;
        for (int i = 0; i < 10 && !restored; ++i) {
            keyboard.press({test::VirtualKeyboard::kLeftAlt, test::VirtualKeyboard::kR});
            restored = WaitFor([&] { return test::ReadFileText(settings()) == users; }, 5s);
        }
        EXPECT_TRUE(restored) << "Restore did not give the file back: " << test::ReadFileText(settings())
                              << window->err();
        window->stop();
        EXPECT_TRUE(WaitFor([&] { return DifferingPixels(shot(), before) == 0; }))
            << "wf-background does not show the user's picture again";
        EXPECT_FALSE(test::Ended(background->pid())) << "wf-background was stopped";
        EXPECT_EQ(test::ReadFileText(settings()), users);
    }

    std::optional<test::SessionProcess> background;
    QImage before;
};

TEST_F(LayerShellWfShell, CalendarGoesIntoItsSettingAndRestoreGivesTheFileBack)
{
    const std::string picture = (home.root() / "own-picture.png").string();
    ASSERT_TRUE(test::Stripes().save(QString::fromStdString(picture)));
    // The user's own file: comments, other programs' sections, a mode that
    // crops the picture to cover the output.
    const std::string users = "# wf-shell, by hand\n[panel]\nposition = top # for now\n\n[background]\nimage = " +
                              picture + "\nfill_mode = fill_and_crop\ncycle_timeout = 150\n";
    // The middle two stripes, cut to cover.
    startBackground(users, [](const QImage& screen) {
        return screen.pixelColor(kScreen.width() / 2 - 20, 100) == test::kStripes[1] &&
               screen.pixelColor(kScreen.width() / 2 + 20, 100) == test::kStripes[2];
    });
    const QImage drawn = drawAndSee(users);
    // Drawn on the user's picture as wf-background showed it.
    EXPECT_LT(DifferingPixels(drawn, emulatedCalendar(picture, "10", kScreen, "0 0 0"), 40),
              kScreen.width() * kScreen.height() / 100);
    restoreInWindow(users);
}

// A folder: the calendar is drawn on the picture wf-background shows from it
// (wf-shell 0.9 starts with the second it lists), and Restore gives it the
// folder back to cycle through.
TEST_F(LayerShellWfShell, AFoldersPictureIsTheOneWfBackgroundShows)
{
    const fs::path folder = home.root() / "pictures";
    fs::create_directories(folder);
    const QColor colours[] = {QColor(40, 90, 200), QColor(230, 200, 40), QColor(150, 60, 170)};
    for (int i = 0; i < 3; ++i) {
        QImage plain(kScreen, QImage::Format_RGB32);
        plain.fill(colours[i]);
        ASSERT_TRUE(plain.save(QString::fromStdString((folder / ("p" + std::to_string(i) + ".png")).string())));
    }
    const std::string users = "[background]\nimage = " + folder.string() + "\nrandomize = false\n";
    startBackground(users, [&](const QImage& screen) {
        return std::any_of(std::begin(colours), std::end(colours),
                           [&](const QColor& c) { return screen.pixelColor(kScreen.width() - 1, 0) == c; });
    });
    const QImage drawn = drawAndSee(users);
    // The picture beneath the calendar is the one on the screen: only the
    // calendar's own pixels differ.
    EXPECT_LT(DifferingPixels(drawn, before, 24), kScreen.width() * kScreen.height() / 3);
    restoreInWindow(users);
}

} // namespace
} // namespace morvent
