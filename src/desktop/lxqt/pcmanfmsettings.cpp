// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/lxqt/pcmanfmsettings.h"
#include "desktop/desktop.h"
#include "platform/qtconvert.h"
#include "platform/xdghome.h"

#include <QColor>
#include <QSettings>

#include <sstream>

namespace morvent {

namespace fs = std::filesystem;

namespace {

// Works out which settings file pcmanfm-qt uses and reads the desktop's values from it. The steps
// build on each other: PcmanfmProfile gives a profile name, PcmanfmSettingsFile turns it into a
// path, and ReadPcmanfmWallpaper reads that path. XDG_CURRENT_DESKTOP is a list separated by
// colons, and one entry must equal "LXQt" exactly.
bool InLxqtSession(const char* currentDesktop)
{
    if (!currentDesktop)
        return false;
    std::istringstream entries(currentDesktop);
    std::string entry;
    while (std::getline(entries, entry, ':'))
        if (entry == "LXQt")
            return true;
    return false;
}

fs::path ProfileFolder(const fs::path& configFolder, const std::string& profile)
{
    return configFolder / "pcmanfm-qt" / profile;
}

} // namespace

std::string PcmanfmProfile(const std::optional<std::vector<std::string>>& commandLine, const char* currentDesktop)
{
    if (!commandLine)
        return InLxqtSession(currentDesktop) ? "lxqt" : "default";
    std::string profile = "default";
    const auto& args = *commandLine;
    // Starts behind the program's own name. The last profile option wins, and "--" ends the
    // options.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--")
            break;
        // Takes the next argument as the name and steps over it; an option at the very end, with
        // no name after it, changes nothing.
        if ((arg == "--profile" || arg == "-p") && i + 1 < args.size())
            profile = args[++i];
        else if (arg.rfind("--profile=", 0) == 0)
            profile = arg.substr(10);
        else if (arg.size() > 2 && arg.rfind("-p", 0) == 0 && arg[2] != '-')
            profile = arg.substr(2);
    }
    return profile;
}

fs::path PcmanfmUserSettingsFile(const std::string& profile)
{
    return ProfileFolder(XdgHome("XDG_CONFIG_HOME", ".config"), profile) / "settings.conf";
}

std::optional<fs::path> PcmanfmSettingsFile(const std::string& profile)
{
    // pcmanfm-qt falls back to the system's folders only when the user has no
    // folder of this profile at all.
    const fs::path own = PcmanfmUserSettingsFile(profile);
    std::error_code ec;
    // The folder is tested, not the file, so the path returned may name a file that does not
    // exist; ReadPcmanfmWallpaper then gives the defaults.
    if (fs::is_directory(own.parent_path(), ec))
        return own;
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    std::istringstream entries(dirs && *dirs ? dirs : "/etc/xdg");
    std::string entry;
    while (std::getline(entries, entry, ':')) {
        // The XDG rules have relative entries ignored.
        if (entry.empty() || !fs::path(entry).is_absolute())
            continue;
        const fs::path folder = ProfileFolder(entry, profile);
        if (fs::is_directory(folder, ec))
            return folder / "settings.conf";
    }
    return std::nullopt;
}

PcmanfmWallpaper ReadPcmanfmWallpaper(const fs::path& file)
{
    PcmanfmWallpaper wallpaper;
    std::error_code ec;
    if (!fs::exists(file, ec))
        return wallpaper;
    // pcmanfm-qt writes the file with QSettings; the same class reads its escapes.
    QSettings settings(ToQString(file.string()), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        throw DesktopError(QT_TRANSLATE_NOOP("Messages", "Cannot read pcmanfm-qt's settings %1"), {file.string()});
    settings.beginGroup(QStringLiteral("Desktop"));
    wallpaper.picture = ToStdString(settings.value(QStringLiteral("Wallpaper")).toString());
    wallpaper.mode = ToStdString(settings.value(QStringLiteral("WallpaperMode")).toString());
    wallpaper.perScreen = settings.value(QStringLiteral("PerScreenWallpaper")).toBool();
    // A missing or unreadable colour makes an invalid QColor, and background keeps its default of
    // black.
    const QColor colour(settings.value(QStringLiteral("BgColor")).toString());
    if (colour.isValid())
        wallpaper.background = Rgb(colour.red(), colour.green(), colour.blue());
    return wallpaper;
}

} // namespace morvent
