// The program on a real headless sway with no X server: the unattended run
// shows the calendar through sway's own background, the settings window is a
// native Wayland window, and its Restore button (pressed on a keyboard sway
// itself offers) brings the user's picture back.
#include "platform/desktop/emulated/emulateddesktop.h"
#include "platform/desktop/sway/swaybackground.h"
#include "settings/inisettingsstore.h"
#include "settings/store.h"
#include "support/temphome.h"
#include "swaysession.h"
#include "virtualkeyboard.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QSettings>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <map>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const QSize kScreen(640, 400);
const QColor kAround(0x20, 0x40, 0x60);

// Pixels whose colours differ by more than tolerance in a channel.
long Differing(const QImage& a, const QImage& b, int tolerance = 0)
{
    if (a.size() != b.size())
        return -1;
    long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                     std::abs(qBlue(p) - qBlue(q)) > tolerance;
        }
    return count;
}

// The window named title in a get_tree answer, tiled or floating.
QJsonObject FindWindow(const QJsonObject& node, const QString& title)
{
    if (node.value(QStringLiteral("name")).toString() == title && node.contains(QStringLiteral("shell")))
        return node;
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (const QJsonObject found = FindWindow(child.toObject(), title); !found.isEmpty())
                return found;
    return {};
}

// Where sway shows a window.
QRect RectOf(const QJsonObject& window)
{
    const QJsonObject rect = window.value(QStringLiteral("rect")).toObject();
    return {rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
            rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt()};
}

// The screen with a window's area blacked out.
QImage Outside(QImage image, const QRect& area)
{
    QPainter(&image).fillRect(area, Qt::black);
    return image;
}

class SwayShell : public test::TempHomeTest {
protected:
    void SetUp() override
    {
        if (!test::SwaySession::Installed())
            GTEST_SKIP() << "sway, swaybg or grim is missing; scripts/setup-desktops.sh installs them";
        if (!std::getenv("MORVENT_BINARY"))
            GTEST_SKIP() << "MORVENT_BINARY is not set";
        // The user's picture: four upright stripes, wider than the screen, so
        // "fit" leaves bands of the colour above and below.
        QImage picture(400, 100, QImage::Format_RGB32);
        QPainter painter(&picture);
        const QColor stripes[] = {QColor(40, 90, 200), QColor(40, 160, 40), QColor(230, 200, 40), QColor(150, 60, 170)};
        for (int i = 0; i < 4; ++i)
            painter.fillRect(i * 100, 0, 100, 100, stripes[i]);
        painter.end();
        m_picture = (home.root() / "own-picture.png").string();
        ASSERT_TRUE(picture.save(QString::fromStdString(m_picture)));
        // Set the sway way: in its configuration, with no X server beside it.
        sway.emplace(home.root(), kScreen,
                     "xwayland disable\noutput * bg " + m_picture + " fit " + kAround.name().toStdString());
        ASSERT_TRUE(test::SwaySession::WaitFor([&] {
            m_before = sway->screenshot();
            return !m_before.isNull() && m_before.pixelColor(0, 0) == kAround &&
                   m_before.pixelColor(kScreen.width() / 2, kScreen.height() / 2) != kAround;
        })) << "swaybg never showed the user's picture";
        // The first-start messages are answered once, off the screen and away from sway.
        std::string err;
        ASSERT_EQ(morvent({"-OnlyDraw"}, {{"MORVENT_DESKTOP", "emulated"}, {"QT_QPA_PLATFORM", "offscreen"}}, &err), 0)
            << err;
    }

    // The built program as one of the session's programs.
    int morvent(const std::vector<std::string>& arguments, const test::SwayEnvironment& more = {},
                std::string* err = nullptr)
    {
        std::vector<std::string> command{std::getenv("MORVENT_BINARY")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return sway->run(command, more, err);
    }

    // The settings window, started in the session; waits until sway shows it.
    QJsonObject startWindow(std::optional<test::SessionProcess>& window)
    {
        // The first-start questions were answered by a first unattended run.
        IniSettingsStore store(home.settingsFile());
        WriteSetting(store, "StartupCheck", "1");
        sway->giveHome();
        window.emplace(std::vector<std::string>{std::getenv("MORVENT_BINARY")}, sway->clientEnvironment(), sway->user(),
                       home.root());
        QJsonObject found;
        test::SwaySession::WaitFor(
            [&] {
                found = FindWindow(sway->ipc().request(SwayIpc::Message::GetTree).object(), QStringLiteral("Morvent"));
                return !found.isEmpty() || window->wait(0ms);
            },
            30s);
        return found;
    }

    std::vector<SwayBackground> shown() const { return ParseSwaybgArguments(sway->swaybgArguments()); }

    std::optional<test::SwaySession> sway;
    std::string m_picture;
    QImage m_before;
};

TEST_F(SwayShell, SettingsWindowIsANativeWaylandWindow)
{
    std::optional<test::SessionProcess> window;
    const QJsonObject found = startWindow(window);
    ASSERT_FALSE(found.isEmpty()) << window->err();
    EXPECT_EQ(found.value(QStringLiteral("shell")).toString(), QStringLiteral("xdg_shell"));
    const QRect area = RectOf(found);
    ASSERT_FALSE(area.isEmpty());
    // The window's own pixels are on the screen, where the background was.
    QImage shot;
    EXPECT_TRUE(test::SwaySession::WaitFor([&] {
        shot = sway->screenshot();
        return !shot.isNull() && Differing(shot.copy(area), m_before.copy(area)) > area.width() * area.height() / 2;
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
    // A screen-sized copy in the program's own folder, stretched: pixel for pixel.
    const std::vector<SwayBackground> drawn = shown();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(fs::path(drawn[0].image).parent_path(), home.dataHome() / "morvent" / "wallpapers");
    EXPECT_EQ(drawn[0].mode, "stretch");
    const QImage copy = QImage(QString::fromStdString(drawn[0].image)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copy.size(), kScreen);
    QImage shot;
    ASSERT_TRUE(test::SwaySession::WaitFor([&] {
        shot = sway->screenshot();
        return Differing(shot, copy) == 0;
    })) << "the calendar is not what the screen shows";
    shot.save(QString::fromStdString((home.root() / "calendar.png").string()));
    // The calendar, on the user's picture: most of the screen is still as it was.
    const long changed = Differing(shot, m_before, 24);
    EXPECT_GT(changed, 500) << "no calendar was drawn";
    EXPECT_LT(changed, kScreen.width() * kScreen.height() / 3) << "the user's picture is not around the calendar";

    // Exactly what the same run composes on the emulated desktop for the user's
    // picture fitted with its colour around: sway's arrangement and colour were
    // read as sway shows them.
    {
        EmulatedDesktop emulated(EmulatedDesktop::DefaultFolder());
        emulated.writeSavedValue("Wallpaper", m_picture);
        emulated.writeSavedValue("TileWallPaper", "0");
        emulated.writeSavedValue("WallpaperStyle", "6");
        QSettings config(QString::fromStdString(emulated.configFile().string()), QSettings::IniFormat);
        config.setValue(QStringLiteral("Screen/Width"), kScreen.width());
        config.setValue(QStringLiteral("Screen/Height"), kScreen.height());
        config.setValue(QStringLiteral("Colors/Background"), QStringLiteral("32 64 96"));
        config.sync();
        sway->giveHome();
        ASSERT_EQ(morvent({"-OnlyDraw"}, {{"MORVENT_DESKTOP", "emulated"}}, &err), 0) << err;
        const QImage expected =
            QImage(QString::fromStdString(emulated.shownPicture().string())).convertToFormat(QImage::Format_RGB32);
        // Scaling filters differ by a shade at the stripes' edges.
        EXPECT_LT(Differing(copy, expected, 40), kScreen.width() * kScreen.height() / 100);
    }

    // Restore in the settings window, pressed on the keyboard (Alt+R).
    std::optional<test::SessionProcess> window;
    const QJsonObject found = startWindow(window);
    ASSERT_FALSE(found.isEmpty()) << window->err();
    const QRect area = RectOf(found);
    ASSERT_EQ(shown(), drawn) << "the window put the picture back before Restore was pressed";
    test::VirtualKeyboard keyboard(sway->waylandSocket());
    keyboard.press({test::VirtualKeyboard::kLeftAlt, test::VirtualKeyboard::kR});
    const std::vector<SwayBackground> own{{"*", m_picture, "fit", kAround.name().toStdString()}};
    EXPECT_TRUE(test::SwaySession::WaitFor([&] { return shown() == own; })) << window->err();
    EXPECT_TRUE(test::SwaySession::WaitFor([&] {
        shot = sway->screenshot();
        return Differing(Outside(shot, area), Outside(m_before, area)) == 0;
    })) << "the user's picture is not back on the screen around the window";
    EXPECT_FALSE(fs::exists(drawn[0].image)) << "the calendar copy was left behind";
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
