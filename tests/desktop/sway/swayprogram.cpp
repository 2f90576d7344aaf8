// SPDX-License-Identifier: GPL-3.0-or-later
#include "swayprogram.h"

#include "desktop/emulated/emulateddesktop.h"
#include "settings/inisettingsstore.h"
#include "settings/store.h"

#include <QJsonArray>
#include <QPainter>
#include <QSettings>

#include <cstdlib>

namespace morvent::test {

using namespace std::chrono_literals;

// Runs the program named by MORVENT_BINARY as a client of the compositor the test has started, and
// gives back exit codes, window nodes and images. Short runs go through morvent(), which returns
// once they end or time out; the settings window goes through launchWindow() and lives on in the
// caller's optional. Both reach the compositor through session(), so sway or labwc has to be
// started before them.
QJsonObject FindWindow(const QJsonObject& node, const QString& title)
{
    // Workspaces and containers have names too; sway gives the shell key to windows alone, so a
    // workspace named like the title does not match.
    if (node.value(QStringLiteral("name")).toString() == title && node.contains(QStringLiteral("shell")))
        return node;
    // Depth first, tiled children before floating ones. An empty object means "not here", so the
    // search goes on with the next child.
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (const QJsonObject found = FindWindow(child.toObject(), title); !found.isEmpty())
                return found;
    return {};
}

QRect RectOf(const QJsonObject& node)
{
    const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
    return {rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
            rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt()};
}

QImage Outside(QImage image, const QRect& area)
{
    // The temporary painter ends with this statement, so painting is over before the image is
    // returned.
    QPainter(&image).fillRect(area, Qt::black);
    return image;
}

QImage Stripes()
{
    QImage picture(400, 100, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int i = 0; i < 4; ++i)
        painter.fillRect(i * 100, 0, 100, 100, kStripes[i]);
    return picture;
}

std::string SwayProgramTest::Missing()
{
    if (!SwaySession::Installed())
        return "sway, swaybg or grim is missing; scripts/setup-desktops.sh installs them";
    // morvent() and launchWindow() make a std::string of this variable unchecked, which a null
    // pointer does not allow, so tests ask here first.
    if (!std::getenv("MORVENT_BINARY"))
        return "MORVENT_BINARY is not set";
    return {};
}

void SwayProgramTest::answerFirstStart()
{
    std::string err;
    ASSERT_EQ(morvent({"-OnlyDraw"}, {{"MORVENT_DESKTOP", "emulated"}, {"QT_QPA_PLATFORM", "offscreen"}}, &err), 0)
        << err;
}

int SwayProgramTest::morvent(const std::vector<std::string>& arguments, const Environment& more, std::string* err)
{
    std::vector<std::string> command{std::getenv("MORVENT_BINARY")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return session().run(command, more, err);
}

void SwayProgramTest::writeSetting(const std::string& name, const std::string& value)
{
    IniSettingsStore store(home.settingsFile());
    WriteSetting(store, name, value);
    // A test run by root writes the store as root, while the program runs as the session's user.
    session().giveHome();
}

HeadlessCompositor& SwayProgramTest::session()
{
    // One of the two must hold a value; labwc wins when both do.
    if (labwc)
        return *labwc;
    return *sway;
}

void SwayProgramTest::launchWindow(std::optional<SessionProcess>& window, const Environment& more)
{
    // The first-start questions were answered by a first unattended run.
    writeSetting("StartupCheck", "1");
    Environment environment = session().clientEnvironment();
    for (const auto& [name, value] : more)
        environment[name] = value;
    // A process already held is destroyed first, which stops it. Nothing here waits for the window
    // to appear.
    window.emplace(std::vector<std::string>{std::getenv("MORVENT_BINARY")}, environment, session().user(), home.root());
}

QJsonObject SwayProgramTest::startWindow(std::optional<SessionProcess>& window)
{
    launchWindow(window);
    QJsonObject found;
    SwaySession::WaitFor(
        [&] {
            found = FindWindow(sway->ipc().request(SwayIpc::Message::GetTree).object(), QStringLiteral("Morvent"));
            // A program that has ended, even with code 0, will show no window, so the wait stops
            // early and found stays empty.
            return !found.isEmpty() || window->wait(0ms);
        },
        30s);
    return found;
}

QImage SwayProgramTest::emulatedCalendar(const std::string& picture, const std::string& style, QSize screen,
                                         const std::string& color)
{
    EmulatedDesktop emulated(EmulatedDesktop::DefaultFolder());
    emulated.writeSavedValue("Wallpaper", picture);
    emulated.writeSavedValue("TileWallPaper", "0");
    emulated.writeSavedValue("WallpaperStyle", style);
    QSettings config(QString::fromStdString(emulated.configFile().string()), QSettings::IniFormat);
    config.setValue(QStringLiteral("Screen/Width"), screen.width());
    config.setValue(QStringLiteral("Screen/Height"), screen.height());
    config.setValue(QStringLiteral("Colors/Background"), QString::fromStdString(color));
    // The program reads this file from another process while config is still alive, so the values
    // must be on disk before the run.
    config.sync();
    session().giveHome();
    std::string err;
    if (morvent({"-OnlyDraw"}, {{"MORVENT_DESKTOP", "emulated"}}, &err) != 0) {
        ADD_FAILURE() << err;
        return {};
    }
    return QImage(QString::fromStdString(emulated.shownPicture().string())).convertToFormat(QImage::Format_RGB32);
}

} // namespace morvent::test
