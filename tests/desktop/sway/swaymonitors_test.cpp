// SPDX-License-Identifier: GPL-3.0-or-later
// Several outputs on a real headless sway, of different sizes, one left of and
// one above the primary (the first output), one of them at scale 2, each with a
// picture of the user's own: the unattended run draws the calendar on the
// output the user chose only, the others keep their pictures, and Restore in
// the settings window brings the chosen output's picture back.
#include "desktop/sway/swaybackground.h"
#include "support/casename.h"
#include "support/pictures.h"
#include "swayprogram.h"
#include "virtualkeyboard.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace morvent {
namespace {

namespace fs = std::filesystem;
using test::DifferingPixels;

const QSize kPrimary(640, 400);

// An output as the test arranges it, and what the user shows on it.
struct OutputSetup {
    const char* name;
    const char* command; // how the test places it, after sway started
    Rect monitor;        // where the program finds it, in device pixels
    const char* picture;
    const char* mode;
    const char* color;       // "" for none
    const char* savedStyle;  // WallpaperStyle of the mode
    const char* emulatedRgb; // the colour around the picture, as the emulated desktop takes it
};

const OutputSetup kOutputs[] = {
    {"HEADLESS-1", "output HEADLESS-1 pos 0 0", {0, 0, 640, 400}, "stripes.png", "fit", "#204060", "6", "32 64 96"},
    {"HEADLESS-2",
     "output HEADLESS-2 mode --custom 480x320 pos -480 40",
     {-480, 40, 0, 360},
     "halves.png",
     "fill",
     "",
     "10",
     "63 63 63"},
    // 200x100 in the layout; its corner in device pixels is twice its place there.
    {"HEADLESS-3",
     "output HEADLESS-3 mode --custom 400x200 scale 2 pos 120 -100",
     {240, -200, 640, 0},
     "block.png",
     "center",
     "#602040",
     "0",
     "96 32 64"},
};

struct MonitorCase {
    const char* description;
    int outputs;
    const char* setting; // CalendarMonitor
    const char* chosen;  // the output that shows the calendar
};

void PrintTo(const MonitorCase& c, std::ostream* os)
{
    *os << c.description;
}

class SwayMonitors : public test::SwayProgramTest, public ::testing::WithParamInterface<MonitorCase> {
protected:
    void SetUp() override
    {
        if (const std::string missing = Missing(); !missing.empty())
            GTEST_SKIP() << missing;
        writePictures();
        // The settings window, taller than the primary, floats over the output
        // above it too: without a title bar, sway's rectangle is all of it.
        std::string config = "xwayland disable\ndefault_floating_border none\noutput * bg " + picture(kOutputs[0]) +
                             " fit #204060\n";
        for (const OutputSetup& output : kOutputs)
            if (output.name != std::string("HEADLESS-1"))
                config += "output " + std::string(output.name) + " bg " + picture(output) + " " + output.mode + " " +
                          output.color + "\n";
        sway.emplace(home.root(), kPrimary, config, GetParam().outputs);
        for (int i = 0; i < GetParam().outputs; ++i)
            sway->ipc().runCommand(kOutputs[i].command);
        // Every output shows its own picture, with its colour in a corner
        // where it has one.
        ASSERT_TRUE(test::SwaySession::WaitFor([&] {
            for (int i = 0; i < GetParam().outputs; ++i) {
                const OutputSetup& output = kOutputs[i];
                m_before[output.name] = sway->screenshot(output.name);
                const QImage& shot = m_before[output.name];
                if (shot.isNull() || (*output.color && shot.pixelColor(0, 0) != QColor(output.color)) ||
                    shot.pixelColor(shot.width() * 5 / 8, shot.height() * 5 / 8) != m_centres[output.name])
                    return false;
            }
            return true;
        })) << "swaybg never showed the user's pictures: "
            << describe();
        m_backgrounds = shown();
        answerFirstStart();
    }

    // The corner and the point near the centre of each output's last screenshot.
    std::string describe() const
    {
        std::string text;
        for (const auto& [name, shot] : m_before) {
            text += name + " " + std::to_string(shot.width()) + "x" + std::to_string(shot.height());
            if (!shot.isNull())
                text += " " + shot.pixelColor(0, 0).name().toStdString() + " " +
                        shot.pixelColor(shot.width() * 5 / 8, shot.height() * 5 / 8).name().toStdString();
            text += "; ";
        }
        return text;
    }

    std::string picture(const OutputSetup& output) const { return (home.root() / output.picture).string(); }

    // Three pictures a glance tells apart; the colour each shows a little right
    // of and below an output's centre.
    void writePictures()
    {
        const QImage stripes = test::Stripes();
        QImage halves(300, 300, QImage::Format_RGB32);
        halves.fill(QColor(230, 120, 30));
        QPainter(&halves).fillRect(0, 150, 300, 150, QColor(30, 150, 150));
        QImage block(160, 80, QImage::Format_RGB32);
        block.fill(QColor(170, 210, 60));
        const QImage* images[] = {&stripes, &halves, &block};
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(images[i]->save(QString::fromStdString(picture(kOutputs[i]))));
        m_centres = {{"HEADLESS-1", test::kStripes[2]},
                     {"HEADLESS-2", QColor(30, 150, 150)},
                     {"HEADLESS-3", QColor(170, 210, 60)}};
    }

    std::vector<SwayBackground> shown() const { return ParseSwaybgArguments(sway->swaybgArguments()); }
    std::vector<SwayOutput> outputs() const { return ActiveOutputs(sway->ipc().request(SwayIpc::Message::GetOutputs)); }
    // What the output shows, whichever background of swaybg's names it.
    static SwayBackground On(const std::vector<SwayBackground>& backgrounds, const SwayOutput& output)
    {
        SwayBackground background = BackgroundOfOutput(backgrounds, output);
        background.output = output.monitor.name;
        return background;
    }
    // The background for outputs without one of their own.
    static std::optional<SwayBackground> Every(const std::vector<SwayBackground>& backgrounds)
    {
        for (const SwayBackground& background : backgrounds)
            if (background.output == "*")
                return background;
        return std::nullopt;
    }

    std::map<std::string, QImage> m_before;
    std::map<std::string, QColor> m_centres;
    std::vector<SwayBackground> m_backgrounds;
};

TEST_P(SwayMonitors, CalendarGoesOnTheChosenOutputOnlyAndRestoreBringsItsPictureBack)
{
    const std::string chosen = GetParam().chosen;
    const std::vector<SwayOutput> all = outputs();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(GetParam().outputs));
    // In whichever order that version of sway lists them; the first set up,
    // at the layout's origin, is the primary.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto found = std::find_if(all.begin(), all.end(),
                                        [&](const SwayOutput& o) { return o.monitor.name == kOutputs[i].name; });
        ASSERT_NE(found, all.end()) << kOutputs[i].name;
        EXPECT_EQ(found->monitor, (Monitor{kOutputs[i].name, kOutputs[i].monitor, i == 0}));
    }
    const auto setup = std::find_if(std::begin(kOutputs), std::end(kOutputs),
                                    [&](const OutputSetup& output) { return output.name == chosen; });
    const auto output = std::find_if(all.begin(), all.end(),
                                     [&](const SwayOutput& o) { return o.monitor.name == chosen; });
    ASSERT_NE(output, all.end());
    const Rect rect = output->monitor.rect;
    const QSize size(rect.right - rect.left, rect.bottom - rect.top);

    writeSetting("CalendarMonitor", GetParam().setting);
    std::string err;
    ASSERT_EQ(morvent({"-OnlyDraw"}, {}, &err), 0) << err;
    // A name no output has goes to the primary without a word.
    if (*GetParam().setting) {
        EXPECT_EQ(err.find(GetParam().setting), std::string::npos) << err;
    }

    // The chosen output shows a copy of its own size, pixel for pixel; every
    // other output, and what a monitor plugged in later would show, as before.
    const std::vector<SwayBackground> after = shown();
    const SwayBackground drawn = On(after, *output);
    EXPECT_EQ(fs::path(drawn.image).parent_path(), copiesFolder());
    EXPECT_EQ(drawn.mode, "stretch");
    EXPECT_EQ(Every(after), Every(m_backgrounds));
    for (const SwayOutput& other : all) {
        if (other.monitor.name != chosen) {
            EXPECT_EQ(On(after, other), On(m_backgrounds, other));
        }
    }
    const QImage copy = QImage(QString::fromStdString(drawn.image)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copy.size(), size);
    std::map<std::string, QImage> shots;
    EXPECT_TRUE(test::SwaySession::WaitFor([&] {
        for (const SwayOutput& each : all)
            shots[each.monitor.name] = sway->screenshot(each.monitor.name);
        if (DifferingPixels(shots[chosen], copy) != 0)
            return false;
        for (const SwayOutput& other : all)
            if (other.monitor.name != chosen &&
                DifferingPixels(shots[other.monitor.name], m_before[other.monitor.name]) != 0)
                return false;
        return true;
    })) << "the calendar is not on "
        << chosen << " alone";
    for (const auto& [name, shot] : shots)
        shot.save(QString::fromStdString((home.root() / ("calendar-" + name + ".png")).string()));
    const long changed = DifferingPixels(shots[chosen], m_before[chosen], 24);
    EXPECT_GT(changed, 500) << "no calendar was drawn";
    EXPECT_LT(changed, size.width() * size.height() / 3) << "the output's own picture is not around the calendar";
    // At its place counted from the output's corner, on the output's own
    // picture arranged as sway shows it: what the emulated desktop composes
    // for that picture on a screen of the output's size.
    EXPECT_LT(DifferingPixels(copy, emulatedCalendar(picture(*setup), setup->savedStyle, size, setup->emulatedRgb), 40),
              size.width() * size.height() / 100);

    // Restore in the settings window, pressed on the keyboard (Alt+R).
    std::optional<test::SessionProcess> window;
    const QJsonObject found = startWindow(window);
    ASSERT_FALSE(found.isEmpty()) << window->err();
    ASSERT_EQ(On(shown(), *output), drawn) << "the window put the picture back before Restore was pressed";
    test::VirtualKeyboard keyboard(sway->waylandSocket());
    keyboard.press({test::VirtualKeyboard::kLeftAlt, test::VirtualKeyboard::kR});
    EXPECT_TRUE(test::SwaySession::WaitFor([&] { return On(shown(), *output) == On(m_backgrounds, *output); }))
        << window->err();
    const std::vector<SwayBackground> restored = shown();
    EXPECT_EQ(Every(restored), Every(m_backgrounds));
    for (const SwayOutput& each : all)
        EXPECT_EQ(On(restored, each), On(m_backgrounds, each)) << each.monitor.name;
    // Every output shows what it had, around the window on the output it opened on.
    const QJsonArray layout = sway->ipc().request(SwayIpc::Message::GetOutputs).array();
    const QRect area = test::RectOf(found);
    for (const QJsonValue value : layout) {
        const QJsonObject each = value.toObject();
        const std::string name = each.value(QStringLiteral("name")).toString().toStdString();
        const double scale = each.value(QStringLiteral("scale")).toDouble(1.0);
        const QRect local = area.translated(-test::RectOf(each).topLeft());
        const QRect hidden(local.topLeft() * scale, local.size() * scale);
        QImage shot;
        EXPECT_TRUE(test::SwaySession::WaitFor([&] {
            shot = sway->screenshot(name);
            return DifferingPixels(test::Outside(shot, hidden), test::Outside(m_before[name], hidden)) == 0;
        })) << name
            << " does not show what it had";
    }
    EXPECT_FALSE(fs::exists(drawn.image)) << "the calendar copy was left behind";
}

INSTANTIATE_TEST_SUITE_P(Sway, SwayMonitors,
                         ::testing::Values(MonitorCase{"two outputs the calendar on the one left of the primary", 2,
                                                       "HEADLESS-2", "HEADLESS-2"},
                                           MonitorCase{"three outputs the calendar on the scaled one above the primary",
                                                       3, "HEADLESS-3", "HEADLESS-3"},
                                           MonitorCase{"two outputs no choice is the primary", 2, "", "HEADLESS-1"},
                                           MonitorCase{"three outputs a gone name is the primary", 3, "DP-9",
                                                       "HEADLESS-1"}),
                         test::CaseName());

} // namespace
} // namespace morvent
