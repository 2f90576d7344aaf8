// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/sway/swaybackground.h"
#include "support/temphome.h"
#include "swaysession.h"

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QRect>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace morvent {

// Failures name a background as sway's command line does.
inline void PrintTo(const SwayBackground& background, std::ostream* os)
{
    *os << "-o " << background.output << " -i '" << background.image << "' -m " << background.mode << " -c '"
        << background.color << "'";
}

} // namespace morvent

namespace morvent::test {

// The window named title in a get_tree answer, tiled or floating.
QJsonObject FindWindow(const QJsonObject& node, const QString& title);
// A rectangle of sway's answers ("rect" of a window or an output), in the layout.
QRect RectOf(const QJsonObject& node);
// The image with an area blacked out.
QImage Outside(QImage image, const QRect& area);

// A user's picture: four upright stripes of these colours, 100 pixels wide
// and high each.
inline const QColor kStripes[] = {QColor(40, 90, 200), QColor(40, 160, 40), QColor(230, 200, 40), QColor(150, 60, 170)};
QImage Stripes();

// The built program in a headless compositor: the test starts sway (or
// labwc), the program runs as one of the session's programs.
class SwayProgramTest : public TempHomeTest {
protected:
    // Why the program cannot be run here; empty when it can.
    static std::string Missing();

    // The first-start messages, answered once by an unattended run off the
    // screen and away from sway.
    void answerFirstStart();
    int morvent(const std::vector<std::string>& arguments, const Environment& more = {}, std::string* err = nullptr);
    // A setting in the program's store, as the settings window writes it.
    void writeSetting(const std::string& name, const std::string& value);
    // The settings window, started in the session, with more in its environment.
    void launchWindow(std::optional<SessionProcess>& window, const Environment& more = {});
    // The same in sway; the window as sway shows it, or empty when it never came.
    QJsonObject startWindow(std::optional<SessionProcess>& window);
    // Where the program's composed copies go.
    std::filesystem::path copiesFolder() const { return home.dataHome() / "morvent" / "wallpapers"; }
    // What the emulated desktop composes with the same settings for a picture
    // with these saved values on a screen of this size and colour (R G B).
    QImage emulatedCalendar(const std::string& picture, const std::string& style, QSize screen,
                            const std::string& color);

    // The compositor started: sway, or else labwc.
    HeadlessCompositor& session();

    std::optional<SwaySession> sway;
    std::optional<LabwcSession> labwc;
};

} // namespace morvent::test
