// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gnomeshell.h"
#include "support/temphome.h"

#include <QImage>
#include <QRect>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvent {
class Desktop;
}

namespace morvent::test {

// A picture with a smooth pattern and no strong red, so that a wrong scale or
// offset shows everywhere, and the calendar's red Sundays stand out.
QImage Pattern(int width, int height, int blue);

std::string FileUri(const std::filesystem::path& path);

// How much two screenshots of one picture may differ in a channel (the
// shell's filtering).
inline constexpr int kShotTolerance = 12;

// The calendar's Sunday numbers in area: red as no test picture has it.
long RedPixelsIn(const QImage& image, const QRect& area);

// One real shell shared by a test suite, in a private home whose first start of
// the program is done and whose settings window does not ask to be added to the
// session's start.
inline constexpr char kBackgroundSchema[] = "org.gnome.desktop.background";

class SharedShell {
public:
    // Empty when the shell came up, else why not.
    std::string start(const std::vector<QSize>& monitors);
    void stop();

    GnomeShell& shell() { return *m_shell; }
    bool running() const { return m_shell != nullptr; }
    TempHome& home() { return *m_home; }
    const std::filesystem::path& root() const { return m_home->root(); }

    // Saves a picture in the home, where the program may read it.
    std::filesystem::path savePicture(const QImage& image, const std::string& name);
    // The user's own wallpaper, set as GNOME's settings set it.
    void chooseWallpaper(const std::filesystem::path& picture, const std::string& options,
                         const std::filesystem::path& dark = {});

    // Saves a screenshot in the home, and in $MORVENT_TEST_SHOTS when that is set
    // (to look at after the home is gone), as <test>-<name>.png.
    void keep(const QImage& image, const std::string& name) const;

    // Runs the program with the arguments in the shell's session: its exit
    // status (-1 when it did not end), and what it wrote to stderr.
    int morvent(const std::vector<std::string>& arguments, std::string* err = nullptr);

    // Opens the program's settings window over the screen shown, presses its
    // Restore button from the keyboard (Alt+R, its mnemonic) until the user's
    // picture is set again, then quits it (Alt+Q); test failures when it cannot.
    void restoreInSettingsWindow(const QImage& shown, const std::filesystem::path& user);

    // The program's own desktop in this process, reading GNOME's settings as the
    // program does.
    std::unique_ptr<Desktop> desktop();

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<GnomeShell> m_shell;
};

} // namespace morvent::test
