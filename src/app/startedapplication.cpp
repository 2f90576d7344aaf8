// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startedapplication.h"

#include "app/localefirstrun.h"
#include "app/stoppableprompts.h"

#include "desktop/desktop.h"
#include "platform/erroredge.h"
#include "platform/qtprompts.h"
#include "platform/stopsignals.h"
#include "platform/systemclock.h"
#include "session/session.h"
#include "ui/checkform.h"
#include "ui/helpviewer.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QMetaObject>
#include <QSessionManager>

#include <memory>

namespace morvent {

int RunStartedApplication(const StartupOptions& options, Prompts& shownPrompts, SettingsStore& store,
                          const std::filesystem::path& runtimeFolder)
{
    StoppablePrompts prompts(shownPrompts);
    std::unique_ptr<Desktop> desktop;
    if (!RunGuarded(prompts, [&] { desktop = CreateDesktop(); }))
        return 1;
    SystemClock clock;
    auto* qtPrompts = dynamic_cast<QtPrompts*>(&shownPrompts);
    if (qtPrompts)
        qtPrompts->setCheckDialog(ShowCheckForm);

    // A quit asked for during start-up takes effect once the event loop runs.
    bool quitRequested = false;
    TMorventForm* window = nullptr;
    SessionServices services{store,
                             prompts,
                             *desktop,
                             clock,
                             runtimeFolder,
                             [&] {
                                 quitRequested = true;
                                 QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
                             },
                             [] { QCoreApplication::processEvents(); },
                             [&window](bool on) {
                                 if (window)
                                     window->setHintsEnabled(on);
                             },
                             DefaultWallpaperRecordPath(desktop->storageKey()),
                             StopRequested,
                             SystemFirstRunLocale()};
    MorventSession session(std::move(services));

    // A logout ends the program through the window's own closing, so that the
    // user's wallpaper is written back; the unattended run finishes its steps
    // and skips what is left. Open boxes are dismissed.
    StopSignals stopSignals([&](int) {
        if (window)
            session.SessionEnding();
        QApplication::closeAllWindows();
    });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [&](QSessionManager&) {
        if (window)
            session.SessionEnding();
    });
    session.OnlyDrawMode = options.OnlyDrawMode;
    session.fileArgument = options.FileArgument.value_or(std::string());

    // The unattended run does its whole job here and never shows a window; its exit
    // status says whether the calendar was drawn and applied.
    const bool created = session.FormCreate();
    if (options.OnlyDrawMode)
        return created ? 0 : 1;
    if (quitRequested || StopRequested())
        return 0;

    // The help outlives the window, which asks it to close when it closes.
    HelpViewer help;
    session.helpCall = [&help](HelpCommand command, int number) { help.call(command, number); };
    TMorventForm form(session);
    window = &form;
    if (qtPrompts)
        qtPrompts->setOwner(&form);
    form.show();
    const int code = QApplication::exec();
    window = nullptr;
    session.helpCall = nullptr;
    return code;
}

} // namespace morvent
