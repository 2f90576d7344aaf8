#include "app/startedapplication.h"

#include "platform/desktop/desktop.h"
#include "platform/erroredge.h"
#include "platform/qtprompts.h"
#include "platform/systemclock.h"
#include "session/session.h"
#include "ui/checkform.h"
#include "ui/helpviewer.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QMetaObject>

#include <memory>

namespace morvent {

int RunStartedApplication(const StartupOptions& options, Prompts& prompts, SettingsStore& store,
                          const std::filesystem::path& runtimeFolder)
{
    std::unique_ptr<Desktop> desktop;
    if (!RunGuarded(prompts, [&] { desktop = CreateDesktop(); }))
        return 1;
    SystemClock clock;
    if (auto* qtPrompts = dynamic_cast<QtPrompts*>(&prompts))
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
                             }};
    MorventSession session(std::move(services));
    session.OnlyDrawMode = options.OnlyDrawMode;
    session.fileArgument = options.FileArgument.value_or(std::string());

    // The unattended run does its whole job here and never shows a window; its exit
    // status says whether the calendar was drawn and applied.
    const bool created = session.FormCreate();
    if (options.OnlyDrawMode)
        return created ? 0 : 1;
    if (quitRequested)
        return 0;

    // The help outlives the window, which asks it to close when it closes.
    HelpViewer help;
    session.helpCall = [&help](HelpCommand command, int number) { help.call(command, number); };
    TMorventForm form(session);
    window = &form;
    if (auto* qtPrompts = dynamic_cast<QtPrompts*>(&prompts))
        qtPrompts->setOwner(&form);
    form.show();
    const int code = QApplication::exec();
    window = nullptr;
    session.helpCall = nullptr;
    return code;
}

} // namespace morvent
