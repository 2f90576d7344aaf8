// SPDX-License-Identifier: GPL-3.0-or-later
// The emulated desktop's own files: the input is both desktop.conf and win.ini.
// Reading never fails; a value written is read back, or the write fails with the
// desktop's error; the screen stays within bounds.
#include "fuzzsupport.h"

#include "desktop/emulated/emulateddesktop.h"
#include "desktop/profilefile.h"

namespace {

using namespace morvent;
namespace fs = std::filesystem;

constexpr const char* kNames[] = {"Wallpaper", "TileWallPaper", "WallpaperStyle", "WallpaperOriginX",
                                  "WallpaperOriginY"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::AsText(data, size);
    // A folder of its own each time, so that no run sees another's files.
    static unsigned runs = 0;
    const fs::path folder = fuzz::WorkFolder::path() / std::to_string(++runs);
    fs::create_directories(folder);

    EmulatedDesktop desktop(folder);
    fuzz::WriteBytes(desktop.configFile(), bytes);
    fuzz::WriteBytes(desktop.profileFile(), bytes);

    for (const char* name : kNames)
        desktop.savedValue(name);
    const Rect rect = desktop.desktopRect();
    FUZZ_CHECK(rect.left == 0 && rect.top == 0);
    FUZZ_CHECK(rect.right > 0 && rect.right <= 16384 && rect.bottom > 0 && rect.bottom <= 16384);
    FUZZ_CHECK(desktop.backgroundColor() <= 0xFFFFFFu);
    desktop.profileWallpaper();

    const std::string wallpaper = "/home/user/Pictures/wall paper, 2.png";
    try {
        desktop.writeSavedValue("wallpaperoriginx", "-12");
        desktop.writeSavedValue("Wallpaper", wallpaper);
        FUZZ_CHECK(desktop.savedValue("WallpaperOriginX") == "-12");
        FUZZ_CHECK(desktop.savedValue("WALLPAPER") == wallpaper);
    } catch (const DesktopError&) {
    }
    try {
        desktop.writeProfileWallpaper(wallpaper);
        FUZZ_CHECK(desktop.profileWallpaper() == wallpaper);
    } catch (const DesktopError&) {
    }

    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
