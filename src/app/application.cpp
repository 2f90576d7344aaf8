// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "app/commandline.h"
#include "app/startedapplication.h"
#include "base/version.h"
#include "platform/consoleprompts.h"
#include "platform/erroredge.h"
#include "platform/folders.h"
#include "platform/instancelock.h"
#include "platform/qtprompts.h"
#include "platform/qttranslations.h"
#include "settings/inisettingsstore.h"
#include "shortcuts/refreshtimer.h"
#include "shortcuts/shortcuts.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvent {
namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

MessageRequest AlreadyRunningMessage()
{
    return MessageRequest{QT_TRANSLATE_NOOP("Messages", "錯誤"), QT_TRANSLATE_NOOP("Messages", "Morvent已被啟動！"),
                          MessageIcon::Warning, MessageButtons::Ok};
}

// The platforms Qt tries in turn: the session's own, then the offscreen one, so
// that a display that is gone (a stale DISPLAY, a missing Wayland plugin) is an
// answer to act on rather than an abort.
QByteArray PlatformsToTry()
{
    QByteArray wanted = qgetenv("QT_QPA_PLATFORM");
    if (wanted.isEmpty()) {
        const bool wayland = IsSet("WAYLAND_DISPLAY");
        const bool x11 = IsSet("DISPLAY");
        if (wayland && (!x11 || qgetenv("XDG_SESSION_TYPE") == "wayland"))
            wanted = x11 ? "wayland;xcb" : "wayland";
        else
            wanted = "xcb";
    }
    if (!wanted.split(';').contains("offscreen"))
        wanted += ";offscreen";
    return wanted;
}

bool AskedForOffscreen()
{
    const QByteArray wanted = qgetenv("QT_QPA_PLATFORM");
    return wanted == "offscreen" || wanted == "minimal";
}

void Say(const char* text, const std::vector<std::string>& arguments = {})
{
    std::printf("%s\n", TranslatedMessage(text, arguments).toUtf8().constData());
}

// "morvent --remove-startup": the Startup button undone, said in the user's
// language on the terminal it was typed in.
int RemoveStartup(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    InstallLocaleTranslations(stderr);
    ConsolePrompts prompts;
    int status = 1;
    RunGuarded(prompts, [&] {
        IniSettingsStore store(DefaultSettingsPath());
        Shortcuts shortcuts(store, prompts);
        const StartupRemoval removal = shortcuts.RemoveStartup();
        if (removal.entry)
            Say(QT_TRANSLATE_NOOP("Messages", "Removed %1"), {removal.entry->string()});
        for (const auto& [file, line] : removal.lines)
            Say(QT_TRANSLATE_NOOP("Messages", "Took the line \"%1\" out of %2"), {line, file.string()});
        if (removal.timer)
            Say(QT_TRANSLATE_NOOP("Messages", "Switched off the refresh after midnight"));
        Say(removal.entry || !removal.lines.empty() || removal.timer
                ? QT_TRANSLATE_NOOP("Messages", "Morvent no longer draws the calendar at logon.")
                : QT_TRANSLATE_NOOP("Messages", "Morvent was not set to draw the calendar at logon."));
        status = 0;
    });
    return status;
}

} // namespace

bool IsHeadless()
{
    return !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM");
}

int RunApplication(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const StartupOptions options = ParseCommandLine(arguments);
    switch (options.action) {
    case StartupOptions::Action::ShowHelp:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case StartupOptions::Action::ShowVersion:
        std::printf("morvent %s\n", kVersion);
        return 0;
    case StartupOptions::Action::RemoveStartup:
        return RemoveStartup(argc, argv);
    case StartupOptions::Action::Refuse:
        if (options.Text.empty()) {
            std::fputs(options.Message.c_str(), stderr);
        } else {
            // Said in the user's language; no window is needed for that. Read
            // again, so that Qt's own reasons are in that language too.
            QCoreApplication translating(argc, argv);
            InstallLocaleTranslations(stderr);
            const StartupOptions again = ParseCommandLine(arguments);
            const StartupOptions& said = again.Text.empty() ? options : again;
            std::fprintf(stderr, "morvent: %s\n", TranslatedMessage(said.Text, said.Arguments).toUtf8().constData());
        }
        return options.ExitStatus;
    case StartupOptions::Action::Run:
        break;
    }

    // The private folder is settled before Qt starts, so that Qt uses it too
    // when the session names none.
    std::optional<std::filesystem::path> runtimeFolder;
    std::optional<TranslatableError> runtimeError;
    try {
        runtimeFolder = PrivateRuntimeFolder();
        if (!IsSet("XDG_RUNTIME_DIR"))
            setenv("XDG_RUNTIME_DIR", runtimeFolder->c_str(), 1);
    } catch (const TranslatableError& error) {
        runtimeError = error;
    } catch (const std::exception& error) {
        runtimeError = TranslatableError(error.what());
    }

    const bool headless = IsHeadless();
    const bool offscreenAsked = headless || AskedForOffscreen();
    qputenv("QT_QPA_PLATFORM", headless ? QByteArray("offscreen") : PlatformsToTry());
    QApplication::setApplicationName(QStringLiteral("Morvent"));
    QApplication::setOrganizationName(QStringLiteral("Ostrelin"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    // The Wayland app id: the shell finds the menu entry, name and icon by it.
    QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QApplication application(argc, argv);
    InstallLocaleTranslations(stderr);

    // The refresh timer's run draws where the session shows; guessing the emulated
    // desktop would report a drawing no one sees as a success. Said once the
    // translations are in, in the user's language.
    if (IsSet(kRefreshVariable) && !IsSet("MORVENT_DESKTOP") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") &&
        !IsSet("XDG_CURRENT_DESKTOP")) {
        const QString reason = TranslatedMessage(QT_TRANSLATE_NOOP(
            "Messages", "The refresh cannot tell which desktop to draw on: none of DISPLAY, WAYLAND_DISPLAY, "
                        "XDG_CURRENT_DESKTOP and MORVENT_DESKTOP is set for the user's systemd manager. Register "
                        "Morvent at Startup again from its settings window inside the desktop session, or run "
                        "\"systemctl --user import-environment DISPLAY XDG_CURRENT_DESKTOP\" there."));
        std::fprintf(stderr, "morvent: %s\n", reason.toUtf8().constData());
        return 1;
    }

    // Boxes on a platform that shows nothing would wait for an answer forever, also
    // when the offscreen platform was asked for by name; and nobody is there to
    // answer the refresh timer's run at midnight: its messages go to the journal.
    const QString platform = QGuiApplication::platformName();
    const bool invisible = platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
    std::unique_ptr<Prompts> prompts;
    if (headless || invisible || IsSet(kRefreshVariable))
        prompts = std::make_unique<ConsolePrompts>();
    else
        prompts = std::make_unique<QtPrompts>();

    if (!runtimeFolder) {
        ShowError(*prompts, *runtimeError);
        return 1;
    }
    std::optional<InstanceLock> lock;
    if (!RunGuarded(*prompts, [&] { lock.emplace(*runtimeFolder); }))
        return 1;
    if (!lock->acquired()) {
        // The refresh gives way quietly: the copy running draws today's calendar
        // at its next drawing.
        if (IsSet(kRefreshVariable))
            return 0;
        // Another copy runs: say so and touch nothing.
        prompts->showMessage(AlreadyRunningMessage());
        return 0;
    }

    if (!offscreenAsked && invisible && !options.OnlyDrawMode) {
        // The unattended run draws offscreen and reaches the desktop through its
        // own connection; a window has nowhere to go.
        prompts->showErrorText(
            QT_TRANSLATE_NOOP("Messages", "The display cannot be opened (DISPLAY=%1, "
                                          "WAYLAND_DISPLAY=%2), so the settings window cannot be "
                                          "shown."),
            {qEnvironmentVariable("DISPLAY").toStdString(), qEnvironmentVariable("WAYLAND_DISPLAY").toStdString()});
        return 1;
    }
    if (headless && !options.OnlyDrawMode) {
        // An offscreen settings window could never be seen or closed.
        prompts->showError(QT_TRANSLATE_NOOP("Messages", "No display is available (neither DISPLAY nor "
                                                         "WAYLAND_DISPLAY is set), so the settings window cannot be "
                                                         "shown. \"morvent -OnlyDraw\" draws the calendar without "
                                                         "it."));
        return 1;
    }

    int exitCode = 1;
    RunGuarded(*prompts, [&] {
        IniSettingsStore store(DefaultSettingsPath());
        exitCode = RunStartedApplication(options, *prompts, store, *runtimeFolder);
    });
    return exitCode;
}

} // namespace morvent
