// SPDX-License-Identifier: GPL-3.0-or-later
// Plasma with several screens, from answers its scripting gives: which
// screens become which monitors, and that only the chosen screen's desktops
// are read, shown on and put back.
#include "desktop/kde/kdedesktop.h"
#include "desktop/kde/plasmascript.h"
#include "support/casename.h"
#include "support/temphome.h"

#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

namespace morvent {
namespace {

namespace fs = std::filesystem;

// Three screens as the read script prints them: DVI-1 above the primary DP-1,
// HDMI-1 left of it and lower, each of another size; a second activity's
// desktop on HDMI-1 and one that is on no screen.
constexpr const char* kThreeScreens =
    R"([{"id":1,"screen":0,"plugin":"org.kde.image","image":"file:///p/primary.png","fillMode":"2","color":"",)"
    R"("solid":"","geometry":[1280,768,1920,1080],"name":"DP-1"},)"
    R"({"id":2,"screen":1,"plugin":"org.kde.image","image":"file:///p/left.png","fillMode":"1","color":"9,9,9",)"
    R"("solid":"","geometry":[0,900,1280,720],"name":"HDMI-1"},)"
    R"({"id":3,"screen":2,"plugin":"org.kde.color","image":"","fillMode":"","color":"","solid":"10,20,30",)"
    R"("geometry":[1280,0,1024,768],"name":"DVI-1"},)"
    R"({"id":4,"screen":1,"plugin":"org.kde.image","image":"file:///p/work.png","fillMode":"3","color":"",)"
    R"("solid":"","geometry":[0,900,1280,720],"name":"HDMI-1"},)"
    R"({"id":5,"screen":-1,"plugin":"org.kde.image","image":"file:///p/old.png","fillMode":"2","color":"",)"
    R"("solid":"","geometry":null,"name":""}])";

TEST(PlasmaMonitors, OnePerScreenByNumberInDevicePixels)
{
    const auto desktops = ParseDesktops(kThreeScreens);
    EXPECT_EQ(desktops[1].screenName, "HDMI-1");
    const std::vector<Monitor> expected = {{"DP-1", {1280, 768, 3200, 1848}, true},
                                           {"HDMI-1", {0, 900, 1280, 1620}, false},
                                           {"DVI-1", {1280, 0, 2304, 768}, false}};
    EXPECT_EQ(PlasmaMonitors(desktops, 1), expected);
    // Plasma at Qt scale 2 gives half the pixels; corners and sizes double.
    auto halved = desktops;
    for (auto& d : halved)
        if (d.geometry)
            *d.geometry = {d.geometry->left / 2, d.geometry->top / 2, d.geometry->right / 2, d.geometry->bottom / 2};
    EXPECT_EQ(PlasmaMonitors(halved, 2), expected);
}

TEST(PlasmaMonitors, ScreenWithoutAKnownOutputIsNamedByItsNumber)
{
    auto desktops = ParseDesktops(kThreeScreens);
    desktops[2].screenName.clear();
    const auto monitors = PlasmaMonitors(desktops, 1);
    ASSERT_EQ(monitors.size(), 3u);
    EXPECT_EQ(monitors[2].name, "plasma-screen-2");
    EXPECT_EQ(DesktopsOnMonitor(desktops, "plasma-screen-2"), std::vector<const PlasmaDesktop*>{&desktops[2]});
}

struct OnMonitorCase {
    const char* description;
    std::string name;
    std::vector<int> ids;
};

void PrintTo(const OnMonitorCase& c, std::ostream* os)
{
    *os << c.description;
}

class DesktopsOnMonitorTest : public ::testing::TestWithParam<OnMonitorCase> {};

TEST_P(DesktopsOnMonitorTest, AreTheScreensOwnElseThePrimarys)
{
    const auto desktops = ParseDesktops(kThreeScreens);
    std::vector<int> ids;
    for (const PlasmaDesktop* d : DesktopsOnMonitor(desktops, GetParam().name))
        ids.push_back(d->id);
    EXPECT_EQ(ids, GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Names, DesktopsOnMonitorTest,
                         ::testing::Values(OnMonitorCase{"left screen with two activities", "HDMI-1", {2, 4}},
                                           OnMonitorCase{"screen above", "DVI-1", {3}},
                                           OnMonitorCase{"primary", "DP-1", {1}},
                                           OnMonitorCase{"empty name is the primary", "", {1}},
                                           OnMonitorCase{"gone screen is the primary", "HDMI-2", {1}}),
                         test::CaseName());

TEST(DesktopsOnMonitor, NoDesktopIsNone)
{
    EXPECT_TRUE(DesktopsOnMonitor({}, "DP-1").empty());
}

// The backend on recorded answers: reads give kThreeScreens as changed by the
// writes so far, which are kept for the test to look at.
class RecordedKdeDesktop : public KdeDesktop {
public:
    using KdeDesktop::KdeDesktop;

    mutable std::vector<std::string> writes;
    std::string answer = kThreeScreens;
    // What each screen's running wallpaper holds, by screen; none by default,
    // as Plasma 5 tells nothing.
    std::map<int, std::map<std::string, std::string>> running;

protected:
    std::string evaluate(const std::string& script) const override
    {
        if (script.find("JSON.stringify(out)") != std::string::npos)
            return answer;
        writes.push_back(script);
        return "1";
    }
    std::optional<std::map<std::string, std::string>> runningWallpaper(int screen) const override
    {
        const auto it = running.find(screen);
        return it == running.end() ? std::nullopt : std::optional(it->second);
    }
};

// The ids a write script leaves to itself; "all" when it touches every desktop.
std::string Targets(const std::string& script)
{
    if (script.find("var only = null;") != std::string::npos)
        return "all";
    std::string ids;
    static const QRegularExpression entry(QStringLiteral(R"re(only\["(\d+)"\] = true;)re"));
    for (auto it = entry.globalMatch(QString::fromStdString(script)); it.hasNext();)
        ids += (ids.empty() ? "" : ",") + it.next().captured(1).toStdString();
    return ids;
}

struct ChoiceCase {
    const char* description;
    std::string name;
    Rect rect;
    std::string wallpaper;
    std::string style;
    std::string record;
    std::string targets;
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.description;
}

class KdeMonitorChoiceTest : public test::TempHomeTest, public ::testing::WithParamInterface<ChoiceCase> {
protected:
    void SetUp() override
    {
        test::TempHomeTest::SetUp();
        // The screens' names and sizes are the recorded ones, not a display's.
        unsetenv("DISPLAY");
    }

    // A calendar of the screen's size, as the program draws it.
    std::string calendar(int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        const fs::path picture = home.root() / "calendar.png";
        EXPECT_TRUE(image.save(QString::fromStdString(picture.string())));
        return picture.string();
    }
};

TEST_P(KdeMonitorChoiceTest, ReadsShowsOnAndPutsBackOnlyTheChosenScreen)
{
    const auto& c = GetParam();
    RecordedKdeDesktop desktop(home.dataHome() / "copies", home.stateHome() / "kde-wallpaper.ini");
    EXPECT_EQ(desktop.monitors().size(), 3u);
    desktop.chooseMonitor(c.name);
    EXPECT_EQ(desktop.desktopRect(), c.rect);
    EXPECT_EQ(desktop.savedValue("Wallpaper"), c.wallpaper);
    EXPECT_EQ(desktop.savedValue("WallpaperStyle"), c.style);

    desktop.apply(calendar(c.rect.right, c.rect.bottom), false);
    ASSERT_EQ(desktop.writes.size(), 1u);
    EXPECT_EQ(Targets(desktop.writes[0]), c.targets);
    EXPECT_TRUE(fs::exists(home.stateHome() / c.record)) << c.record;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, KdeMonitorChoiceTest,
    ::testing::Values(
        ChoiceCase{"left screen", "HDMI-1", {0, 0, 1280, 720}, "/p/left.png", "6", "kde-wallpaper@HDMI-1.ini", "2,4"},
        ChoiceCase{"screen above", "DVI-1", {0, 0, 1024, 768}, "", "10", "kde-wallpaper@DVI-1.ini", "3"},
        ChoiceCase{
            "primary by empty name", "", {0, 0, 1920, 1080}, "/p/primary.png", "10", "kde-wallpaper@DP-1.ini", "1"},
        ChoiceCase{"gone screen is the primary",
                   "HDMI-2",
                   {0, 0, 1920, 1080},
                   "/p/primary.png",
                   "10",
                   "kde-wallpaper@DP-1.ini",
                   "1"}),
    test::CaseName());

// Restore on a screen with two activities' desktops gives each its own
// settings back, and still touches no other screen.
TEST_F(KdeMonitorChoiceTest, RestorePutsBackWhatEachDesktopOfTheScreenHad)
{
    RecordedKdeDesktop desktop(home.dataHome() / "copies", home.stateHome() / "kde-wallpaper.ini");
    desktop.chooseMonitor("HDMI-1");
    desktop.apply(calendar(1280, 720), false);
    ASSERT_EQ(desktop.writes.size(), 1u);
    // Plasma now shows the copy on both of the screen's desktops.
    static const QRegularExpression shown(
        QStringLiteral(R"re(var fallback = \{plugin: "org.kde.image", image: "([^"]+)")re"));
    const auto match = shown.match(QString::fromStdString(desktop.writes[0]));
    ASSERT_TRUE(match.hasMatch()) << desktop.writes[0];
    QString answer = QString::fromUtf8(kThreeScreens);
    answer.replace(QStringLiteral(R"("image":"file:///p/left.png","fillMode":"1")"),
                   QStringLiteral(R"("image":"%1","fillMode":"0")").arg(match.captured(1)));
    answer.replace(QStringLiteral(R"("image":"file:///p/work.png","fillMode":"3")"),
                   QStringLiteral(R"("image":"%1","fillMode":"0")").arg(match.captured(1)));
    desktop.answer = answer.toStdString();
    EXPECT_EQ(desktop.savedValue("Wallpaper"), "/p/left.png");

    desktop.apply("/p/left.png", false);
    ASSERT_EQ(desktop.writes.size(), 2u);
    const std::string& restore = desktop.writes[1];
    EXPECT_EQ(Targets(restore), "2,4");
    EXPECT_NE(restore.find(R"(wanted["2"] = {plugin: "org.kde.image", image: "file:///p/left.png", fillMode: "1", )"
                           R"(color: "9,9,9"};)"),
              std::string::npos)
        << restore;
    EXPECT_NE(restore.find(R"(wanted["4"] = {plugin: "org.kde.image", image: "file:///p/work.png", fillMode: "3", )"
                           R"(color: ""};)"),
              std::string::npos)
        << restore;
}

// Plasma 6 slideshows on two screens, which store their picture only when
// they stop: each is the picture its running wallpaper shows now, and Restore
// puts back beneath the chosen screen's slideshow the picture Plasma had
// stored, which showing the calendar made it store anew. Another activity's
// desktop there runs no wallpaper and keeps what it stored.
TEST_F(KdeMonitorChoiceTest, Plasma6SlideshowIsItsRunningPictureAndRestoreKeepsWhatWasStored)
{
    RecordedKdeDesktop desktop(home.dataHome() / "copies", home.stateHome() / "kde-wallpaper.ini");
    const auto slideshow = [](int id, int screen, bool current, const char* stored, int left, const char* name) {
        return QStringLiteral(R"({"id":%1,"screen":%2,"current":%3,"plugin":"org.kde.slideshow","image":"",)"
                              R"("fillMode":"","color":"","solid":"","slide":["%4","0",""],)"
                              R"("geometry":[%5,0,800,600],"name":"%6"})")
            .arg(id)
            .arg(screen)
            .arg(current ? "true" : "false", stored)
            .arg(left)
            .arg(name);
    };
    const QString before = "[" + slideshow(1, 0, true, "file:///s/stored-a.png", 0, "DP-1") + "," +
                           slideshow(2, 1, true, "", 800, "HDMI-1") + "," +
                           slideshow(3, 1, false, "file:///s/work.png", 800, "HDMI-1") + "]";
    desktop.answer = before.toStdString();
    desktop.running = {{0, {{"wallpaperPlugin", kPlasmaSlideshowPlugin}, {"Image", "file:///s/now-a.png"}}},
                       {1, {{"wallpaperPlugin", kPlasmaSlideshowPlugin}, {"Image", "file:///s/now-b.png"}}}};
    desktop.chooseMonitor("HDMI-1");
    EXPECT_EQ(desktop.savedValue("Wallpaper"), "/s/now-b.png");
    EXPECT_EQ(desktop.savedValue("WallpaperStyle"), "2");

    desktop.apply(calendar(800, 600), false);
    ASSERT_EQ(desktop.writes.size(), 1u);
    EXPECT_EQ(Targets(desktop.writes[0]), "2,3");
    // The chosen screen's desktops show the copy; the slideshow stored its
    // picture when it stopped.
    static const QRegularExpression shown(
        QStringLiteral(R"re(var fallback = \{plugin: "org.kde.image", image: "([^"]+)")re"));
    const auto match = shown.match(QString::fromStdString(desktop.writes[0]));
    ASSERT_TRUE(match.hasMatch()) << desktop.writes[0];
    const auto calendarShown = [&](int id, const char* stored) {
        return QStringLiteral(R"({"id":%1,"screen":1,"current":%2,"plugin":"org.kde.image","image":"%3",)"
                              R"("fillMode":"0","color":"","solid":"","slide":["%4","0",""],)"
                              R"("geometry":[800,0,800,600],"name":"HDMI-1"})")
            .arg(id)
            .arg(id == 2 ? "true" : "false", match.captured(1), stored);
    };
    desktop.answer = ("[" + slideshow(1, 0, true, "file:///s/stored-a.png", 0, "DP-1") + "," +
                      calendarShown(2, "file:///s/now-b.png") + "," + calendarShown(3, "file:///s/work.png") + "]")
                         .toStdString();
    desktop.running[1] = {{"wallpaperPlugin", kPlasmaImagePlugin}, {"Image", match.captured(1).toStdString()}};
    EXPECT_EQ(desktop.savedValue("Wallpaper"), "/s/now-b.png");

    desktop.apply("/s/now-b.png", false);
    ASSERT_EQ(desktop.writes.size(), 3u);
    EXPECT_EQ(Targets(desktop.writes[1]), "2,3");
    EXPECT_NE(desktop.writes[1].find(R"(wanted["2"] = {plugin: "org.kde.slideshow")"), std::string::npos)
        << desktop.writes[1];
    const std::string& stored = desktop.writes[2];
    EXPECT_NE(stored.find(R"(stored["2"] = "";)"), std::string::npos) << stored;
    EXPECT_EQ(stored.find(R"(stored["1"])"), std::string::npos) << stored;
    EXPECT_EQ(stored.find(R"(stored["3"])"), std::string::npos) << stored;
}

// With one screen nothing changes: every desktop shows the calendar, and the
// record keeps its name.
TEST_F(KdeMonitorChoiceTest, OneScreenKeepsEveryDesktopAndTheRecordsName)
{
    RecordedKdeDesktop desktop(home.dataHome() / "copies", home.stateHome() / "kde-wallpaper.ini");
    desktop.answer = R"([{"id":1,"screen":0,"plugin":"org.kde.image","image":"file:///p/a.png","fillMode":"0",)"
                     R"("color":"","solid":"","geometry":[0,0,800,600],"name":"screen"},)"
                     R"({"id":5,"screen":-1,"plugin":"org.kde.image","image":"file:///p/old.png","fillMode":"2",)"
                     R"("color":"","solid":"","geometry":null,"name":""}])";
    EXPECT_EQ(desktop.monitors(), (std::vector<Monitor>{{"screen", {0, 0, 800, 600}, true}}));
    desktop.chooseMonitor("HDMI-1");
    EXPECT_EQ(desktop.desktopRect(), (Rect{0, 0, 800, 600}));
    desktop.apply(calendar(800, 600), false);
    ASSERT_EQ(desktop.writes.size(), 1u);
    EXPECT_EQ(Targets(desktop.writes[0]), "all");
    EXPECT_TRUE(fs::exists(home.stateHome() / "kde-wallpaper.ini"));
}

} // namespace
} // namespace morvent
