// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcuts/shortcuts.h"

#include "base/prompts.h"
#include "base/translatable.h"
#include "platform/atomicfile.h"
#include "settings/catalogue.h"
#include "settings/settingstable.h"
#include "settings/store.h"
#include "shortcuts/compositorstart.h"

#include <exception>
#include <system_error>

namespace morvent {
namespace fs = std::filesystem;

namespace {

// Registers the program to start at logon, puts a shortcut on the desktop, and takes the logon
// start out again. Both shortcuts are written through the one ShellLink1, so each writer sets
// program, arguments, Trusted, folder and file name before save(); values of the previous use
// would otherwise carry over. The Startup button asks, then runs CreateStartupShortcut,
// OfferCompositorStart and ConfirmStartup in that order. CreateStartupShortcut and RemoveStartup
// let exceptions reach their caller, while the click handlers turn a failed write into an error
// box. The refresh timer is given executablePath before it is switched on or off.
constexpr const char kOnlyDrawArgument[] = "-OnlyDraw";
constexpr const char kIconName[] = "morvent";

// The icon installed next to the program when there is one, else the theme's
// icon by name.
std::string IconFor(const fs::path& executable)
{
    // Looks in the share folder beside the program's own folder: /usr/bin/x gives
    // /usr/bin/../share/icons/hicolor/scalable/apps/morvent.svg, and weakly_canonical takes the
    // ".." out again.
    const fs::path installed = executable.parent_path() / ".." / "share" / "icons" / "hicolor" / "scalable" / "apps" /
                               "morvent.svg";
    std::error_code ec;
    if (fs::is_regular_file(installed, ec))
        return fs::weakly_canonical(installed, ec).string();
    return kIconName;
}

} // namespace

fs::path RunningExecutablePath()
{
    // With an error code the read does not throw; a link that cannot be read gives an empty path.
    std::error_code ec;
    fs::path path = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : path;
}

Shortcuts::Shortcuts(SettingsStore& store, Prompts& prompts)
    : executablePath(RunningExecutablePath()), m_store(store), m_prompts(prompts)
{
    ShellLink1.Arguments = {kOnlyDrawArgument};
    // Without a home there is no Startup folder yet; every use sets it again.
    try {
        ShellLink1.setShellFolder(ShellFolder::Startup);
        ShellLink1.setFileName(kDefaultStartupFileName);
    } catch (const std::exception&) {
    }
}

// Reads executablePath at each use, so a path set after construction is the one that gets written.
void Shortcuts::SetProgram()
{
    ShellLink1.Target = executablePath.string();
    // Joining with an empty name adds a closing separator: /usr/bin becomes /usr/bin/.
    ShellLink1.WorkingDir = (executablePath.parent_path() / "").string();
    ShellLink1.FileIcon = {IconFor(executablePath), 0};
}

void Shortcuts::CreateStartupShortcut()
{
    SetProgram();
    // Set again although the constructor did so, because DesktopButtonClick clears the arguments
    // and sets Trusted.
    ShellLink1.Arguments = {kOnlyDrawArgument};
    ShellLink1.Trusted = false;
    ShellLink1.setShellFolder(ShellFolder::Startup);
    ShellLink1.setFileName(ReadSetting(m_store, SettingKey::StartupFileName));
    // The entry is saved before the timer is touched: if save() throws, the timer stays as it was.
    ShellLink1.save();
    if (ReadSettingFlag(m_store, SettingKey::RefreshDaily)) {
        refreshTimer.executablePath = executablePath;
        refreshTimer.Enable();
    }
}

void Shortcuts::RefreshDailyClick(bool on)
{
    try {
        // Stored before the timer is switched, so a failed write to the store leaves the timer
        // alone.
        WriteFlag(m_store, SettingKey::RefreshDaily, on);
        refreshTimer.executablePath = executablePath;
        if (on)
            refreshTimer.Enable();
        else
            refreshTimer.Disable();
    } catch (const std::exception& e) {
        ShowError(m_prompts, e);
    }
}

void Shortcuts::StartUpButtonClick()
{
    const std::string caption = QT_TRANSLATE_NOOP("Messages", "登錄到Startup");
    if (m_prompts.showMessage({caption,
                               QT_TRANSLATE_NOOP("Messages", "將Morvent附加「-OnlyDraw」登錄到Startup上。\n好嗎？"),
                               MessageIcon::Question, MessageButtons::YesNo}) != Answer::Yes)
        return;
    try {
        CreateStartupShortcut();
    } catch (const std::exception& e) {
        // Returning here keeps the compositor question and the success message from following a
        // failed write.
        ShowError(m_prompts, e);
        return;
    }
    // Shows its own errors and returns normally after them, so the confirmation still follows: the
    // shortcut itself is written by now.
    OfferCompositorStart();
    ConfirmStartup();
}

void Shortcuts::OfferCompositorStart()
{
    try {
        const auto start = CompositorStartFor(executablePath);
        // Without a start-up file to offer, or with the line already in it, nothing is asked, so
        // pressing the Startup button again does not repeat the offer.
        if (!start || HasStartLine(*start))
            return;
        MessageRequest question{QT_TRANSLATE_NOOP("Messages", "登錄到Startup"),
                                QT_TRANSLATE_NOOP("Messages", "%1 不會執行 Startup 裡的程式。要在它的啟動檔 %2 "
                                                              "加上下面這一行，讓月曆在登入時重新描繪嗎？\n%3"),
                                MessageIcon::Question, MessageButtons::YesNo};
        // Fills %1, %2 and %3 in this order.
        question.arguments = {start->compositor, start->file.string(), start->line};
        // A path or command line can hold characters such as < or & that rich text would read as
        // markup.
        question.plainText = true;
        if (m_prompts.showMessage(question) == Answer::Yes)
            AddStartLine(*start);
    } catch (const std::exception& e) {
        ShowError(m_prompts, e);
    }
}

void Shortcuts::ConfirmStartup()
{
    // The timer redraws after midnight and a resume only where a user manager runs it.
    const char* text = QT_TRANSLATE_NOOP("Messages", "已登錄到Startup！\n月曆會在登入時重新描繪。");
    // With the setting off, the text promises only the redraw at logon, and the manager is not
    // asked about.
    if (ReadSettingFlag(m_store, SettingKey::RefreshDaily))
        text = RefreshTimer::ManagerRunning()
                   ? QT_TRANSLATE_NOOP("Messages",
                                       "已登錄到Startup！\n月曆會在登入時、過了午夜後及從休眠恢復後重新描繪。")
                   : QT_TRANSLATE_NOOP("Messages", "已登錄到Startup！\n月曆會在登入時重新描繪。\n"
                                                   "沒有執行中的systemd使用者管理程式，所以過了午夜後及從休眠恢復後"
                                                   "不會重新描繪。");
    m_prompts.showMessage(
        {QT_TRANSLATE_NOOP("Messages", "登錄到Startup"), text, MessageIcon::Information, MessageButtons::Ok});
}

void Shortcuts::DesktopButtonClick()
{
    const std::string caption = QT_TRANSLATE_NOOP("Messages", "登錄到桌面");
    if (m_prompts.showMessage({caption, QT_TRANSLATE_NOOP("Messages", "作這軟體的捷徑到桌面上。\n好嗎？"),
                               MessageIcon::Question, MessageButtons::YesNo}) != Answer::Yes)
        return;
    try {
        SetProgram();
        // Drops "-OnlyDraw", left by the constructor or an earlier Startup use, so the desktop
        // shortcut passes no arguments.
        ShellLink1.Arguments.clear();
        ShellLink1.Trusted = true;
        ShellLink1.setShellFolder(ShellFolder::Desktop);
        ShellLink1.setFileName("Morvent");
        ShellLink1.save();
    } catch (const std::exception& e) {
        ShowError(m_prompts, e);
        return;
    }
    m_prompts.showMessage(
        {caption, QT_TRANSLATE_NOOP("Messages", "在桌面已做好捷徑！"), MessageIcon::Information, MessageButtons::Ok});
}

StartupRemoval Shortcuts::RemoveStartup()
{
    StartupRemoval removal;
    // A store never written to names no file yet: the first run's name is the one.
    std::string name = ReadText(m_store, SettingKey::StartupFileName, "");
    // A name stored as empty is treated like one never stored.
    if (name.empty())
        name = kDefaultStartupFileName;
    fs::path entry;
    try {
        // A name that cannot make a file leaves entry empty; only the entry's removal is skipped,
        // and the compositor lines and the timer are still dealt with.
        entry = ShellFolderPath(ShellFolder::Startup) / LinkFileName(name);
    } catch (const ShellLinkError&) {
    }
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link is found too. An error other than a
    // missing path gives another type than not_found, so the removal is tried and reports the
    // reason.
    if (!entry.empty() && fs::symlink_status(entry, ec).type() != fs::file_type::not_found) {
        // remove also returns false, with no error, when the file is already gone; only a real
        // error may throw.
        if (!fs::remove(entry, ec) && ec)
            throw FileError(QT_TRANSLATE_NOOP("Messages", "Cannot remove %1: %2"), {entry.string(), ec.message()});
        removal.entry = entry;
    }
    // Goes through every known compositor, and records just the files from which a line was really
    // taken.
    for (const CompositorStart& start : EveryCompositorStart(executablePath))
        if (RemoveStartLine(start))
            removal.lines.emplace_back(start.file, start.line);
    refreshTimer.executablePath = executablePath;
    // Must be read before Disable(), which removes this very link; afterwards it would look as if
    // no timer had been set.
    removal.timer = fs::symlink_status(refreshTimer.WantsLink(), ec).type() != fs::file_type::not_found;
    refreshTimer.Disable();
    return removal;
}

fs::path Shortcuts::StartupShortcutPath() const
{
    try {
        return ShellFolderPath(ShellFolder::Startup) / LinkFileName(ReadSetting(m_store, SettingKey::StartupFileName));
    } catch (const ShellLinkError&) {
        // Only a ShellLinkError turns into an empty path; an error from the store goes on to the
        // caller.
        return {};
    }
}

} // namespace morvent
