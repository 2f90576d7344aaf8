// SPDX-License-Identifier: GPL-3.0-or-later
// The unattended run of the built program on real desktops, checked against
// what the same run shows on the emulated desktop.
#include "desktop/emulated/emulateddesktop.h"
#include "support/pictures.h"
#include "support/program.h"
#include "support/temphome.h"
#include "xclient.h"
#include "xvfb.h"

#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::DifferingPixels;
using test::PixelsNotOf;
using test::ReadFileText;

using test::Environment;
using test::kHeadless;

Environment With(Environment base, const Environment& more)
{
    for (const auto& [name, value] : more)
        base[name] = value;
    return base;
}

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

class DesktopProcessTest : public test::TempHomeTest {
protected:
    // Runs a program (found on PATH) with changes to this process's environment.
    Ran run(const std::string& program, const std::vector<std::string>& arguments, const Environment& changes)
    {
        const fs::path out = home.root() / "child.out";
        const fs::path err = home.root() / "child.err";
        test::Launch launch;
        launch.command = {program};
        launch.command.insert(launch.command.end(), arguments.begin(), arguments.end());
        launch.environment = changes;
        launch.output = test::Sink::Fresh(out);
        launch.errors = test::Sink::Fresh(err);
        Ran ran;
        {
            test::Child child(launch);
            // A program waiting for an answer nobody gives is a failure, not a hang.
            ran.status = child.wait(std::chrono::seconds(120)).value_or(-2);
        }
        ran.out = ReadFileText(out);
        ran.err = ReadFileText(err);
        return ran;
    }

    Ran morvent(const Environment& changes)
    {
        const char* binary = std::getenv("MORVENT_BINARY");
        if (!binary)
            return {127, "", "MORVENT_BINARY is not set"};
        return run(binary, {"-onlydraw"}, changes);
    }

    // The emulated desktop the runs share (the X11 desktop keeps its saved values there too).
    EmulatedDesktop emulated(QSize screen, const std::string& wallpaper, const char* style)
    {
        EmulatedDesktop desktop(EmulatedDesktop::DefaultFolder());
        desktop.writeSavedValue("Wallpaper", wallpaper);
        desktop.writeSavedValue("WallpaperStyle", style);
        QSettings config(QString::fromStdString(desktop.configFile().string()), QSettings::IniFormat);
        config.setValue(QStringLiteral("Screen/Width"), screen.width());
        config.setValue(QStringLiteral("Screen/Height"), screen.height());
        config.sync();
        return desktop;
    }

    // GNOME's settings in GSettings' keyfile backend, with the schemas compiled
    // for it; nullopt where they cannot be.
    std::optional<Environment> gnomeSession()
    {
        const fs::path schemas = home.root() / "schemas";
        fs::create_directories(schemas);
        const Ran compiled = run("glib-compile-schemas",
                                 {"--targetdir=" + schemas.string(), "/usr/share/glib-2.0/schemas"}, {});
        if (compiled.status != 0 || !fs::exists("/usr/share/glib-2.0/schemas/org.gnome.desktop.background.gschema.xml"))
            return std::nullopt;
        return With(kHeadless, {{"MORVENT_DESKTOP", "gnome"},
                                {"GSETTINGS_BACKEND", "keyfile"},
                                {"GSETTINGS_SCHEMA_DIR", schemas.string()}});
    }
    std::string gsetting(const Environment& gnome, const char* key)
    {
        std::string text = run("gsettings", {"get", "org.gnome.desktop.background", key}, gnome).out;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\''))
            text.pop_back();
        return text.empty() || text.front() != '\'' ? text : text.substr(1);
    }

    // What the unattended run shows on the emulated desktop.
    QImage emulatedRun(QSize screen, const std::string& wallpaper, const char* style)
    {
        const EmulatedDesktop desktop = emulated(screen, wallpaper, style);
        const Ran ran = morvent(With(kHeadless, {{"MORVENT_DESKTOP", "emulated"}}));
        EXPECT_EQ(ran.status, 0) << ran.err;
        return QImage(QString::fromStdString(desktop.shownPicture().string())).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(DesktopProcessTest, UnattendedRunPutsTheCalendarOnTheX11Root)
{
    if (!test::Xvfb::Installed())
        GTEST_SKIP() << "Xvfb is not installed; scripts/setup.sh installs it";
    const QSize screen(1024, 768);
    // No wallpaper: everything that is not the background colour is the calendar.
    const QImage expected = emulatedRun(screen, "", "0");
    ASSERT_EQ(expected.size(), screen);
    ASSERT_GT(PixelsNotOf(expected, QColor(0, 128, 128)), 500) << "the emulated run drew no calendar";

    test::Xvfb server(screen.width(), screen.height());
    test::XClient client(server.display());
    // A real session on the X server; the first run above has answered the
    // first-start message, so no window waits for an answer.
    const Environment x11 = With(kHeadless, {{"MORVENT_DESKTOP", "x11"}, {"DISPLAY", server.display()}});
    const Ran first = morvent(x11);
    ASSERT_EQ(first.status, 0) << first.err;
    const auto firstPixmap = client.pixmapIn("_XROOTPMAP_ID");
    ASSERT_TRUE(firstPixmap);
    EXPECT_EQ(client.pixmapIn("ESETROOT_PMAP_ID"), firstPixmap);
    EXPECT_EQ(client.pixmapSize(*firstPixmap), screen);
    EXPECT_EQ(DifferingPixels(client.image(*firstPixmap, QRect(QPoint(), screen)), expected), 0);
    EXPECT_EQ(DifferingPixels(client.image(client.root(), QRect(QPoint(), screen)), expected), 0);
    // The saved wallpaper is the user's again: none.
    EXPECT_EQ(EmulatedDesktop(EmulatedDesktop::DefaultFolder()).savedValue("Wallpaper"), "");

    const Ran second = morvent(x11);
    ASSERT_EQ(second.status, 0) << second.err;
    const auto secondPixmap = client.pixmapIn("_XROOTPMAP_ID");
    ASSERT_TRUE(secondPixmap);
    EXPECT_NE(*secondPixmap, *firstPixmap);
    EXPECT_EQ(client.pixmapIn("ESETROOT_PMAP_ID"), secondPixmap);
    EXPECT_FALSE(client.pixmapSize(*firstPixmap)) << "the first run's pixmap was left behind";
    EXPECT_EQ(DifferingPixels(client.image(client.root(), QRect(QPoint(), screen)), expected), 0);
}

TEST_F(DesktopProcessTest, UnattendedRunsOnGnomeDrawOnTheUsersWallpaperEachTime)
{
    const auto gnome = gnomeSession();
    if (!gnome)
        GTEST_SKIP() << "the GNOME schemas cannot be compiled here";
    auto get = [&](const char* key) { return gsetting(*gnome, key); };

    QImage own(64, 48, QImage::Format_RGB32);
    own.fill(QColor(120, 20, 40));
    const fs::path ownPath = home.root() / "own.png";
    ASSERT_TRUE(own.save(QString::fromStdString(ownPath.string())));
    const std::string ownUri = "file://" + ownPath.string();
    ASSERT_EQ(run("gsettings", {"set", "org.gnome.desktop.background", "picture-uri", ownUri}, *gnome).status, 0);

    const fs::path copies = home.dataHome() / "morvent" / "wallpapers";
    auto shown = [&]() -> std::string {
        const std::string uri = get("picture-uri");
        return uri.starts_with("file://") ? uri.substr(7) : uri;
    };

    const Ran first = morvent(*gnome);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string firstCopy = shown();
    EXPECT_EQ(fs::path(firstCopy).parent_path(), copies);
    const QImage firstPicture = QImage(QString::fromStdString(firstCopy)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(firstPicture.isNull());

    // The next run starts from the user's wallpaper, not from the calendar shown.
    const Ran second = morvent(*gnome);
    ASSERT_EQ(second.status, 0) << second.err;
    const std::string secondCopy = shown();
    EXPECT_NE(secondCopy, firstCopy);
    EXPECT_FALSE(fs::exists(firstCopy));
    const QImage secondPicture = QImage(QString::fromStdString(secondCopy)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(DifferingPixels(secondPicture, firstPicture), 0);
    // One record of the user's wallpaper, the desktop's own, is kept while the copy shows.
    std::vector<std::string> records;
    for (const auto& entry : fs::directory_iterator(home.stateHome() / "morvent"))
        records.push_back(entry.path().filename().string());
    EXPECT_EQ(records, std::vector<std::string>{"gnome-wallpaper.ini"});

    // And it is what the same run shows on the emulated desktop with that wallpaper.
    const QImage expected = emulatedRun(firstPicture.size(), ownPath.string(), "2");
    EXPECT_GT(PixelsNotOf(expected, QColor(120, 20, 40)), 500) << "no calendar was drawn";
    EXPECT_EQ(DifferingPixels(firstPicture, expected), 0);
}

// A wallpaper on a disk not mounted yet at logon: the run draws on the
// background colour, and the desktop still names the picture afterwards, so
// that once the disk is there the next run draws on it again.
TEST_F(DesktopProcessTest, AWallpaperMissingAtTheRunIsKeptForTheNextOne)
{
    const QSize screen(640, 400);
    const fs::path missing = home.root() / "usb" / "holiday.png";
    const QColor holiday(200, 120, 30);
    std::unique_ptr<test::Xvfb> server;
    std::optional<test::XClient> client;

    for (const std::string desktop : {"emulated", "x11", "gnome"}) {
        SCOPED_TRACE(desktop);
        std::error_code ignored;
        fs::remove_all(missing.parent_path(), ignored);
        Environment session = With(kHeadless, {{"MORVENT_DESKTOP", desktop}});
        std::function<QImage()> shown;
        std::function<std::string()> saved;
        if (desktop == "gnome") {
            const auto gnome = gnomeSession();
            if (!gnome) {
                ADD_FAILURE() << "the GNOME schemas cannot be compiled here";
                continue;
            }
            session = *gnome;
            ASSERT_EQ(run("gsettings",
                          {"set", "org.gnome.desktop.background", "picture-uri", "file://" + missing.string()}, session)
                          .status,
                      0);
            ASSERT_EQ(run("gsettings", {"set", "org.gnome.desktop.background", "picture-options", "stretched"}, session)
                          .status,
                      0);
            shown = [&] {
                const std::string uri = gsetting(session, "picture-uri");
                return QImage(QString::fromStdString(uri.starts_with("file://") ? uri.substr(7) : uri));
            };
        } else {
            const EmulatedDesktop files = emulated(screen, missing.string(), "2");
            saved = [] {
                return EmulatedDesktop(EmulatedDesktop::DefaultFolder()).savedValue("Wallpaper").value_or("");
            };
            if (desktop == "x11") {
                if (!test::Xvfb::Installed())
                    GTEST_SKIP() << "Xvfb is not installed; scripts/setup.sh installs it";
                server = std::make_unique<test::Xvfb>(screen.width(), screen.height());
                client.emplace(server->display());
                session["DISPLAY"] = server->display();
                shown = [&] { return client->image(client->root(), QRect(QPoint(), screen)); };
            } else {
                shown = [picture = files.shownPicture()] { return QImage(QString::fromStdString(picture.string())); };
            }
        }

        const Ran first = morvent(session);
        ASSERT_EQ(first.status, 0) << first.err;
        if (saved) {
            EXPECT_EQ(saved(), missing.string());
        }

        // The disk is there now.
        fs::create_directories(missing.parent_path());
        QImage picture(64, 40, QImage::Format_RGB32);
        picture.fill(holiday);
        ASSERT_TRUE(picture.save(QString::fromStdString(missing.string())));
        const Ran second = morvent(session);
        ASSERT_EQ(second.status, 0) << second.err;
        const QImage after = shown().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(after.isNull());
        EXPECT_EQ(after.pixelColor(after.width() - 2, after.height() - 2), holiday);
        if (saved) {
            EXPECT_EQ(saved(), missing.string());
        }
    }
}

} // namespace
} // namespace morvent
