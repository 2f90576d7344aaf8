// SPDX-License-Identifier: GPL-3.0-or-later
#include <gio/gio.h>

#include "shellsuite.h"

#include "desktop/desktop.h"
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/pictures.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace morvent::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Red runs from 40 on the left to under 120 on the right, and green from 30 at the top to under
// 230 at the bottom. At width 800, x = 400 gives red 40 + 80 * 400 / 800 = 80. Red thus stays
// below the 180 that RedPixelsIn asks for, whatever blue is.
QImage Pattern(int width, int height, int blue)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 + 80 * x / width, 30 + 200 * y / height, blue));
    return image;
}

std::string FileUri(const fs::path& path)
{
    return "file://" + path.string();
}

long RedPixelsIn(const QImage& image, const QRect& area)
{
    return CountPixels(image, area, [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
    });
}

std::string SharedShell::start(const std::vector<QSize>& monitors)
{
    // The home comes first, since root() reads through it.
    m_home = std::make_unique<TempHome>();
    if (std::string failed = AnswerFirstStart(root()); !failed.empty())
        return failed;
    IniSettingsStore store(m_home->settingsFile());
    WriteSetting(store, "StartupCheck", "1");
    // When the constructor throws, m_shell is not assigned, so after a failed first start
    // running() stays false and the caller gets the exception's text.
    try {
        m_shell = std::make_unique<GnomeShell>(monitors);
        std::printf("gnome-shell answered its first screenshot after %lld ms\n",
                    static_cast<long long>(m_shell->startTime().count()));
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

void SharedShell::stop()
{
    // A test that read GNOME's settings in this process holds the shell's bus,
    // and GLib raises SIGTERM when that bus goes away.
    std::signal(SIGTERM, SIG_IGN);
    // The shell ends before the home it runs in is removed.
    m_shell.reset();
    m_home.reset();
}

fs::path SharedShell::savePicture(const QImage& image, const std::string& name)
{
    const fs::path path = root() / name;
    if (!image.save(QString::fromStdString(path.string())))
        ADD_FAILURE() << "cannot save " << path;
    return path;
}

void SharedShell::chooseWallpaper(const fs::path& picture, const std::string& options, const fs::path& dark)
{
    m_shell->set(kBackgroundSchema, "picture-options", options);
    m_shell->set(kBackgroundSchema, "picture-uri", FileUri(picture));
    // Without a dark picture both keys name the same file, so the light or dark preference does
    // not change what is shown.
    m_shell->set(kBackgroundSchema, "picture-uri-dark", FileUri(dark.empty() ? picture : dark));
}

void SharedShell::keep(const QImage& image, const std::string& name) const
{
    std::string file = name + ".png";
    // Outside a running test, as in a suite's set-up, there is no test info and the file is just
    // <name>.png. Parameterized names hold slashes, which would be read as folders:
    // Screens/Suite.Case/0 with name shot gives Screens-Suite.Case-0-shot.png.
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        std::string prefix = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(prefix.begin(), prefix.end(), '/', '-');
        file = prefix + "-" + file;
    }
    image.save(QString::fromStdString((root() / file).string()));
    if (const char* folder = std::getenv("MORVENT_TEST_SHOTS"); folder && *folder)
        image.save(QString::fromStdString((fs::path(folder) / file).string()));
}

int SharedShell::morvent(const std::vector<std::string>& arguments, std::string* err)
{
    Program program(root(), arguments, m_shell->environment());
    const auto status = program.wait(20s);
    if (err)
        *err = program.err();
    return status.value_or(-1);
}

void SharedShell::restoreInSettingsWindow(const QImage& shown, const fs::path& user)
{
    constexpr unsigned kAltL = 0xffe9;
    Program window(root(), {}, m_shell->environment());
    // The window counts as shown once over 20000 pixels differ from the bare screen by more than
    // the tolerance. A program that has ended stops the wait early, whatever its exit status,
    // because only the presence of a status is tested.
    const bool showed = WaitUntil([&] {
        return DifferingIn(m_shell->screenshot(), shown, shown.rect(), kShotTolerance) > 20000 || window.wait(0ms);
    });
    if (!showed || window.wait(0ms)) {
        ADD_FAILURE() << "the settings window did not show: " << window.err();
        return;
    }
    std::this_thread::sleep_for(1s);
    // A key sent through RemoteDesktop to a window that has just shown is now
    // and then lost on a loaded machine: pressing Restore again does no harm.
    const auto restored = [&] { return m_shell->get(kBackgroundSchema, "picture-uri") == FileUri(user); };
    // At most four presses, each given up to ten seconds to take effect.
    for (int press = 0; press < 4 && !restored(); ++press) {
        m_shell->pressKeys({kAltL, 'r'});
        WaitUntil(restored, 10s);
    }
    EXPECT_TRUE(restored()) << "Restore did not bring the user's picture back";
    m_shell->pressKeys({kAltL, 'q'});
    // An empty status, from a window still open after 20 seconds, does not equal 0 and fails here
    // too.
    EXPECT_EQ(window.wait(20s), 0) << window.err();
}

std::unique_ptr<Desktop> SharedShell::desktop()
{
    // Set before CreateDesktop so that it meets the shell's session. An entry without a value
    // removes the variable, and the changes outlast this call.
    for (const auto& [name, value] : m_shell->environment()) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    std::unique_ptr<Desktop> result = CreateDesktop();
    // GLib ends a process whose session bus goes away: the shell's bus does when
    // the suite ends.
    if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        // GLib shares one session connection within the process, so the flag holds for its other
        // users too, and the unref below gives up only this reference.
        g_dbus_connection_set_exit_on_close(bus, FALSE);
        g_object_unref(bus);
    }
    return result;
}

} // namespace morvent::test
