// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a real headless sway with no X server: the unattended run
// shows the calendar through sway's own background, the settings window is a
// native Wayland window, and its Restore button (pressed on a keyboard sway
// itself offers) brings the user's picture back.
#include "base/version.h"
#include "desktop/sway/swaybackground.h"
#include "support/pictures.h"
#include "swayprogram.h"
#include "virtualkeyboard.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <map>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::DifferingPixels;
using test::Outside;
using test::RectOf;

const QSize kScreen(640, 400);
const QColor kAround(0x20, 0x40, 0x60);

class SwayShell : public test::SwayProgramTest {
protected:
    void SetUp() override
    {
        if (const std::string missing = Missing(); !missing.empty())
            GTEST_SKIP() << missing;
        // The user's picture: four upright stripes, wider than the screen, so
        // "fit" leaves bands of the colour above and below.
        m_picture = (home.root() / "own-picture.png").string();
        ASSERT_TRUE(test::Stripes().save(QString::fromStdString(m_picture)));
        // Set the sway way: in its configuration, with no X server beside it.
        sway.emplace(home.root(), kScreen,
                     "xwayland disable\noutput * bg " + m_picture + " fit " + kAround.name().toStdString());
        ASSERT_TRUE(test::SwaySession::WaitFor([&] {
            m_before = sway->screenshot();
            return !m_before.isNull() && m_before.pixelColor(0, 0) == kAround &&
                   m_before.pixelColor(kScreen.width() / 2, kScreen.height() / 2) != kAround;
        })) << "swaybg never showed the user's picture";
        answerFirstStart();
    }

    std::vector<SwayBackground> shown() const { return ParseSwaybgArguments(sway->swaybgArguments()); }
    // What the one output shows.
    SwayBackground shownOnOutput() const
    {
        return BackgroundOfOutput(shown(), {{"HEADLESS-1", {0, 0, kScreen.width(), kScreen.height()}, true}, {}});
    }

    std::string m_picture;
    QImage m_before;
};

TEST_F(SwayShell, SettingsWindowIsANativeWaylandWindow)
{
    std::optional<test::SessionProcess> window;
    const QJsonObject found = startWindow(window);
    ASSERT_FALSE(found.isEmpty()) << window->err();
    EXPECT_EQ(found.value(QStringLiteral("shell")).toString(), QStringLiteral("xdg_shell"));
    // The shell matches the window to the installed menu entry by this id.
    EXPECT_EQ(found.value(QStringLiteral("app_id")).toString(), QString::fromLatin1(kApplicationId));
    const QRect area = RectOf(found);
    ASSERT_FALSE(area.isEmpty());
    // The window's own pixels are on the screen, where the background was.
    QImage shot;
    EXPECT_TRUE(test::SwaySession::WaitFor([&] {
        shot = sway->screenshot();
        return !shot.isNull() &&
               DifferingPixels(shot.copy(area), m_before.copy(area)) > area.width() * area.height() / 2;
    })) << window->err();
    shot.save(QString::fromStdString((home.root() / "window.png").string()));
}

// Every file under the folders the program keeps anything in, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::vector<fs::path>& folders)
{
    std::map<std::string, std::string> files;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file())
                files[it->path().string()] = test::ReadFileText(it->path());
    }
    return files;
}

TEST_F(SwayShell, UnattendedRunShowsTheCalendarAndRestoreBringsThePictureBack)
{
    std::string err;
    ASSERT_EQ(morvent({"-OnlyDraw"}, {}, &err), 0) << err;
    // A screen-sized copy in the program's own folder, stretched: pixel for
    // pixel, on the output only, so that a monitor plugged in later shows the
    // user's picture.
    const SwayBackground own{"*", m_picture, "fit", kAround.name().toStdString()};
    const SwayBackground drawn = shownOnOutput();
    EXPECT_EQ(shown(), (std::vector<SwayBackground>{own, drawn}));
    EXPECT_EQ(fs::path(drawn.image).parent_path(), copiesFolder());
    EXPECT_EQ(drawn.mode, "stretch");
    const QImage copy = QImage(QString::fromStdString(drawn.image)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copy.size(), kScreen);
    QImage shot;
    ASSERT_TRUE(test::SwaySession::WaitFor([&] {
        shot = sway->screenshot();
        return DifferingPixels(shot, copy) == 0;
    })) << "the calendar is not what the screen shows";
    shot.save(QString::fromStdString((home.root() / "calendar.png").string()));
    // The calendar, on the user's picture: most of the screen is still as it was.
    const long changed = DifferingPixels(shot, m_before, 24);
    EXPECT_GT(changed, 500) << "no calendar was drawn";
    EXPECT_LT(changed, kScreen.width() * kScreen.height() / 3) << "the user's picture is not around the calendar";

    // Exactly what the same run composes on the emulated desktop for the user's
    // picture fitted with its colour around: sway's arrangement and colour were
    // read as sway shows them. Scaling filters differ by a shade at the stripes' edges.
    EXPECT_LT(DifferingPixels(copy, emulatedCalendar(m_picture, "6", kScreen, "32 64 96"), 40),
              kScreen.width() * kScreen.height() / 100);

    // Restore in the settings window, pressed on the keyboard (Alt+R).
    std::optional<test::SessionProcess> window;
    const QJsonObject found = startWindow(window);
    ASSERT_FALSE(found.isEmpty()) << window->err();
    const QRect area = RectOf(found);
    ASSERT_EQ(shownOnOutput(), drawn) << "the window put the picture back before Restore was pressed";
    test::VirtualKeyboard keyboard(sway->waylandSocket());
    keyboard.press({test::VirtualKeyboard::kLeftAlt, test::VirtualKeyboard::kR});
    // sway from 1.10 on drops the output's own entry; before, it keeps one
    // that shows the same.
    const SwayBackground ownOnOutput{"HEADLESS-1", m_picture, "fit", kAround.name().toStdString()};
    const auto version = sway->ipc().request(SwayIpc::Message::GetVersion).object();
    const bool dropsEntries = version.value(QStringLiteral("major")).toInt() > 1 ||
                              version.value(QStringLiteral("minor")).toInt() >= 10;
    const auto restored = dropsEntries ? std::vector<SwayBackground>{own}
                                       : std::vector<SwayBackground>{own, ownOnOutput};
    EXPECT_TRUE(test::SwaySession::WaitFor([&] { return shown() == restored; })) << window->err();
    EXPECT_TRUE(test::SwaySession::WaitFor([&] {
        shot = sway->screenshot();
        return DifferingPixels(Outside(shot, area), Outside(m_before, area)) == 0;
    })) << "the user's picture is not back on the screen around the window";
    EXPECT_FALSE(fs::exists(drawn.image)) << "the calendar copy was left behind";
}

// A user who gave sway no colour: the bands around the fitted picture are
// what that version of sway shows there, in the calendar's picture too.
TEST_F(SwayShell, WithoutAColourTheBandsAreTheOnesSwayShows)
{
    sway.reset();
    sway.emplace(home.root(), kScreen, "xwayland disable\noutput * bg " + m_picture + " fit");
    QImage before;
    ASSERT_TRUE(test::SwaySession::WaitFor([&] {
        before = sway->screenshot();
        return !before.isNull() && before.pixelColor(kScreen.width() / 2, kScreen.height() / 2) ==
                                       m_before.pixelColor(kScreen.width() / 2, kScreen.height() / 2);
    })) << "swaybg never showed the user's picture";
    const QColor band = before.pixelColor(0, 0);
    ASSERT_EQ(before.pixelColor(kScreen.width() - 1, kScreen.height() - 1), band);

    std::string err;
    ASSERT_EQ(morvent({"-OnlyDraw"}, {}, &err), 0) << err;
    const QImage copy = QImage(QString::fromStdString(shownOnOutput().image)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copy.size(), kScreen);
    EXPECT_EQ(copy.pixelColor(0, 0).name(), band.name());
    EXPECT_EQ(copy.pixelColor(kScreen.width() - 1, kScreen.height() - 1).name(), band.name());
}

TEST_F(SwayShell, GoneSwayIsReportedAndChangesNothing)
{
    std::string err;
    ASSERT_EQ(morvent({"-OnlyDraw"}, {}, &err), 0) << err;
    const std::vector<fs::path> kept{home.configHome(), home.stateHome(), home.dataHome()};
    const auto before = FilesUnder(kept);
    sway->stop();
    const int status = morvent({"-OnlyDraw"}, {}, &err);
    EXPECT_NE(status, 0) << err;
    EXPECT_NE(status, 128 + SIGABRT) << err;
    EXPECT_NE(err.find("sway"), std::string::npos) << err;
    EXPECT_EQ(FilesUnder(kept), before);
}

} // namespace
} // namespace morvent
