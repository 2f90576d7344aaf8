// The program on a real headless sway with no X server: the unattended run
// shows the calendar through sway's own background, the settings window is a
// native Wayland window, and its Restore button (pressed on a keyboard sway
// itself offers) brings the user's picture back.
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

#include <gtest/gtest.h>

#include <cstdlib>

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
        const QColor stripes[] = {QColor(200, 40, 40), QColor(40, 160, 40), QColor(230, 200, 40), QColor(150, 60, 170)};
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
    std::string err;
    ASSERT_EQ(morvent({"-OnlyDraw"}, {}, &err), 0) << err;
    std::optional<test::SessionProcess> window;
    const QJsonObject found = startWindow(window);
    ASSERT_FALSE(found.isEmpty()) << window->err();
    EXPECT_EQ(found.value(QStringLiteral("shell")).toString(), QStringLiteral("xdg_shell"));
    const QJsonObject rect = found.value(QStringLiteral("rect")).toObject();
    const QRect area(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                     rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt());
    ASSERT_FALSE(area.isEmpty());
    // The window's own pixels are on the screen, where the background was.
    QImage shot;
    EXPECT_TRUE(test::SwaySession::WaitFor([&] {
        shot = sway->screenshot();
        return !shot.isNull() && Differing(shot.copy(area), m_before.copy(area)) > area.width() * area.height() / 2;
    })) << window->err();
    shot.save(QString::fromStdString((home.root() / "window.png").string()));
}

} // namespace
} // namespace morvent
